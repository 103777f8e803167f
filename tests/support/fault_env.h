#pragma once

#include <memory>
#include <string>

#include "platform/env.h"

namespace zelvo::testing {

// Thrown at the moment the power goes off. It is no std::exception, so that no handler
// in the code under test can take it for an ordinary failure.
struct PowerOff {};

// Forwards to another Env and counts the calls a save is made of: creating, rewriting,
// writing, truncating, syncing and closing files, renaming, removing, making and
// syncing folders.
// At a chosen call it either fails, as a full or broken disk does, or the power goes
// off: from then on every call throws PowerOff and changes nothing.
class FaultEnv final : public Env {
 public:
  enum class Fault {
    kNone,
    kFail,
    kPowerOff,
    kPowerOffMidWrite,  // at a write: the first half of its bytes are written, then off
  };

  explicit FaultEnv(Env& base) : base_(base) {}
  // The fault strikes at call number at_call (from 0) and, for kFail, the times - 1
  // calls after it.
  void Arm(int at_call, Fault fault, int times = 1) {
    fault_at_ = at_call;
    fault_ = fault;
    times_ = times;
  }
  // The fault strikes at the nth call of this kind, by the names Call() is given.
  void ArmOn(const std::string& what, Fault fault, int nth = 1) {
    fault_on_ = what;
    fault_on_count_ = nth;
    fault_ = fault;
  }
  int calls() const { return calls_; }
  // How often the lock was waited for.
  int lock_waits() const { return lock_waits_; }

  std::optional<std::string> ReadFileUpTo(const std::string& path, int64_t max_size) override {
    Alive();
    return base_.ReadFileUpTo(path, max_size);
  }
  std::optional<FileInfo> Stat(const std::string& path) override {
    Alive();
    return base_.Stat(path);
  }
  bool IsRegularFile(const std::string& path) override {
    Alive();
    return base_.IsRegularFile(path);
  }
  std::string ResolveLinks(const std::string& path) override { return base_.ResolveLinks(path); }
  bool CanWrite(const std::string& path) override { return base_.CanWrite(path); }
  std::vector<std::string> ListDirectory(const std::string& dir) override {
    Alive();
    return base_.ListDirectory(dir);
  }
  std::unique_ptr<WritableFile> CreateFile(const std::string& path, uint32_t mode) override;
  std::unique_ptr<WritableFile> RewriteFile(const std::string& path) override;
  void RenameFile(const std::string& from, const std::string& to) override {
    Call("rename");
    base_.RenameFile(from, to);
  }
  void RemoveFile(const std::string& path) override {
    Call("remove");
    base_.RemoveFile(path);
  }
  void SyncDirectory(const std::string& dir) override {
    Call("sync folder");
    base_.SyncDirectory(dir);
  }
  bool CopyIdentity(const std::string& from, WritableFile& to) override;
  void ShareAccess(const FileInfo& like, WritableFile& to) override;
  void CreateDirectory(const std::string& dir) override {
    Call("make folder");
    base_.CreateDirectory(dir);
  }
  std::optional<std::string> StateDirectory() override { return base_.StateDirectory(); }
  std::optional<std::string> StateDirectoryOf(uint32_t user) override {
    return base_.StateDirectoryOf(user);
  }
  uint32_t UserId() override { return base_.UserId(); }
  std::unique_ptr<FileLock> LockFile(const std::string& path, LockWait wait) override {
    Alive();
    lock_waits_ += wait == LockWait::kUpToLimit;
    return base_.LockFile(path, wait);
  }
  void Warn(const std::string& message) override { base_.Warn(message); }

  // Counts one call; fails or cuts the power when it is the armed one. True when the
  // call is the armed write that is to be cut in its middle.
  bool Call(const char* what);

 private:
  class File;
  void Alive() const {
    if (off_) throw PowerOff{};
  }

  Env& base_;
  int calls_ = 0;
  int fault_at_ = -1;
  std::string fault_on_;
  int fault_on_count_ = 0;
  int times_ = 1;
  int lock_waits_ = 0;
  Fault fault_ = Fault::kNone;
  bool off_ = false;
};

}  // namespace zelvo::testing
