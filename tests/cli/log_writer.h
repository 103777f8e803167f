#pragma once

#include <sys/types.h>

#include <string>

namespace zelvo::testing {

// Another process writing an SQLite call log as its application does: it keeps the
// database open and runs what it is handed, such as a commit, or a write transaction
// that it then holds open. Like liblinphone, it waits for no lock: a commit that another
// connection holds back fails at once with SQLITE_BUSY.
class LogWriter {
 public:
  explicit LogWriter(const std::string& path);
  ~LogWriter();
  LogWriter(const LogWriter&) = delete;
  LogWriter& operator=(const LogWriter&) = delete;

  // Runs the SQL in the writer; its result code (SQLITE_OK, SQLITE_BUSY...).
  int Run(const std::string& sql);

 private:
  pid_t child_ = -1;
  int to_child_ = -1;
  int from_child_ = -1;
};

}  // namespace zelvo::testing
