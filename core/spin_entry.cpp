#include "core/spin_entry.h"

namespace zelvo {
namespace {

// The code point that starts at text[at], and its length in bytes; nullopt for a byte
// sequence that is no UTF-8.
struct CodePoint {
  char32_t value;
  size_t length;
};

std::optional<CodePoint> DecodeAt(std::string_view text, size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return CodePoint{lead, 1};
  size_t length = 0;
  char32_t value = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 2;
    value = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    value = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    value = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (at + length > text.size()) return std::nullopt;
  for (size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = value << 6 | (next & 0x3F);
  }
  return CodePoint{value, length};
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The ASCII character a typed code point stands for, or 0 when it stands for none.
char AsciiOf(char32_t c) {
  if ((c >= U'0' && c <= U'9') || c == U'+' || c == U'-') return static_cast<char>(c);
  if (c >= U'０' && c <= U'９') return static_cast<char>('0' + (c - U'０'));
  if (c == U'＋') return '+';
  if (c == U'ー' || c == U'−' || c == U'－') return '-';
  return 0;
}

}  // namespace

std::optional<std::string> SpinEntry(std::string_view entered, std::string_view decimal_separator) {
  std::string taken;
  size_t at = 0;
  while (at < entered.size()) {
    if (!decimal_separator.empty() && entered.substr(at).starts_with(decimal_separator)) {
      taken += decimal_separator;
      at += decimal_separator.size();
      continue;
    }
    const std::optional<CodePoint> c = DecodeAt(entered, at);
    if (!c) return std::nullopt;
    at += c->length;
    if (c->value == U'\r') return std::nullopt;  // Enter belongs to the OK button
    if (IsControl(c->value)) continue;
    const char ascii = AsciiOf(c->value);
    if (ascii == 0) return std::nullopt;
    taken += ascii;
  }
  return taken;
}

}  // namespace zelvo
