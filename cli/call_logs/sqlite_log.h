#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/read_only_database.h"

namespace zelvo::cli {

// The columns of every row of a call log's table in an SQLite database, read as
// ReadOnlyDatabase reads (read-only, short read transactions, its -wal file honoured).
// Raises CallLogError: the file missing, unreadable or no SQLite database, or
// kUnknownLayout when the table or one of the columns is not there.
std::vector<DatabaseRow> ReadLogTable(const std::string& path, const std::string& table,
                                      const std::vector<std::string>& columns);

// Raises CallLogError kGarbled for a value of a row that its application never writes.
[[noreturn]] void BadValue(const std::string& path, const std::string& column, size_t row,
                           const std::optional<std::string>& value);

// A row's value of the column as parse reads it; BadValue when it is NULL or parse
// refuses it.
int64_t ValueOf(const std::string& path, const std::string& column, size_t row,
                const std::optional<std::string>& value,
                std::optional<int64_t> (*parse)(std::string_view));

}  // namespace zelvo::cli
