/*
 * Reads the named columns of one table and turns their text into numbers, with every failure it
 * detects raised as a CallLogError that carries the log's path. ReadLogTable checks the layout
 * before it reads any row; callers then pass each value through ValueOf, which ends in BadValue
 * when there is no number to return.
 */
#include "cli/call_logs/sqlite_log.h"

#include <algorithm>

#include "cli/call_logs/call_log.h"

namespace zelvo::cli {

std::vector<DatabaseRow> ReadLogTable(const std::string& path, const std::string& table,
                                      const std::vector<std::string>& columns) {
  try {
    ReadOnlyDatabase database(path);
    const std::vector<std::string> present = database.Columns(table);
    // An empty column list is taken to mean that the table does not exist.
    if (present.empty()) {
      throw CallLogError(CallLogError::Why::kUnknownLayout, path, "no table " + table);
    }
    // Checked before the read, so that a different layout is reported by the name of the missing
    // column.
    for (const std::string& column : columns) {
      if (std::find(present.begin(), present.end(), column) == present.end()) {
        throw CallLogError(CallLogError::Why::kUnknownLayout, path,
                           "no column " + column + " in table " + table);
      }
    }
    return database.ReadTable(table, columns);
  } catch (const DatabaseError& error) {
    // Kinds other than kMissing and kGarbled all become kUnreadable; the database's own detail is
    // kept.
    const CallLogError::Why why =
        error.kind() == DatabaseError::Kind::kMissing   ? CallLogError::Why::kMissing
        : error.kind() == DatabaseError::Kind::kGarbled ? CallLogError::Why::kGarbled
                                                        : CallLogError::Why::kUnreadable;
    throw CallLogError(why, path, error.detail());
  }
}

void BadValue(const std::string& path, const std::string& column, size_t row,
              const std::optional<std::string>& value) {
  // Rows are counted from 0 in the code and from 1 in the message.
  throw CallLogError(CallLogError::Why::kGarbled, path,
                     "row " + std::to_string(row + 1) + ": " + column + " is " +
                         (value ? "'" + *value + "'" : std::string("NULL")));
}

int64_t ValueOf(const std::string& path, const std::string& column, size_t row,
                const std::optional<std::string>& value,
                std::optional<int64_t> (*parse)(std::string_view)) {
  // NULL never reaches parse. A column that may be NULL must be tested by the caller first, as the
  // readers do for duration.
  const std::optional<int64_t> parsed = value ? parse(*value) : std::nullopt;
  if (!parsed) BadValue(path, column, row, value);
  return *parsed;
}

}  // namespace zelvo::cli
