#include "platform/rollback_copy.h"

#include <charconv>
#include <vector>

namespace zelvo {
namespace {

// The first line names the format; the header's last line is the checksum of all
// before it and of the old bytes, so a copy cut anywhere does not decode.
constexpr std::string_view kMagic = "zelvo rollback 1\n";

std::string Hex(uint64_t value) {
  char buffer[17];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, 16).ptr;
  return std::string(buffer, end);
}

std::optional<uint64_t> Number(std::string_view text, int base) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return {};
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
         "\n" + "inode=" + Hex(copy.inode) + "\n" + "new-size=" + Hex(copy.new_size) + "\n" +
         "new-checksum=" + Hex(copy.new_checksum) + "\n" +
         "old-size=" + Hex(copy.old_bytes.size()) + "\n";
}

uint64_t SealOf(std::string_view header, std::string_view old_bytes) {
  return Checksum(header) ^ (Checksum(old_bytes) * 31);
}

}  // namespace

uint64_t Checksum(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 0x100000001b3;
  }
  return hash;
}

std::string EncodeRollback(const RollbackCopy& copy) {
  const std::string header = Header(copy);
  return header + "seal=" + Hex(SealOf(header, copy.old_bytes)) + "\n" + copy.old_bytes;
}

std::optional<RollbackCopy> DecodeRollback(std::string_view bytes) {
  if (bytes.substr(0, kMagic.size()) != kMagic) return {};
  std::vector<std::string_view> fields;
  size_t pos = kMagic.size();
  for (const std::string_view name :
       {"path=", "device=", "inode=", "new-size=", "new-checksum=", "old-size=", "seal="}) {
    const size_t end = bytes.find('\n', pos);
    if (end == bytes.npos || bytes.substr(pos, name.size()) != name) return {};
    fields.push_back(bytes.substr(pos + name.size(), end - pos - name.size()));
    pos = end + 1;
  }
  RollbackCopy copy;
  copy.path = Unescaped(fields[0]);
  const auto device = Number(fields[1], 16), inode = Number(fields[2], 16);
  const auto new_size = Number(fields[3], 16), new_checksum = Number(fields[4], 16);
  const auto old_size = Number(fields[5], 16), seal = Number(fields[6], 16);
  if (!device || !inode || !new_size || !new_checksum || !old_size || !seal) return {};
  if (bytes.size() - pos != *old_size) return {};
  copy.device = *device;
  copy.inode = *inode;
  copy.new_size = *new_size;
  copy.new_checksum = *new_checksum;
  copy.old_bytes = std::string(bytes.substr(pos));
  if (SealOf(Header(copy), copy.old_bytes) != *seal) return {};
  return copy;
}

}  // namespace zelvo
