#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// What a file rewritten in place held before, kept durable until the rewrite is: a
// crash in between leaves the copy, and the next lock of the file puts the old bytes
// back unless the file already holds the complete new contents.
namespace zelvo {

struct RollbackCopy {
  std::string path;  // of the file, with its links resolved
  uint64_t device = 0;
  uint64_t inode = 0;
  uint64_t new_size = 0;
  uint64_t new_checksum = 0;
  std::string old_bytes;
};

// A 64-bit FNV-1a hash: enough to tell complete contents from cut or mixed ones.
uint64_t Checksum(std::string_view bytes);

std::string EncodeRollback(const RollbackCopy& copy);
// nullopt for a copy that was cut short or is no copy at all.
std::optional<RollbackCopy> DecodeRollback(std::string_view bytes);

}  // namespace zelvo
