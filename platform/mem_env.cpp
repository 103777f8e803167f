#include "platform/mem_env.h"

#include <cerrno>
#include <random>
#include <system_error>

#include "platform/file_path.h"

namespace zelvo {
namespace {

[[noreturn]] void Fail(int code, const std::string& what) {
  throw std::system_error(code, std::generic_category(), what);
}

class NoLock final : public FileLock {};

}  // namespace

struct MemEnv::Inode {
  uint64_t id = 0;
  std::string data;
  std::string synced;
};

class MemEnv::File final : public WritableFile {
 public:
  explicit File(std::shared_ptr<Inode> inode) : inode_(std::move(inode)) {}
  void Write(std::string_view bytes) override {
    inode_->data.replace(position_, bytes.size(), bytes);
    position_ += bytes.size();
  }
  void Truncate() override { inode_->data.resize(position_); }
  void Sync() override { inode_->synced = inode_->data; }
  void Close() override {}

 private:
  std::shared_ptr<Inode> inode_;
  size_t position_ = 0;
};

MemEnv::MemEnv() = default;
MemEnv::~MemEnv() = default;

std::shared_ptr<MemEnv::Inode> MemEnv::Find(const std::string& path) const {
  const auto it = names_.find(path);
  return it == names_.end() ? nullptr : it->second;
}

void MemEnv::CheckChange(const std::string& path) const {
  if (read_only_) Fail(EROFS, path);
}

int MemEnv::reads(const std::string& path) const {
  const auto it = reads_.find(path);
  return it == reads_.end() ? 0 : it->second;
}

std::optional<std::string> MemEnv::ReadFile(const std::string& path) {
  ++reads_[path];
  if (unreadable_.count(path) != 0) Fail(EACCES, "read " + path);
  const std::shared_ptr<Inode> inode = Find(path);
  if (!inode) return std::nullopt;
  return inode->data;
}

std::optional<FileInfo> MemEnv::Stat(const std::string& path) {
  const std::shared_ptr<Inode> inode = Find(path);
  if (!inode) return std::nullopt;
  FileInfo info;
  info.device = 1;
  info.inode = inode->id;
  info.mode = 0644;
  info.links = 0;
  for (const auto& [name, other] : names_) info.links += other == inode;
  info.size = static_cast<int64_t>(inode->data.size());
  return info;
}

bool MemEnv::CanWrite(const std::string&) { return !read_only_; }

std::vector<std::string> MemEnv::ListDirectory(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& [name, inode] : names_) {
    if (DirectoryOf(name) == dir) names.push_back(NameOf(name));
  }
  return names;
}

std::unique_ptr<WritableFile> MemEnv::CreateFile(const std::string& path) {
  CheckChange(path);
  if (read_only_dirs_.count(DirectoryOf(path)) != 0) Fail(EACCES, "create " + path);
  if (Find(path)) Fail(EEXIST, "create " + path);
  auto inode = std::make_shared<Inode>();
  inode->id = next_inode_++;
  names_[path] = inode;
  ++writes_;
  return std::make_unique<File>(inode);
}

std::unique_ptr<WritableFile> MemEnv::RewriteFile(const std::string& path) {
  CheckChange(path);
  std::shared_ptr<Inode> inode = Find(path);
  if (!inode) Fail(ENOENT, "open " + path);
  ++writes_;
  return std::make_unique<File>(std::move(inode));
}

void MemEnv::RenameFile(const std::string& from, const std::string& to) {
  CheckChange(to);
  std::shared_ptr<Inode> inode = Find(from);
  if (!inode) Fail(ENOENT, "rename " + from);
  names_.erase(from);
  names_[to] = std::move(inode);
}

void MemEnv::RemoveFile(const std::string& path) {
  CheckChange(path);
  if (names_.erase(path) == 0) Fail(ENOENT, "remove " + path);
}

void MemEnv::SyncDirectory(const std::string& dir) {
  for (auto it = synced_names_.begin(); it != synced_names_.end();) {
    it = DirectoryOf(it->first) == dir && names_.count(it->first) == 0 ? synced_names_.erase(it)
                                                                       : std::next(it);
  }
  for (const auto& [name, inode] : names_) {
    if (DirectoryOf(name) == dir) synced_names_[name] = inode;
  }
}

bool MemEnv::CopyIdentity(const std::string&, WritableFile&) { return !identity_fixed_; }

std::unique_ptr<FileLock> MemEnv::LockFile(const std::string&) {
  return std::make_unique<NoLock>();
}

void MemEnv::PutFile(const std::string& path, const std::string& bytes) {
  std::shared_ptr<Inode> inode = Find(path);
  if (!inode) {
    inode = std::make_shared<Inode>();
    inode->id = next_inode_++;
  }
  inode->data = inode->synced = bytes;
  names_[path] = synced_names_[path] = inode;
}

void MemEnv::Link(const std::string& existing, const std::string& name) {
  names_[name] = synced_names_[name] = Find(existing);
}

std::vector<std::string> MemEnv::FileNames() const {
  std::vector<std::string> names;
  for (const auto& [name, inode] : names_) names.push_back(name);
  return names;
}

void MemEnv::CutPower(Names names, Writes writes, uint32_t seed) {
  if (names == Names::kLost) names_ = synced_names_;
  std::mt19937 random(seed);
  for (const auto& [name, inode] : names_) {
    if (writes == Writes::kTorn && inode->data != inode->synced) {
      // The new bytes up to a point, then what the disk held before.
      const size_t cut = random() % (inode->data.size() + 1);
      std::string torn = inode->data.substr(0, cut);
      if (inode->synced.size() > cut) torn += inode->synced.substr(cut);
      inode->data = torn;
    } else {
      inode->data = inode->synced;
    }
    inode->synced = inode->data;
  }
  synced_names_ = names_;
}

}  // namespace zelvo
