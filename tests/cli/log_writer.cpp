/*
 * Runs SQL in a forked child that keeps one SQLite connection open, so its locks belong to another
 * process than the caller's. Run sends a size_t length and then the SQL down one pipe; Serve
 * executes it and sends the int result code up the other. Run returns only after that answer,
 * which keeps the two sides in step.
 */
#include "log_writer.h"

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace zelvo::testing {
namespace {

// A pipe may give fewer bytes than asked for, hence the loop. End of file is false, too, which
// ends Serve.
bool ReadAll(int fd, void* data, size_t size) {
  auto* bytes = static_cast<char*>(data);
  while (size > 0) {
    const ssize_t got = ::read(fd, bytes, size);
    if (got <= 0) return false;
    bytes += got;
    size -= static_cast<size_t>(got);
  }
  return true;
}

bool WriteAll(int fd, const void* data, size_t size) {
  const auto* bytes = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t put = ::write(fd, bytes, size);
    if (put <= 0) return false;
    bytes += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

// The child: one statement list at a time, until the parent closes its end.
[[noreturn]] void Serve(const std::string& path, int in, int out) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) _exit(2);
  for (;;) {
    size_t size = 0;
    if (!ReadAll(in, &size, sizeof size)) break;
    std::string sql(size, '\0');
    if (!ReadAll(in, sql.data(), size)) break;
    const int code = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    if (!WriteAll(out, &code, sizeof code)) break;
  }
  sqlite3_close(db);
  _exit(0);
}

}  // namespace

LogWriter::LogWriter(const std::string& path) {
  int down[2], up[2];
  if (::pipe(down) != 0 || ::pipe(up) != 0) throw std::runtime_error("pipe");
  child_ = ::fork();
  if (child_ < 0) throw std::runtime_error("fork");
  // The child must drop its copy of down[1], or it would never see end of file on down[0].
  if (child_ == 0) {
    ::close(down[1]);
    ::close(up[0]);
    Serve(path, down[0], up[1]);
  }
  ::close(down[0]);
  ::close(up[1]);
  to_child_ = down[1];
  from_child_ = up[0];
}

// Closing comes first: waitpid would otherwise wait for a child that still waits for SQL.
LogWriter::~LogWriter() {
  ::close(to_child_);
  ::close(from_child_);
  int status = 0;
  ::waitpid(child_, &status, 0);
}

int LogWriter::Run(const std::string& sql) {
  const size_t size = sql.size();
  int code = -1;
  if (!WriteAll(to_child_, &size, sizeof size) || !WriteAll(to_child_, sql.data(), size) ||
      !ReadAll(from_child_, &code, sizeof code)) {
    throw std::runtime_error("the writer is gone");
  }
  return code;
}

}  // namespace zelvo::testing
