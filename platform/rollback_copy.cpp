#include "platform/rollback_copy.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace zelvo {
namespace {

// The first line names the format; the header's last line is the seal, a checksum of
// all before it and of the contents after, so a copy cut or changed anywhere does not
// decode.
constexpr std::string_view kMagic = "zelvo rollback 2\n";
constexpr std::string_view kFields[] = {
    "path=", "device=", "inode=", "old-size=", "new-size=", "seal="};

// A 64-bit FNV-1a hash: enough to tell a whole copy from a damaged one.
uint64_t Checksum(std::string_view bytes, uint64_t hash = 0xcbf29ce484222325) {
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3;
  }
  return hash;
}

std::string Hex(uint64_t value) {
  char buffer[17];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
  return std::string(buffer, end);
}

// Only as Hex writes it: a copy decodes only from the very bytes it encodes to.
std::optional<uint64_t> Number(std::string_view text) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size() || Hex(value) != text) return {};
  return value;
}

// The path may hold any byte but NUL; newlines and "%" are escaped.
std::string Escaped(std::string_view path) {
  std::string out;
  for (const char c : path) {
    if (c == '%') {
      out += "%25";
    } else if (c == '\n') {
      out += "%0A";
    } else {
      out += c;
    }
  }
  return out;
}

std::string Unescaped(std::string_view text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && text.substr(i, 3) == "%25") {
      out += '%', i += 2;
    } else if (text[i] == '%' && text.substr(i, 3) == "%0A") {
      out += '\n', i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

std::string Header(const RollbackCopy& copy) {
  return std::string(kMagic) + "path=" + Escaped(copy.path) + "\n" + "device=" + Hex(copy.device) +
         "\n" + "inode=" + Hex(copy.inode) + "\n" + "old-size=" + Hex(copy.old_bytes.size()) +
         "\n" + "new-size=" + Hex(copy.new_bytes.size()) + "\n";
}

uint64_t SealOf(std::string_view header, const RollbackCopy& copy) {
  return Checksum(copy.new_bytes, Checksum(copy.old_bytes, Checksum(header)));
}

// The byte at i, if the text reaches there.
std::optional<char> At(std::string_view text, size_t i) {
  return i < text.size() ? std::optional(text[i]) : std::nullopt;
}

bool IsTorn(std::string_view now, std::string_view old, std::string_view next) {
  if (now.size() > std::max(old.size(), next.size())) return false;
  for (size_t i = 0; i < now.size(); ++i) {
    const char c = now[i];
    // Blocks the file grew by may not have reached the disk: they read as zeros.
    const bool unwritten = i >= old.size() && c == '\0';
    if (c != At(old, i) && c != At(next, i) && !unwritten) return false;
  }
  return true;
}

}  // namespace

std::string EncodeRollback(const RollbackCopy& copy) {
  const std::string header = Header(copy);
  return header + "seal=" + Hex(SealOf(header, copy)) + "\n" + copy.old_bytes + copy.new_bytes;
}

std::optional<RollbackCopy> DecodeRollback(std::string_view bytes) {
  if (bytes.substr(0, kMagic.size()) != kMagic) return {};
  std::vector<std::string_view> fields;
  size_t pos = kMagic.size();
  for (const std::string_view name : kFields) {
    const size_t end = bytes.find('\n', pos);
    if (end == bytes.npos || bytes.substr(pos, name.size()) != name) return {};
    fields.push_back(bytes.substr(pos + name.size(), end - pos - name.size()));
    pos = end + 1;
  }
  const auto device = Number(fields[1]), inode = Number(fields[2]);
  const auto old_size = Number(fields[3]), new_size = Number(fields[4]), seal = Number(fields[5]);
  if (!device || !inode || !old_size || !new_size || !seal) return {};
  const std::string_view contents = bytes.substr(pos);
  if (*old_size > contents.size() || contents.size() - *old_size != *new_size) return {};
  RollbackCopy copy;
  copy.path = Unescaped(fields[0]);
  copy.device = *device;
  copy.inode = *inode;
  copy.old_bytes = std::string(contents.substr(0, *old_size));
  copy.new_bytes = std::string(contents.substr(*old_size));
  if (SealOf(Header(copy), copy) != *seal) return {};
  return copy;
}

RewriteState StateOf(const RollbackCopy& copy, std::string_view now) {
  if (now == copy.old_bytes) return RewriteState::kOld;
  if (now == copy.new_bytes) return RewriteState::kNew;
  if (IsTorn(now, copy.old_bytes, copy.new_bytes)) return RewriteState::kTorn;
  return RewriteState::kOther;
}

}  // namespace zelvo
