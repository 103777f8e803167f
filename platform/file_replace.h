#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/env.h"

// Crash-safe changes of a diary file, made of an Env's calls. Whatever moment a crash or
// a power cut strikes, once the next lock has recovered the file it is the complete old
// or the complete new one.
namespace zelvo {

// Takes the save lock for path, then clears what an interrupted save left: its
// temporary files, and the rollback copies of in-place rewrites. A copy puts its old
// bytes back only over what its own rewrite left half done; when the file has been
// saved again since, or the copy is damaged, the copy is kept aside under a name that
// says so, and a warning names it. Start-up reads take the lock too, so that they never
// see a half-written file. Throws what Env::LockFile throws when the lock cannot be had,
// but with LockWait::kNone returns null instead, and recovers nothing.
std::unique_ptr<FileLock> LockAndRecover(Env& env, const std::string& path,
                                         Env::LockWait wait = Env::LockWait::kUpToLimit);

// Replaces the file's contents while the caller holds its lock. A symbolic link is
// written through to its target.
//
// A new file is written beside the old one and renamed over it. When that would lose
// what the file is, it is rewritten in place instead, behind a rollback copy: when the
// file has more than one name, when its folder cannot be written, or when the new file
// could not be given the old one's owner, group or extended attributes. The copy goes
// beside the file, or into the user's state folder for a file with several names (so
// that each finds it) or in a folder that cannot be written. It has no wider access
// than the file.
//
// A result larger than Env::kMaxFileSize, which could not be read again, is refused.
//
// Once the new contents are in place a failed sync of the folder is only warned of:
// the change is made, and reporting it as failed would make the user save it twice.
void ReplaceContents(Env& env, const std::string& path, std::string_view bytes);

}  // namespace zelvo
