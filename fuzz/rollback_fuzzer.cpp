// A rollback copy is read from a folder others may write to, so it is hostile input: any
// bytes planted under the copy's name, beside any diary. The decoder must not crash and
// must accept only what the encoder writes; recovery must never change the diary but to
// put a copy's old bytes back over what that copy's own rewrite could have left, and
// never delete a copy it did not act on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/file_replace.h"
#include "platform/mem_env.h"
#include "platform/rollback_copy.h"

namespace {

using zelvo::DecodeRollback;
using zelvo::EncodeRollback;
using zelvo::MemEnv;
using zelvo::RollbackCopy;

constexpr char kPath[] = "/d/Zelvo.ini";
constexpr char kCopy[] = "/d/Zelvo.ini.rollback";

void Check(bool ok) {
  if (!ok) std::abort();
}

// What an interrupted rewrite from old to next can leave, written apart from the code
// under test: each byte the old or the new one at its place, or a zero where the file
// grew, and no longer than the longer of the two.
bool CouldBeTorn(std::string_view now, std::string_view old, std::string_view next) {
  if (now.size() > std::max(old.size(), next.size())) return false;
  for (size_t i = 0; i < now.size(); ++i) {
    const bool from_old = i < old.size() && now[i] == old[i];
    const bool from_new = i < next.size() && now[i] == next[i];
    const bool unwritten = i >= old.size() && now[i] == '\0';
    if (!from_old && !from_new && !unwritten) return false;
  }
  return true;
}

// Plants copy beside a diary holding diary, recovers, and checks what recovery did.
void Recover(const std::string& diary, const std::string& copy) {
  MemEnv env;
  env.PutFile(kPath, diary);
  env.PutFile(kCopy, copy);
  zelvo::LockAndRecover(env, kPath);
  const std::string after = env.ReadFile(kPath).value_or("(gone)");
  const std::optional<RollbackCopy> decoded = DecodeRollback(copy);
  const bool ours = decoded && decoded->device == env.Stat(kPath)->device &&
                    decoded->inode == env.Stat(kPath)->inode;
  if (after != diary) {
    Check(ours && after == decoded->old_bytes &&
          CouldBeTorn(diary, decoded->old_bytes, decoded->new_bytes));
  }
  // The copy is gone only when it was acted on; else it is kept under another name.
  size_t files = env.FileNames().size();
  const bool acted_on = ours && (diary == decoded->old_bytes || diary == decoded->new_bytes ||
                                 CouldBeTorn(diary, decoded->old_bytes, decoded->new_bytes));
  Check(files == (acted_on ? 1u : 2u));
  Check(!env.Stat(kCopy));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const bool raw = input[0] & 1;  // else a well-formed copy made of the input's parts
  const size_t first = static_cast<uint8_t>(input[1]) % (size - 1);
  const size_t second = first + static_cast<uint8_t>(input[2]) % (size - 1 - first + 1);
  const std::string_view rest = input.substr(3);
  const std::string a(rest.substr(0, std::min(first, rest.size())));
  const std::string b(rest.substr(std::min(first, rest.size()),
                                  std::min(second, rest.size()) - std::min(first, rest.size())));
  const std::string c(rest.substr(std::min(second, rest.size())));

  if (raw) {
    // Bytes that decode are exactly what the encoder makes of what they decode to.
    if (const std::optional<RollbackCopy> copy = DecodeRollback(a)) {
      Check(EncodeRollback(*copy) == a);
    }
    Recover(c, a);
    return 0;
  }
  // A copy of this very diary, of a rewrite from a to b, and the diary holding c, or a
  // mix of a and b as a rewrite cut anywhere leaves it.
  MemEnv probe;
  probe.PutFile(kPath, "");
  const RollbackCopy copy{kPath, probe.Stat(kPath)->device, probe.Stat(kPath)->inode, a, b};
  std::string diary = c;
  if (!c.empty() && (c[0] & 1)) {
    diary = b.substr(0, std::min(b.size(), c.size()));
    if (a.size() > diary.size()) diary += a.substr(diary.size());
  }
  Recover(diary, EncodeRollback(copy));
  return 0;
}
