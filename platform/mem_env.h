#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/env.h"

namespace zelvo {

// Files held in memory, for tests that need no disk. Like a real disk it keeps apart
// what was written and what was synced, so that a test can cut the power at any moment
// and see what a save leaves behind. Every folder exists, but for the user's state
// folder and its parent /state, which are there only once made; there are no symbolic
// links.
class MemEnv final : public Env {
 public:
  MemEnv();
  ~MemEnv() override;

  std::optional<std::string> ReadFileUpTo(const std::string& path, int64_t max_size) override;
  std::optional<FileInfo> Stat(const std::string& path) override;
  bool IsRegularFile(const std::string& path) override;
  std::string ResolveLinks(const std::string& path) override { return path; }
  bool CanWrite(const std::string& path) override;
  std::vector<std::string> ListDirectory(const std::string& dir) override;
  std::unique_ptr<WritableFile> CreateFile(const std::string& path, uint32_t mode) override;
  std::unique_ptr<WritableFile> RewriteFile(const std::string& path) override;
  void RenameFile(const std::string& from, const std::string& to) override;
  void RemoveFile(const std::string& path) override;
  void SyncDirectory(const std::string& dir) override;
  bool CopyIdentity(const std::string& from, WritableFile& to) override;
  void ShareAccess(const FileInfo& like, WritableFile& to) override;
  void CreateDirectory(const std::string& dir) override;
  std::optional<std::string> StateDirectory() override { return state_; }
  std::optional<std::string> StateDirectoryOf(uint32_t user) override;
  uint32_t UserId() override { return user_; }
  // One process, so nothing to wait for, unless a test holds the lock for another.
  std::unique_ptr<FileLock> LockFile(const std::string& path, LockWait wait) override;
  void Warn(const std::string& message) override { warnings_.push_back(message); }

  // A file as it is on disk already, synced, with these permission bits and owner.
  void PutFile(const std::string& path, const std::string& bytes, uint32_t mode = 0644,
               std::optional<uint32_t> owner = std::nullopt);
  // A second name for a file, synced.
  void Link(const std::string& existing, const std::string& name);
  // A folder where a file could be, already synced.
  void PutDirectory(const std::string& path);
  // Every file's name, sorted.
  std::vector<std::string> FileNames() const;
  const std::vector<std::string>& warnings() const { return warnings_; }
  int reads(const std::string& path) const;
  int writes() const { return writes_; }  // files created or rewritten
  // How often the lock was asked for, waiting or not.
  int locks(LockWait wait) const { return wait == LockWait::kNone ? tries_ : waits_; }

  // Faults.
  void SetReadOnly(bool read_only) { read_only_ = read_only; }  // every change fails
  void SetUnreadable(const std::string& path, bool unreadable = true) {
    unreadable ? (void)unreadable_.insert(path) : (void)unreadable_.erase(path);
  }
  // New files in dir are refused, as in a folder the user cannot write.
  void SetReadOnlyDirectory(const std::string& dir) { read_only_dirs_.insert(dir); }
  // A new file cannot be given an old one's owner, as another user's file.
  void SetIdentityFixed(bool fixed) { identity_fixed_ = fixed; }
  // Another user's file in a folder with the sticky bit: this user may not remove or
  // rename it.
  void SetUnremovable(const std::string& path) { unremovable_.insert(path); }
  // Another process holds the lock: every LockFile fails as it would after its wait.
  void SetLockHeld(bool held) { lock_held_ = held; }
  // The user, and where their state folder is (nullopt: a user without a home).
  void SetUser(uint32_t user, std::optional<std::string> state) {
    user_ = user;
    state_ = std::move(state);
  }
  void SetStateDirectoryOf(uint32_t user, const std::string& state) { other_states_[user] = state; }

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
  bool DirectoryExists(const std::string& dir) const;
  bool Taken(const std::string& path) const;

  std::map<std::string, std::shared_ptr<Inode>> names_;
  std::map<std::string, std::shared_ptr<Inode>> synced_names_;
  // Folders made in the state folder's tree, and those of them whose names are synced.
  std::set<std::string> made_dirs_;
  std::set<std::string> synced_dirs_;
  std::set<std::string> other_dirs_;  // folders where files could be
  uint64_t next_inode_ = 1;
  std::vector<std::string> warnings_;
  std::set<std::string> unreadable_;
  std::set<std::string> read_only_dirs_;
  std::set<std::string> unremovable_;
  bool read_only_ = false;
  bool identity_fixed_ = false;
  bool lock_held_ = false;
  uint32_t user_ = 1000;
  std::optional<std::string> state_ = "/state/zelvo";
  std::map<uint32_t, std::string> other_states_;
  std::map<std::string, int> reads_;
  int writes_ = 0;
  int tries_ = 0;
  int waits_ = 0;
};

}  // namespace zelvo
