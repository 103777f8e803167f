/*
 * Simulates a file system in memory, with a disk state behind the visible one. names_ maps paths
 * to inodes as programs see them, and synced_names_ as the disk has them; each inode likewise
 * holds its current and its synced bytes. File::Sync carries bytes over, SyncDirectory carries
 * names over, and CutPower falls back to what was carried. The fault sets and flags are checked at
 * the start of the operations they concern, which then fail with the errno a real system would
 * give.
 */
#include "platform/mem_env.h"

#include <cerrno>
#include <random>
#include <system_error>

#include "platform/file_path.h"

namespace zelvo {
namespace {

constexpr uint32_t kUmask = 022;
constexpr char kStateRoot[] = "/state";

[[noreturn]] void Fail(int code, const std::string& what) {
  throw std::system_error(code, std::generic_category(), what);
}

class NoLock final : public FileLock {};

// The appended slash keeps a sibling such as /statement out of the tree.
bool InStateTree(const std::string& path) {
  return path == kStateRoot || path.rfind(std::string(kStateRoot) + "/", 0) == 0;
}

}  // namespace

// Both name maps can point to one inode, so a write shows under each of a file's names, while data
// and synced keep apart what a power cut may take.
struct MemEnv::Inode {
  uint64_t id = 0;
  std::string data;
  std::string synced;
  uint32_t mode = 0644;
  uint32_t owner = 0;
};

// An open file holds its inode, not its name, so writes still reach it after a rename or a
// removal.
class MemEnv::File final : public WritableFile {
 public:
  explicit File(std::shared_ptr<Inode> inode) : inode_(std::move(inode)) {}
  void Write(std::string_view bytes) override {
    // Overwrites from the position on and grows the data at its end. Writing XY at the start of
    // abcdef gives XYcdef; a Truncate after that leaves XY.
    inode_->data.replace(position_, bytes.size(), bytes);
    position_ += bytes.size();
  }
  void Truncate() override { inode_->data.resize(position_); }
  void Sync() override { inode_->synced = inode_->data; }
  void Close() override {}
  Inode& inode() { return *inode_; }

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

// Outside the state tree every folder counts as there; inside it, one must have been made.
bool MemEnv::DirectoryExists(const std::string& dir) const {
  return InStateTree(dir) ? made_dirs_.count(dir) != 0 : true;
}

bool MemEnv::Taken(const std::string& path) const {
  return Find(path) || other_dirs_.count(path) != 0 || made_dirs_.count(path) != 0;
}

int MemEnv::reads(const std::string& path) const {
  const auto it = reads_.find(path);
  return it == reads_.end() ? 0 : it->second;
}

std::optional<std::string> MemEnv::ReadFileUpTo(const std::string& path, int64_t max_size) {
  // Counted before the checks, so failed reads show in reads() too.
  ++reads_[path];
  if (unreadable_.count(path) != 0) Fail(EACCES, "read " + path);
  if (other_dirs_.count(path) != 0) Fail(EINVAL, path + " is not a regular file");
  const std::shared_ptr<Inode> inode = Find(path);
  if (!inode) return std::nullopt;
  if (static_cast<int64_t>(inode->data.size()) > max_size) Fail(EFBIG, path + " is too large");
  return inode->data;
}

std::optional<FileInfo> MemEnv::Stat(const std::string& path) {
  FileInfo info;
  info.device = 1;
  if (other_dirs_.count(path) != 0 || made_dirs_.count(path) != 0) {
    info.regular = false;
    return info;
  }
  const std::shared_ptr<Inode> inode = Find(path);
  if (!inode) return std::nullopt;
  info.inode = inode->id;
  info.mode = inode->mode;
  info.owner = inode->owner;
  info.links = 0;
  // Each name of the same inode is a link, so a file given a second name by Link reports 2.
  for (const auto& [name, other] : names_) info.links += other == inode;
  info.size = static_cast<int64_t>(inode->data.size());
  return info;
}

bool MemEnv::IsRegularFile(const std::string& path) { return Find(path) != nullptr; }

bool MemEnv::CanWrite(const std::string&) { return !read_only_; }

std::vector<std::string> MemEnv::ListDirectory(const std::string& dir) {
  if (!DirectoryExists(dir)) Fail(ENOENT, "list " + dir);
  std::vector<std::string> names;
  for (const auto& [name, inode] : names_) {
    if (DirectoryOf(name) == dir) names.push_back(NameOf(name));
  }
  for (const std::set<std::string>* dirs : {&other_dirs_, &made_dirs_}) {
    for (const std::string& name : *dirs) {
      if (DirectoryOf(name) == dir) names.push_back(NameOf(name));
    }
  }
  return names;
}

std::unique_ptr<WritableFile> MemEnv::CreateFile(const std::string& path, uint32_t mode) {
  CheckChange(path);
  if (!DirectoryExists(DirectoryOf(path))) Fail(ENOENT, "create " + path);
  if (read_only_dirs_.count(DirectoryOf(path)) != 0) Fail(EACCES, "create " + path);
  if (Taken(path)) Fail(EEXIST, "create " + path);
  auto inode = std::make_shared<Inode>();
  inode->id = next_inode_++;
  // The umask takes away write access for group and others: 0666 becomes 0644.
  inode->mode = mode & ~kUmask;
  inode->owner = user_;
  // The name goes into names_ alone, so a power cut loses the file until its folder is synced.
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
  // The target is checked as well, since renaming over a file removes it.
  if (unremovable_.count(from) != 0 || unremovable_.count(to) != 0) Fail(EPERM, "rename " + from);
  std::shared_ptr<Inode> inode = Find(from);
  if (!inode) Fail(ENOENT, "rename " + from);
  names_.erase(from);
  // A file replaced here stays in synced_names_ until the folder's sync, so a cut before that can
  // bring it back.
  names_[to] = std::move(inode);
}

void MemEnv::RemoveFile(const std::string& path) {
  CheckChange(path);
  if (unremovable_.count(path) != 0) Fail(EPERM, "remove " + path);
  if (other_dirs_.count(path) != 0) Fail(EISDIR, "remove " + path);
  if (names_.erase(path) == 0) Fail(ENOENT, "remove " + path);
}

// Makes the disk's names in dir match the visible ones. Names that are gone must be dropped first,
// or a removed file would return after a power cut. A file's bytes are not synced here.
void MemEnv::SyncDirectory(const std::string& dir) {
  if (!DirectoryExists(dir)) Fail(ENOENT, "open " + dir);
  for (auto it = synced_names_.begin(); it != synced_names_.end();) {
    it = DirectoryOf(it->first) == dir && names_.count(it->first) == 0 ? synced_names_.erase(it)
                                                                       : std::next(it);
  }
  for (const auto& [name, inode] : names_) {
    if (DirectoryOf(name) == dir) synced_names_[name] = inode;
  }
  for (const std::string& made : made_dirs_) {
    if (DirectoryOf(made) == dir) synced_dirs_.insert(made);
  }
}

bool MemEnv::CopyIdentity(const std::string& from, WritableFile& to) {
  // Nothing is copied in this case, not even the mode; false tells the caller that the new file
  // lacks the old one's identity.
  if (identity_fixed_) return false;
  if (const std::shared_ptr<Inode> old = Find(from)) {
    dynamic_cast<File&>(to).inode().mode = old->mode;
    dynamic_cast<File&>(to).inode().owner = old->owner;
  }
  return true;
}

void MemEnv::ShareAccess(const FileInfo& like, WritableFile& to) {
  Inode& inode = dynamic_cast<File&>(to).inode();
  // Keeps the permission bits and drops the others, such as set-user-ID.
  inode.mode = like.mode & 0777;
  if (!identity_fixed_) inode.owner = like.owner;
}

void MemEnv::CreateDirectory(const std::string& dir) {
  CheckChange(dir);
  // Outside the state tree each folder is there already, hence EEXIST. Within it parents come
  // first: /state must be made before /state/zelvo.
  if (Taken(dir) || !InStateTree(dir)) Fail(EEXIST, "create " + dir);
  if (!DirectoryExists(DirectoryOf(dir))) Fail(ENOENT, "create " + dir);
  made_dirs_.insert(dir);
}

std::optional<std::string> MemEnv::StateDirectoryOf(uint32_t user) {
  const auto it = other_states_.find(user);
  if (it == other_states_.end()) return std::nullopt;
  return it->second;
}

std::unique_ptr<FileLock> MemEnv::LockFile(const std::string& path, LockWait wait) {
  // Counted before the lock can be refused, so failed attempts are included.
  ++(wait == LockWait::kNone ? tries_ : waits_);
  if (lock_held_) Fail(wait == LockWait::kNone ? EWOULDBLOCK : ETIMEDOUT, "lock " + path);
  return std::make_unique<NoLock>();
}

void MemEnv::PutFile(const std::string& path, const std::string& bytes, uint32_t mode,
                     std::optional<uint32_t> owner) {
  // An existing inode is reused, so the file's other names show the new bytes as well.
  std::shared_ptr<Inode> inode = Find(path);
  if (!inode) {
    inode = std::make_shared<Inode>();
    inode->id = next_inode_++;
  }
  inode->data = inode->synced = bytes;
  inode->mode = mode;
  inode->owner = owner.value_or(user_);
  names_[path] = synced_names_[path] = inode;
}

void MemEnv::Link(const std::string& existing, const std::string& name) {
  names_[name] = synced_names_[name] = Find(existing);
}

void MemEnv::PutDirectory(const std::string& path) { other_dirs_.insert(path); }

std::vector<std::string> MemEnv::FileNames() const {
  std::vector<std::string> names;
  for (const auto& [name, inode] : names_) names.push_back(name);
  return names;
}

// First settles which folders and files still have their names, then what bytes each file holds.
// With Names::kLost, unsynced creations vanish and unsynced removals are undone.
void MemEnv::CutPower(Names names, Writes writes, uint32_t seed) {
  if (names == Names::kLost) {
    // A folder survives when its name and its parent's are on disk.
    std::set<std::string> kept;
    for (const std::string& dir : made_dirs_) {  // parents sort before their children
      const std::string parent = DirectoryOf(dir);
      if (synced_dirs_.count(dir) != 0 && (!InStateTree(parent) || kept.count(parent) != 0)) {
        kept.insert(dir);
      }
    }
    made_dirs_ = synced_dirs_ = kept;
    names_.clear();
    for (const auto& [name, inode] : synced_names_) {
      // A synced name is lost all the same when the folder above it did not survive.
      if (DirectoryExists(DirectoryOf(name))) names_[name] = inode;
    }
  }
  // Files are visited in name order, so one seed gives the same cuts for the same state.
  std::mt19937 random(seed);
  for (const auto& [name, inode] : names_) {
    if (writes == Writes::kTorn && inode->data != inode->synced) {
      // The new bytes up to a point, then what the disk held before.
      const size_t cut = random() % (inode->data.size() + 1);
      // With NEWER written over a synced "old file" and a cut of 3, NEW is followed by the old
      // bytes from the fourth on, giving "NEW file".
      std::string torn = inode->data.substr(0, cut);
      if (inode->synced.size() > cut) torn += inode->synced.substr(cut);
      inode->data = torn;
    } else {
      inode->data = inode->synced;
    }
    // What survived is now what the disk holds. This also keeps a file with two names from being
    // torn twice, as its second visit finds data and synced equal.
    inode->synced = inode->data;
  }
  synced_names_ = names_;
}

}  // namespace zelvo
