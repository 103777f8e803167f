#include "platform/file_replace.h"

#include <algorithm>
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
// What a save writes before it has copied the old file's permissions: nobody else's.
constexpr uint32_t kPrivate = 0600;

bool IsPermissionError(const std::system_error& error) {
  const int code = error.code().value();
  return code == EACCES || code == EPERM || code == EROFS;
}

bool HasCode(const std::system_error& error, int code) { return error.code().value() == code; }

[[noreturn]] void Fail(int code, const std::string& what) {
  throw std::system_error(code, std::generic_category(), what);
}

// The names this program gives a file of its own beside the diary: the first one, and
// the user's own for when another user's leftover that this user may not remove holds
// the first.
std::vector<std::string> OwnNames(Env& env, const std::string& target, std::string_view suffix) {
  const std::string first = target + std::string(suffix);
  return {first, first + "-" + std::to_string(env.UserId())};
}

// Whether name is one of those, for any user: the file's name and the suffix, then
// nothing or "-" and a user's number. Nothing else beside the diary is this program's.
bool IsOwnName(std::string_view name, std::string_view file, std::string_view suffix) {
  if (name.substr(0, file.size()) != file) return false;
  name.remove_prefix(file.size());
  if (name.substr(0, suffix.size()) != suffix) return false;
  name.remove_prefix(suffix.size());
  if (name.empty()) return true;
  return name.size() > 1 && name.front() == '-' &&
         std::all_of(name.begin() + 1, name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// In a state folder, a copy is named by the file's identity, so that every name of a
// linked file finds it.
std::string InState(const std::string& state, const FileInfo& info, std::string_view suffix) {
  return state + "/" + std::to_string(info.device) + "-" + std::to_string(info.inode) +
         std::string(suffix);
}

// Cleaning up after a failure must not hide the failure; what stays is cleared by the
// next lock.
void RemoveQuietly(Env& env, const std::string& path) {
  try {
    env.RemoveFile(path);
  } catch (const std::system_error&) {
  }
}

// A leftover of this program's, removed only when it is a regular file and this user
// may remove it: another user's leftover stays, and a save takes another name.
void RemoveLeftover(Env& env, const std::string& path) {
  if (!env.IsRegularFile(path)) return;
  try {
    env.RemoveFile(path);
  } catch (const std::system_error& error) {
    if (!IsPermissionError(error) && !HasCode(error, ENOENT)) throw;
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

// Makes dir and its missing parents. Each new folder's name is synced in its parent
// before anything is put in it, or a power cut could take the folder and all in it.
void MakeDirectories(Env& env, const std::string& dir) {
  try {
    env.CreateDirectory(dir);
  } catch (const std::system_error& error) {
    if (HasCode(error, EEXIST)) return;
    if (!HasCode(error, ENOENT) || DirectoryOf(dir) == dir) throw;
    MakeDirectories(env, DirectoryOf(dir));
    env.CreateDirectory(dir);
  }
  env.SyncDirectory(DirectoryOf(dir));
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

// The first of the names that is free; null when every one is taken.
std::unique_ptr<WritableFile> CreateFirstFree(Env& env, const std::vector<std::string>& names,
                                              uint32_t mode, std::string& chosen) {
  for (const std::string& name : names) {
    try {
      std::unique_ptr<WritableFile> file = env.CreateFile(name, mode);
      chosen = name;
      return file;
    } catch (const std::system_error& error) {
      if (!HasCode(error, EEXIST)) throw;
    }
  }
  return nullptr;
}

// False when the new file could not take the old one's place without losing what it
// is; nothing is left behind then.
bool ReplaceByRename(Env& env, const std::string& target, const std::optional<FileInfo>& old,
                     std::string_view bytes) {
  std::string temp;
  std::unique_ptr<WritableFile> file;
  try {
    file =
        CreateFirstFree(env, OwnNames(env, target, kTemporarySuffix), old ? kPrivate : 0666, temp);
  } catch (const std::system_error& error) {
    if (old && IsPermissionError(error)) return false;  // a folder the user cannot write
    throw;
  }
  if (!file) Fail(EEXIST, "create " + target + std::string(kTemporarySuffix));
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

// Where a rollback copy may go: a temporary name to write it under, and the name it
// takes once it is whole.
struct CopyPlace {
  std::string temporary;
  std::string copy;
};

std::vector<CopyPlace> BesidePlaces(Env& env, const std::string& target) {
  const std::vector<std::string> temporaries = OwnNames(env, target, kTemporarySuffix);
  const std::vector<std::string> copies = OwnNames(env, target, kRollbackSuffix);
  return {{temporaries[0], copies[0]}, {temporaries[1], copies[1]}};
}

// Writes the copy under its temporary name and renames it, so that a copy under its
// own name is always whole: a damaged one is then damage, not a crash while writing.
// False when the place's names are taken.
bool WriteCopyAt(Env& env, const CopyPlace& place, const FileInfo& info,
                 const std::string& encoded) {
  if (env.Stat(place.copy) || env.IsRegularFile(place.copy)) return false;
  std::string temporary;
  std::unique_ptr<WritableFile> file = CreateFirstFree(env, {place.temporary}, kPrivate, temporary);
  if (!file) return false;
  try {
    env.ShareAccess(info, *file);
    WriteAll(*file, encoded);
    env.RenameFile(temporary, place.copy);
    env.SyncDirectory(DirectoryOf(place.copy));
  } catch (...) {
    file.reset();
    RemoveQuietly(env, temporary);
    RemoveQuietly(env, place.copy);
    throw;
  }
  return true;
}

// Returns the copy's path. A file with more than one name keeps it in the user's state
// folder, where every name finds it by the file's identity; so does a file in a folder
// this user cannot write. Otherwise it goes beside the file.
std::string WriteRollbackCopy(Env& env, const std::string& target, const FileInfo& info,
                              const std::string& encoded) {
  const std::optional<std::string> state = env.StateDirectory();
  const auto in_state = [&]() -> std::optional<std::string> {
    if (!state) return std::nullopt;
    MakeDirectories(env, *state);
    const CopyPlace place{InState(*state, info, kTemporarySuffix),
                          InState(*state, info, kRollbackSuffix)};
    if (!WriteCopyAt(env, place, info, encoded)) return std::nullopt;
    return place.copy;
  };
  if (info.links > 1) {
    try {
      if (const std::optional<std::string> copy = in_state()) return *copy;
    } catch (const std::system_error&) {
      // No state folder to be had: beside this name, where this name at least finds it.
    }
  }
  try {
    for (const CopyPlace& place : BesidePlaces(env, target)) {
      if (WriteCopyAt(env, place, info, encoded)) return place.copy;
    }
  } catch (const std::system_error& error) {
    if (!IsPermissionError(error)) throw;
  }
  if (info.links <= 1) {
    if (const std::optional<std::string> copy = in_state()) return *copy;
  }
  Fail(EACCES, "no place for a rollback copy of " + target);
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
  const RollbackCopy record{target, info.device, info.inode, std::move(*old_bytes),
                            std::string(bytes)};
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

// A copy that is not to be acted on, moved to a name that says why and kept for the
// user, never deleted unseen.
void KeepAside(Env& env, const std::string& copy, const std::string& why, const std::string& what) {
  std::string aside = copy + "." + why;
  for (int n = 2; env.Stat(aside) || env.IsRegularFile(aside); ++n) {
    aside = copy + "." + why + "-" + std::to_string(n);
  }
  try {
    env.RenameFile(copy, aside);
    env.SyncDirectory(DirectoryOf(aside));
  } catch (const std::system_error& error) {
    env.Warn(what + "; it stays at " + copy + ": " + error.what());
    return;
  }
  env.Warn(what + "; it is kept as " + aside);
}

// Drops a copy that has done its work; another user's, which this user may not remove,
// stays for them.
void DropRecovered(Env& env, const std::string& copy, const std::string& target) {
  try {
    env.RemoveFile(copy);
  } catch (const std::system_error& error) {
    if (IsPermissionError(error)) return;
    throw;
  }
  SyncChangedDirectory(env, DirectoryOf(copy), target);
}

void Recover(Env& env, const std::string& target, const std::optional<FileInfo>& info,
             const std::string& copy_path) {
  std::optional<std::string> bytes;
  try {
    bytes = env.ReadFileUpTo(copy_path, kMaxRollbackCopySize);
  } catch (const std::system_error& error) {
    env.Warn("the rollback copy " + copy_path + " of " + target +
             " cannot be read, so the file is left as it is: " + error.what());
    return;
  }
  if (!bytes) return;
  const std::optional<RollbackCopy> copy = DecodeRollback(*bytes);
  if (!copy) {
    KeepAside(env, copy_path, "damaged", "the rollback copy " + copy_path + " is damaged");
    return;
  }
  if (!info || copy->device != info->device || copy->inode != info->inode) {
    KeepAside(env, copy_path, "superseded",
              "the rollback copy " + copy_path + " is of a file no longer at " + copy->path);
    return;
  }
  const std::string now = env.ReadFile(target).value_or(std::string());
  switch (StateOf(*copy, now)) {
    case RewriteState::kOld:
    case RewriteState::kNew:
      break;
    case RewriteState::kTorn:
      Rewrite(env, target, copy->old_bytes);
      break;
    case RewriteState::kOther:
      KeepAside(env, copy_path, "superseded",
                target +
                    " was saved again after a save that was cut short; that save's "
                    "rollback copy is not put back");
      return;
  }
  DropRecovered(env, copy_path, target);
}

// Every rollback copy this process can find of the file: beside this name, in this
// user's state folder, and in its owner's.
std::vector<std::string> RollbackCopiesOf(Env& env, const std::string& target,
                                          const std::vector<std::string>& names,
                                          const std::optional<FileInfo>& info) {
  std::vector<std::string> copies;
  for (const std::string& name : names) {
    const std::string path = DirectoryOf(target) + "/" + name;
    if (IsOwnName(name, NameOf(target), kRollbackSuffix) && env.IsRegularFile(path)) {
      copies.push_back(path);
    }
  }
  if (!info) return copies;
  std::vector<std::optional<std::string>> states{env.StateDirectory()};
  if (info->owner != env.UserId()) states.push_back(env.StateDirectoryOf(info->owner));
  for (const std::optional<std::string>& state : states) {
    if (!state) continue;
    RemoveLeftover(env, InState(*state, *info, kTemporarySuffix));
    const std::string path = InState(*state, *info, kRollbackSuffix);
    if (env.IsRegularFile(path) && std::find(copies.begin(), copies.end(), path) == copies.end()) {
      copies.push_back(path);
    }
  }
  return copies;
}

}  // namespace

std::unique_ptr<FileLock> LockAndRecover(Env& env, const std::string& path, Env::LockWait wait) {
  std::unique_ptr<FileLock> lock;
  try {
    lock = env.LockFile(path, wait);
  } catch (const std::system_error&) {
    if (wait == Env::LockWait::kNone) return nullptr;
    throw;
  }
  std::string target;
  try {
    target = env.ResolveLinks(path);
  } catch (const std::system_error& error) {
    if (HasCode(error, ENOENT)) return lock;  // a dangling link: nothing was saved
    throw;
  }
  std::vector<std::string> names;
  try {
    names = env.ListDirectory(DirectoryOf(target));
  } catch (const std::system_error& error) {
    if (HasCode(error, ENOENT)) return lock;  // no folder: nothing was saved
    throw;
  }
  for (const std::string& name : names) {
    if (IsOwnName(name, NameOf(target), kTemporarySuffix)) {
      RemoveLeftover(env, DirectoryOf(target) + "/" + name);
    }
  }
  const std::optional<FileInfo> info = env.Stat(target);
  for (const std::string& copy : RollbackCopiesOf(env, target, names, info)) {
    Recover(env, target, info, copy);
  }
  return lock;
}

void ReplaceContents(Env& env, const std::string& path, std::string_view bytes) {
  const std::string target = env.ResolveLinks(path);
  // A diary too large to be read again is never written.
  if (static_cast<int64_t>(bytes.size()) > Env::kMaxFileSize) {
    Fail(EFBIG, target + " would grow past the largest diary that can be read");
  }
  const std::optional<FileInfo> old = env.Stat(target);
  if (old && !old->regular) Fail(EISDIR, target + " is not a regular file");
  // Renaming would replace a read-only file too; refuse as writing into it would.
  if (old && !env.CanWrite(target)) Fail(EACCES, target + " is read-only");
  // A new file has nothing to lose: its rename either succeeds or throws.
  if ((!old || old->links == 1) && ReplaceByRename(env, target, old, bytes)) return;
  RewriteInPlace(env, target, *old, bytes);
}

}  // namespace zelvo
