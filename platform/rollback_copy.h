#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a file rewritten in place held before and is to hold after, kept durable until
// the rewrite is. A crash in between leaves the copy, and the next lock of the file
// compares the file with both: only a file that the interrupted rewrite itself could
// have left gets its old bytes back, so that a save made since by someone who did not
// see the copy is never undone.
namespace zelvo {

struct RollbackCopy {
  std::string path;  // of the file, with its links resolved, when the copy was made
  uint64_t device = 0;
  uint64_t inode = 0;
  std::string old_bytes;
  std::string new_bytes;
};

// The largest copy of the largest file there can be, with room for its header.
inline constexpr int64_t kMaxRollbackCopySize = (int64_t{64} << 20) * 2 + 4096;

std::string EncodeRollback(const RollbackCopy& copy);
// nullopt for a copy that was cut short, changed, or is no copy at all.
std::optional<RollbackCopy> DecodeRollback(std::string_view bytes);

// What the file holds now, measured against the copy.
enum class RewriteState {
  kOld,    // the complete old contents: the rewrite never began
  kNew,    // the complete new contents: it ended
  kTorn,   // what an interrupted rewrite leaves: each byte the old or the new one at its
           // place, or still unwritten in a part the file grew by, and no longer than
           // the longer of the two
  kOther,  // anything else: saved since
};
RewriteState StateOf(const RollbackCopy& copy, std::string_view now);

}  // namespace zelvo
