#include "platform/file_replace.h"

#include <cerrno>
#include <optional>
#include <system_error>
#include <vector>

#include "platform/file_path.h"
#include "platform/rollback_copy.h"

namespace zelvo {
namespace {

constexpr std::string_view kTemporarySuffix = ".tmp";
constexpr std::string_view kRollbackSuffix = ".rollback";

bool IsPermissionError(const std::system_error& error) {
  const int code = error.code().value();
  return code == EACCES || code == EPERM;
}

[[noreturn]] void Fail(int code, const std::string& what) {
  throw std::system_error(code, std::generic_category(), what);
}

std::string BesidePath(const std::string& target) { return target + std::string(kRollbackSuffix); }

// Named by the file's identity, so that every name of a linked file finds it.
std::string InStatePath(Env& env, const FileInfo& info) {
  return env.StateDirectory() + "/" + std::to_string(info.device) + "-" +
         std::to_string(info.inode) + std::string(kRollbackSuffix);
}

// Cleaning up after a failure must not hide the failure; what stays is cleared by the
// next lock.
void RemoveQuietly(Env& env, const std::string& path) {
  try {
    env.RemoveFile(path);
  } catch (const std::system_error&) {
  }
}

void SyncChangedDirectory(Env& env, const std::string& dir, const std::string& target) {
  for (int attempt = 1;; ++attempt) {
    try {
      env.SyncDirectory(dir);
      return;
    } catch (const std::system_error& error) {
      if (attempt == 2) {
        env.Warn(target + " is saved, but the folder " + dir +
                 " could not be synced to disk: " + error.what());
        return;
      }
    }
  }
}

void WriteAll(WritableFile& file, std::string_view bytes) {
  file.Write(bytes);
  file.Sync();
  file.Close();
}

void Rewrite(Env& env, const std::string& target, std::string_view bytes) {
  const std::unique_ptr<WritableFile> file = env.RewriteFile(target);
  file->Write(bytes);
  file->Truncate();
  file->Sync();
  file->Close();
}

// False when the new file could not take the old one's place without losing what it
// is; nothing is left behind then.
bool ReplaceByRename(Env& env, const std::string& target, const std::optional<FileInfo>& old,
                     std::string_view bytes) {
  const std::string temp = target + std::string(kTemporarySuffix);
  std::unique_ptr<WritableFile> file;
  try {
    file = env.CreateFile(temp);
  } catch (const std::system_error& error) {
    if (old && IsPermissionError(error)) return false;  // a folder the user cannot write
    throw;
  }
  try {
    if (old && !env.CopyIdentity(target, *file)) {
      file.reset();
      env.RemoveFile(temp);
      return false;
    }
    WriteAll(*file, bytes);
    env.RenameFile(temp, target);
  } catch (...) {
    file.reset();
    RemoveQuietly(env, temp);
    throw;
  }
  SyncChangedDirectory(env, DirectoryOf(target), target);
  return true;
}

// The copy is complete and durable, name and all, before the file is touched.
std::string WriteRollbackCopy(Env& env, const std::string& target, const FileInfo& info,
                              const std::string& encoded) {
  std::string path = BesidePath(target);
  std::unique_ptr<WritableFile> file;
  try {
    file = env.CreateFile(path);
  } catch (const std::system_error& error) {
    if (!IsPermissionError(error)) throw;
    env.CreateDirectories(env.StateDirectory());
    path = InStatePath(env, info);
    file = env.CreateFile(path);
  }
  try {
    WriteAll(*file, encoded);
    env.SyncDirectory(DirectoryOf(path));
  } catch (...) {
    file.reset();
    RemoveQuietly(env, path);
    throw;
  }
  return path;
}

void DropRollbackCopy(Env& env, const std::string& copy, const std::string& target) {
  try {
    env.RemoveFile(copy);
  } catch (const std::system_error& error) {
    // The file is complete; the next lock finds that and drops the copy then.
    env.Warn(target + " is saved, but its rollback copy " + copy +
             " could not be removed: " + error.what());
    return;
  }
  SyncChangedDirectory(env, DirectoryOf(copy), target);
}

void RewriteInPlace(Env& env, const std::string& target, const FileInfo& info,
                    std::string_view bytes) {
  std::optional<std::string> old_bytes = env.ReadFile(target);
  if (!old_bytes) Fail(ENOENT, "read " + target);
  const RollbackCopy record{target,       info.device,     info.inode,
                            bytes.size(), Checksum(bytes), std::move(*old_bytes)};
  const std::string copy = WriteRollbackCopy(env, target, info, EncodeRollback(record));
  try {
    Rewrite(env, target, bytes);
  } catch (...) {
    // Put the old bytes straight back; should that fail too, the copy stays for the
    // next lock to restore them.
    try {
      Rewrite(env, target, record.old_bytes);
      DropRollbackCopy(env, copy, target);
    } catch (const std::system_error&) {
    }
    throw;
  }
  DropRollbackCopy(env, copy, target);
}

void RemoveStaleTemporaries(Env& env, const std::string& target,
                            const std::vector<std::string>& names) {
  const std::string prefix = NameOf(target) + std::string(kTemporarySuffix);
  for (const std::string& name : names) {
    if (name.compare(0, prefix.size(), prefix) == 0) {
      env.RemoveFile(DirectoryOf(target) + "/" + name);
    }
  }
}

// Whether the copy was made of this very file: by one of its names, with its identity.
bool BelongsTo(Env& env, const RollbackCopy& copy, const std::string& target,
               const std::optional<FileInfo>& info) {
  if (!info || copy.device != info->device || copy.inode != info->inode) return false;
  if (copy.path == target) return true;
  const std::optional<FileInfo> recorded = env.Stat(copy.path);
  return recorded && recorded->device == info->device && recorded->inode == info->inode;
}

void Recover(Env& env, const std::string& target, const std::string& copy_path) {
  const std::optional<std::string> bytes = env.ReadFile(copy_path);
  if (!bytes) return;
  const std::optional<RollbackCopy> copy = DecodeRollback(*bytes);
  const std::optional<FileInfo> info = env.Stat(target);
  if (!copy) {
    env.RemoveFile(copy_path);  // cut short: the file was never touched
    return;
  }
  if (!BelongsTo(env, *copy, target, info)) {
    env.Warn("dropped " + copy_path + ", a rollback copy of a file no longer at " + copy->path);
    env.RemoveFile(copy_path);
    return;
  }
  const std::optional<std::string> now = env.ReadFile(target);
  const bool complete =
      now && now->size() == copy->new_size && Checksum(*now) == copy->new_checksum;
  if (!complete) Rewrite(env, target, copy->old_bytes);
  env.RemoveFile(copy_path);
  SyncChangedDirectory(env, DirectoryOf(copy_path), target);
}

}  // namespace

std::unique_ptr<FileLock> LockAndRecover(Env& env, const std::string& path) {
  std::unique_ptr<FileLock> lock = env.LockFile(path);
  std::string target;
  try {
    target = env.ResolveLinks(path);
  } catch (const std::system_error& error) {
    if (error.code().value() == ENOENT) return lock;  // a dangling link: nothing was saved
    throw;
  }
  std::vector<std::string> names;
  try {
    names = env.ListDirectory(DirectoryOf(target));
  } catch (const std::system_error& error) {
    if (error.code().value() == ENOENT) return lock;  // no folder: nothing was saved
    throw;
  }
  RemoveStaleTemporaries(env, target, names);
  Recover(env, target, BesidePath(target));
  if (const std::optional<FileInfo> info = env.Stat(target)) {
    Recover(env, target, InStatePath(env, *info));
  }
  return lock;
}

void ReplaceContents(Env& env, const std::string& path, std::string_view bytes) {
  const std::string target = env.ResolveLinks(path);
  const std::optional<FileInfo> old = env.Stat(target);
  if (old && !old->regular) Fail(EISDIR, target + " is not a regular file");
  // Renaming would replace a read-only file too; refuse as writing into it would.
  if (old && !env.CanWrite(target)) Fail(EACCES, target + " is read-only");
  // A new file has nothing to lose: its rename either succeeds or throws.
  if ((!old || old->links == 1) && ReplaceByRename(env, target, old, bytes)) return;
  RewriteInPlace(env, target, *old, bytes);
}

}  // namespace zelvo
