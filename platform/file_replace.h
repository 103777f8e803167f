#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/env.h"

// Crash-safe changes of a diary file, made of an Env's calls. Whatever moment a crash or
// a power cut strikes, once the next lock has recovered the file it is the complete old
// or the complete new one.
namespace zelvo {

// Takes the save lock for path, then clears what an interrupted save left: temporary
// files, and the rollback copy of an in-place rewrite, putting its old bytes back unless
// the file already holds the complete new contents. Start-up reads take it too, so that
// they never see a half-written file.
std::unique_ptr<FileLock> LockAndRecover(Env& env, const std::string& path);

// Replaces the file's contents while the caller holds its lock. A symbolic link is
// written through to its target.
//
// A new file is written beside the old one and renamed over it. When that would lose
// what the file is, it is rewritten in place instead, behind a rollback copy: when the
// file has more than one name, when its folder cannot be written, or when the new file
// could not be given the old one's owner, group or extended attributes. The copy goes
// beside the file, or when that folder cannot be written into the user's state folder.
//
// Once the new contents are in place a failed sync of the folder is only warned of:
// the change is made, and reporting it as failed would make the user save it twice.
void ReplaceContents(Env& env, const std::string& path, std::string_view bytes);

}  // namespace zelvo
