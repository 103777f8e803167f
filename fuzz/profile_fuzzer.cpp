// Arbitrary bytes as a profile file and as the section, key and value of a write or an
// erase. Beyond not crashing, every change must stay within the one line it has to
// touch, whatever the layout and the file's encoding can hold must be written and read
// back as written, anything else must be refused, and the index of a file must read as
// a single look-up does.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profile_file.h"
#include "platform/utf16.h"

namespace {

using zelvo::profile::EraseSection;
using zelvo::profile::ReadString;
using zelvo::profile::WriteString;
namespace utf16 = zelvo::utf16;

void Check(bool ok) {
  if (!ok) std::abort();
}

bool Blank(char c) { return c == ' ' || c == '\t'; }
bool HasAny(std::string_view s, std::string_view chars) { return s.find_first_of(chars) != s.npos; }
bool OuterBlank(std::string_view s) { return !s.empty() && (Blank(s.front()) || Blank(s.back())); }
const std::string_view kControl("\r\n\0", 3);

bool Holdable(std::string_view section, std::string_view key, std::string_view value) {
  const bool quoted = value.size() >= 2 && value.front() == value.back() &&
                      (value.front() == '"' || value.front() == '\'');
  return !section.empty() && !HasAny(section, kControl) && !OuterBlank(section) &&
         !HasAny(section, "]") && !key.empty() && !HasAny(key, kControl) && !OuterBlank(key) &&
         !HasAny(key, "=") && key.front() != '[' && key.front() != ';' &&
         !HasAny(value, kControl) && !OuterBlank(value) && !quoted;
}

// Whether a UTF-16 file can hold text: UTF-8 in its shortest forms, up to U+10FFFF, in
// which a lone surrogate is a code unit of its own but a high one followed by a low one
// would be read back as a pair. Written here apart from the code under test.
bool Utf16CanHold(std::string_view text) {
  bool after_high = false;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    uint32_t c = 0;
    if (lead < 0x80) {
      length = 1, c = lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2, c = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3, c = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4, c = lead & 0x07;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (next < 0x80 || next > 0xBF) return false;
      c = c << 6 | (next & 0x3F);
    }
    if ((length == 3 && c < 0x800) || (length == 4 && (c < 0x10000 || c > 0x10FFFF))) {
      return false;
    }
    const bool high = c >= 0xD800 && c < 0xDC00;
    const bool low = c >= 0xDC00 && c < 0xE000;
    if (after_high && low) return false;
    after_high = high;
    i += length;
  }
  return true;
}

// The text as the profile layer sees it.
std::string View(const std::string& file) {
  const auto order = utf16::MarkOf(file);
  return order ? utf16::ToWtf8(file, *order) : file;
}

// Bytes that differ between before and after lie within one line of before.
void CheckOneLineChanged(const std::string& before, const std::string& after) {
  size_t prefix = 0;
  while (prefix < before.size() && prefix < after.size() && before[prefix] == after[prefix]) {
    ++prefix;
  }
  size_t suffix = 0;
  while (suffix < before.size() - prefix && suffix < after.size() - prefix &&
         before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix]) {
    ++suffix;
  }
  Check(!HasAny(std::string_view(before).substr(prefix, before.size() - prefix - suffix), "\r\n"));
}

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
      lines.push_back(text.substr(start, i + 1 - start));
      start = i + 1;
    }
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

std::string_view WithoutBom(std::string_view text) {
  return text.substr(0, 3) == "\xEF\xBB\xBF" ? text.substr(3) : text;
}

// After an erase, the file is the old one with whole lines taken out; a byte-order
// mark stays in front.
void CheckOnlyLinesRemoved(const std::string& before, const std::string& after) {
  Check((before.substr(0, 3) == "\xEF\xBB\xBF") == (after.substr(0, 3) == "\xEF\xBB\xBF") ||
        after.empty());
  const auto old_lines = Lines(WithoutBom(before));
  size_t i = 0;
  for (const std::string_view line : Lines(WithoutBom(after))) {
    while (i < old_lines.size() && old_lines[i] != line) ++i;
    Check(i < old_lines.size());
    ++i;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const bool erase = input[0] & 1;
  const size_t lengths[3] = {static_cast<uint8_t>(input[1]) % 24u,
                             static_cast<uint8_t>(input[2]) % 24u,
                             static_cast<uint8_t>(input[3]) % 24u};
  input.remove_prefix(4);
  std::string_view parts[3];
  for (int i = 0; i < 3; ++i) {
    parts[i] = input.substr(0, lengths[i]);
    input.remove_prefix(parts[i].size());
  }
  const std::string file(input);
  const std::string_view section = parts[0], key = parts[1], value = parts[2];

  if (utf16::HasUtf32Mark(file)) {  // refused whole, never written in two encodings
    for (const auto& refused : std::initializer_list<std::function<void()>>{
             [&] { (void)ReadString(file, section, key); }, [&] { EraseSection(file, section); },
             [&] { WriteString(file, section, key, "1"); }}) {
      try {
        refused();
        Check(false);
      } catch (const std::invalid_argument&) {
      }
    }
    return 0;
  }
  // The index that serves start-up's look-ups reads as one look-up does.
  Check(zelvo::profile::Index(file).Read(section, key) == ReadString(file, section, key));
  if (erase) {
    std::string after;
    try {
      after = EraseSection(file, section);
    } catch (const std::invalid_argument&) {
      return 0;  // a UTF-16 file with a section name that is no UTF-8
    }
    CheckOnlyLinesRemoved(View(file), View(after));
    if (!key.empty()) Check(!ReadString(after, section, key).has_value());
    return 0;
  }
  const bool in_utf16 = utf16::MarkOf(file).has_value();
  const bool holdable =
      Holdable(section, key, value) &&
      (!in_utf16 || (Utf16CanHold(section) && Utf16CanHold(key) && Utf16CanHold(value)));
  std::string after;
  try {
    after = WriteString(file, section, key, value);
  } catch (const std::invalid_argument&) {
    Check(!holdable);  // refused exactly when the layout or the encoding cannot hold it
    return 0;
  }
  Check(holdable);
  CheckOneLineChanged(View(file), View(after));
  Check(ReadString(after, section, key) == std::string(value));
  return 0;
}
