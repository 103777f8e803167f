/*
 * Passes the operations of each opened file through Call, the counter that FaultEnv's own
 * operations use, so one numbering covers a whole save. Call decides before the base Env acts, so
 * a struck call changes nothing on disk, except a write cut in its middle.
 */
#include "support/fault_env.h"

#include <cerrno>
#include <system_error>

namespace zelvo::testing {

class FaultEnv::File final : public WritableFile {
 public:
  File(FaultEnv& env, std::unique_ptr<WritableFile> base) : env_(env), base_(std::move(base)) {}
  void Write(std::string_view bytes) override {
    // Half is rounded down: of 5 bytes, 2 are written.
    if (env_.Call("write")) {
      base_->Write(bytes.substr(0, bytes.size() / 2));
      throw PowerOff{};
    }
    base_->Write(bytes);
  }
  void Truncate() override {
    env_.Call("truncate");
    base_->Truncate();
  }
  void Sync() override {
    env_.Call("sync");
    base_->Sync();
  }
  void Close() override {
    env_.Call("close");
    base_->Close();
  }
  WritableFile& base() { return *base_; }

 private:
  FaultEnv& env_;
  std::unique_ptr<WritableFile> base_;
};

bool FaultEnv::Call(const char* what) {
  Alive();
  const int call = calls_++;
  // Turns ArmOn's count into a call number: for the 2nd "write" it falls from 2 to 0, and that
  // call becomes fault_at_.
  if (!fault_on_.empty() && fault_on_ == what && --fault_on_count_ == 0) {
    fault_at_ = call;
    fault_on_.clear();
  }
  // With fault_at_ 3 and times_ 2, calls 3 and 4 are struck.
  if (call < fault_at_ || call >= fault_at_ + times_) return false;
  if (fault_ == Fault::kPowerOffMidWrite && std::string_view(what) == "write") {
    off_ = true;
    return true;
  }
  if (fault_ == Fault::kPowerOff || fault_ == Fault::kPowerOffMidWrite) {
    off_ = true;
    throw PowerOff{};
  }
  if (fault_ == Fault::kFail) {
    throw std::system_error(EIO, std::generic_category(), std::string("injected: ") + what);
  }
  return false;
}

std::unique_ptr<WritableFile> FaultEnv::CreateFile(const std::string& path, uint32_t mode) {
  Call("create");
  return std::make_unique<File>(*this, base_.CreateFile(path, mode));
}

std::unique_ptr<WritableFile> FaultEnv::RewriteFile(const std::string& path) {
  Call("open");
  return std::make_unique<File>(*this, base_.RewriteFile(path));
}

bool FaultEnv::CopyIdentity(const std::string& from, WritableFile& to) {
  Alive();
  // The base Env must get the file it made itself, not the wrapper.
  return base_.CopyIdentity(from, dynamic_cast<File&>(to).base());
}

void FaultEnv::ShareAccess(const FileInfo& like, WritableFile& to) {
  Alive();
  base_.ShareAccess(like, dynamic_cast<File&>(to).base());
}

}  // namespace zelvo::testing
