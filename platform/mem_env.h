#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/env.h"

namespace zelvo {

// Files held in memory, for tests that need no disk. Like a real disk it keeps apart
// what was written and what was synced, so that a test can cut the power at any moment
// and see what a save leaves behind. Every folder exists; there are no symbolic links.
class MemEnv final : public Env {
 public:
  MemEnv();
  ~MemEnv() override;

  std::optional<std::string> ReadFile(const std::string& path) override;
  std::optional<FileInfo> Stat(const std::string& path) override;
  std::string ResolveLinks(const std::string& path) override { return path; }
  bool CanWrite(const std::string& path) override;
  std::vector<std::string> ListDirectory(const std::string& dir) override;
  std::unique_ptr<WritableFile> CreateFile(const std::string& path) override;
  std::unique_ptr<WritableFile> RewriteFile(const std::string& path) override;
  void RenameFile(const std::string& from, const std::string& to) override;
  void RemoveFile(const std::string& path) override;
  void SyncDirectory(const std::string& dir) override;
  bool CopyIdentity(const std::string& from, WritableFile& to) override;
  void CreateDirectories(const std::string&) override {}
  std::string StateDirectory() override { return "/state/zelvo"; }
  // One process: nothing to wait for.
  std::unique_ptr<FileLock> LockFile(const std::string&) override;
  void Warn(const std::string& message) override { warnings_.push_back(message); }

  // A file as it is on disk already, synced.
  void PutFile(const std::string& path, const std::string& bytes);
  // A second name for a file, synced.
  void Link(const std::string& existing, const std::string& name);
  // Every file's name, sorted.
  std::vector<std::string> FileNames() const;
  const std::vector<std::string>& warnings() const { return warnings_; }
  int reads(const std::string& path) const;
  int writes() const { return writes_; }  // files created or rewritten

  // Faults.
  void SetReadOnly(bool read_only) { read_only_ = read_only; }  // every change fails
  void SetUnreadable(const std::string& path, bool unreadable = true) {
    unreadable ? (void)unreadable_.insert(path) : (void)unreadable_.erase(path);
  }
  // New files in dir are refused, as in a folder the user cannot write.
  void SetReadOnlyDirectory(const std::string& dir) { read_only_dirs_.insert(dir); }
  // A new file cannot be given an old one's owner, as another user's file.
  void SetIdentityFixed(bool fixed) { identity_fixed_ = fixed; }

  // What a power cut leaves of what was not synced: of the names made, renamed or
  // removed since their folder's last sync, and of the writes since their file's.
  enum class Names { kLost, kKept };
  enum class Writes {
    kLost,
    kTorn,  // the new bytes up to some point reached the disk
  };
  void CutPower(Names names, Writes writes, uint32_t seed);

 private:
  struct Inode;
  class File;
  std::shared_ptr<Inode> Find(const std::string& path) const;
  void CheckChange(const std::string& path) const;

  std::map<std::string, std::shared_ptr<Inode>> names_;
  std::map<std::string, std::shared_ptr<Inode>> synced_names_;
  uint64_t next_inode_ = 1;
  std::vector<std::string> warnings_;
  std::set<std::string> unreadable_;
  std::set<std::string> read_only_dirs_;
  bool read_only_ = false;
  bool identity_fixed_ = false;
  std::map<std::string, int> reads_;
  int writes_ = 0;
};

}  // namespace zelvo
