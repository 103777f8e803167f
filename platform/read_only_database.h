#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace zelvo {

// Why another program's database could not be read.
class DatabaseError : public std::runtime_error {
 public:
  enum class Kind {
    kMissing,     // no file at the path
    kUnreadable,  // there, but the system or SQLite refused to read it
    kGarbled,     // no SQLite database, or a damaged one
  };
  DatabaseError(Kind kind, std::string path, std::string detail)
      : std::runtime_error(path + ": " + detail),
        kind_(kind),
        path_(std::move(path)),
        detail_(std::move(detail)) {}
  Kind kind() const { return kind_; }
  const std::string& path() const { return path_; }
  const std::string& detail() const { return detail_; }  // the system's or SQLite's words

 private:
  Kind kind_;
  std::string path_;
  std::string detail_;
};

// A row's values as text; a NULL is nullopt.
using DatabaseRow = std::vector<std::optional<std::string>>;

// An SQLite database that another program keeps and may be writing at this moment, such
// as a phone application's call log. It is opened read-only, so nothing here can change
// it, and read in short read transactions: in WAL mode (with its -wal file beside it)
// a reader never holds a writer back, and in the older rollback mode it holds the
// writer's commit back for no longer than one short read. Throws DatabaseError.
class ReadOnlyDatabase {
 public:
  explicit ReadOnlyDatabase(std::string path);
  ~ReadOnlyDatabase();
  ReadOnlyDatabase(const ReadOnlyDatabase&) = delete;
  ReadOnlyDatabase& operator=(const ReadOnlyDatabase&) = delete;

  // The names of a table's columns; empty when there is no such table.
  std::vector<std::string> Columns(const std::string& table);
  // The columns of every row of a rowid table, in rowid order, read a few hundred rows at
  // a time, each batch a read transaction of its own.
  std::vector<DatabaseRow> ReadTable(const std::string& table,
                                     const std::vector<std::string>& columns);

 private:
  [[noreturn]] void Fail(int code);
  // A statement for the caller to finalize; throws DatabaseError when SQLite refuses it.
  sqlite3_stmt* Prepare(const std::string& sql);

  std::string path_;
  sqlite3* db_ = nullptr;
};

}  // namespace zelvo
