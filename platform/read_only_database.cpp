/*
 * Reads tables of a SQLite file as text, through a read-only connection opened by the constructor.
 * Columns lists a table's columns, and ReadTable fetches the chosen ones in rowid order, in
 * batches that keep each read transaction short. SQLite error codes go to Fail, which always
 * throws, so the code after a Fail call runs only on success.
 */
#include "platform/read_only_database.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>

namespace zelvo {
namespace {

// Rows per read transaction: a batch takes well under a millisecond.
constexpr int kBatch = 500;
// How long a read waits for a writer's commit to finish, in rollback mode, or for a
// WAL file's recovery.
constexpr int kBusyMilliseconds = 5000;

// Names cannot be bound as parameters, so they go into the SQL quoted, with inner quotes doubled:
// a"b becomes "a""b".
std::string Quoted(const std::string& name) {
  std::string quoted = "\"";
  for (char c : name) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

struct Finalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

}  // namespace

ReadOnlyDatabase::ReadOnlyDatabase(std::string path) : path_(std::move(path)) {
  struct stat info {};
  // Checked before opening, to tell a missing file from an unreadable one and to keep the system's
  // reason.
  if (::stat(path_.c_str(), &info) != 0) {
    const int error = errno;
    throw DatabaseError(
        error == ENOENT ? DatabaseError::Kind::kMissing : DatabaseError::Kind::kUnreadable, path_,
        std::strerror(error));
  }
  if (!S_ISREG(info.st_mode)) {
    throw DatabaseError(DatabaseError::Kind::kUnreadable, path_, std::strerror(EISDIR));
  }
  // Read-only: SQLite never creates, checkpoints or rolls back the file for us.
  const int opened = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr);
  if (opened != SQLITE_OK) Fail(opened);
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, kBusyMilliseconds);
}

ReadOnlyDatabase::~ReadOnlyDatabase() { sqlite3_close(db_); }

void ReadOnlyDatabase::Fail(int code) {
  std::string detail = db_ != nullptr ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
  // Extended codes keep the primary one in their low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
  const int primary = code & 0xff;
  const bool garbled = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
  if (!garbled && db_ != nullptr && sqlite3_system_errno(db_) != 0) {
    detail += std::string(" (") + std::strerror(sqlite3_system_errno(db_)) + ")";
  }
  throw DatabaseError(garbled ? DatabaseError::Kind::kGarbled : DatabaseError::Kind::kUnreadable,
                      path_, detail);
}

// The caller owns the result and must finalize it before the connection closes; a Statement does
// so even when Fail throws.
sqlite3_stmt* ReadOnlyDatabase::Prepare(const std::string& sql) {
  sqlite3_stmt* statement = nullptr;
  if (const int code = sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr);
      code != SQLITE_OK) {
    Fail(code);
  }
  return statement;
}

std::vector<std::string> ReadOnlyDatabase::Columns(const std::string& table) {
  // A table that does not exist yields no rows here, so the result is empty rather than an error.
  const Statement statement(Prepare("PRAGMA table_info(" + Quoted(table) + ")"));
  sqlite3_stmt* raw = statement.get();
  std::vector<std::string> columns;
  int step;
  while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
    columns.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(raw, 1)));
  }
  if (step != SQLITE_DONE) Fail(step);
  return columns;
}

std::vector<DatabaseRow> ReadOnlyDatabase::ReadTable(const std::string& table,
                                                     const std::vector<std::string>& columns) {
  std::string sql = "SELECT rowid";
  for (const std::string& column : columns) sql += ", " + Quoted(column);
  sql +=
      " FROM " + Quoted(table) + " WHERE rowid > ?1 ORDER BY rowid LIMIT " + std::to_string(kBatch);
  const Statement statement(Prepare(sql));
  sqlite3_stmt* raw = statement.get();
  std::vector<DatabaseRow> rows;
  sqlite3_int64 last = std::numeric_limits<sqlite3_int64>::min();
  // A full batch means more rows may follow: 1200 rows take runs of 500, 500 and 200, and 1000
  // rows take a third run that finds none.
  for (int in_batch = kBatch; in_batch == kBatch;) {
    // Outside an explicit transaction each run of the statement is its own read
    // transaction, ended by the reset.
    sqlite3_bind_int64(raw, 1, last);
    in_batch = 0;
    int step;
    while ((step = sqlite3_step(raw)) == SQLITE_ROW) {
      ++in_batch;
      last = sqlite3_column_int64(raw, 0);
      DatabaseRow row;
      for (int i = 1; i <= static_cast<int>(columns.size()); ++i) {
        // NULL becomes nullopt, distinct from empty text. The pointer does not outlast the next
        // step, so the text is copied.
        const unsigned char* text = sqlite3_column_text(raw, i);
        row.push_back(text == nullptr
                          ? std::nullopt
                          : std::optional<std::string>(reinterpret_cast<const char*>(text)));
      }
      rows.push_back(std::move(row));
    }
    if (step != SQLITE_DONE) Fail(step);
    // The statement must be reset before its parameter can be bound again.
    sqlite3_reset(raw);
  }
  return rows;
}

}  // namespace zelvo
