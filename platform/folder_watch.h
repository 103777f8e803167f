#pragma once

#include <chrono>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace zelvo {

// Waits for files to change, by watching their folders with inotify, and for the
// signals that stop a program (SIGINT, SIGTERM, SIGHUP). From its creation on, those
// signals wait for Wait instead of ending the process where it stands, so that a stop
// never cuts a save short. Throws std::system_error when a folder cannot be watched.
class FolderWatch {
 public:
  // files are full paths; each is watched under its own name and, for an SQLite
  // database, under the names of its -wal and -journal files, which a write changes
  // first.
  explicit FolderWatch(const std::vector<std::string>& files);
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  enum class Event { kChanged, kStopped };
  // Blocks until a file has changed and then been left alone for quiet (a commit is
  // often several writes; at most some seconds of them are waited out), or until a
  // stop signal.
  Event Wait(std::chrono::milliseconds quiet);

 private:
  enum class Seen { kNothing, kChange, kStop };
  Seen Next(int timeout_ms);

  int inotify_ = -1;
  int signals_ = -1;
  std::map<int, std::set<std::string>> watches_;  // the names of each watch's folder
};

}  // namespace zelvo
