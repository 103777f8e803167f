#include "core/spin_entry.h"

#include <algorithm>
#include <vector>

namespace zelvo {
namespace {

// One character of an entry: a code point, or the locale's decimal separator, which may
// take several.
struct Piece {
  char32_t value;
  std::string_view bytes;
  bool separator;
};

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

std::optional<std::vector<Piece>> Split(std::string_view entered,
                                        std::string_view decimal_separator) {
  std::vector<Piece> pieces;
  size_t at = 0;
  while (at < entered.size()) {
    if (!decimal_separator.empty() && entered.substr(at).starts_with(decimal_separator)) {
      pieces.push_back({0, entered.substr(at, decimal_separator.size()), true});
      at += decimal_separator.size();
      continue;
    }
    const std::optional<CodePoint> c = DecodeAt(entered, at);
    if (!c) return std::nullopt;
    pieces.push_back({c->value, entered.substr(at, c->length), false});
    at += c->length;
  }
  return pieces;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

bool IsBlank(const Piece& p) {
  return !p.separator && (p.value == U' ' || p.value == U'\t' || p.value == U'\u3000');
}

// What may stand around the number: blanks, and control keys, which insert nothing.
// Enter is neither: it refuses.
bool IsAround(const Piece& p) {
  return IsBlank(p) || (!p.separator && IsControl(p.value) && p.value != U'\r');
}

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
  const std::optional<std::vector<Piece>> pieces = Split(entered, decimal_separator);
  if (!pieces) return std::nullopt;
  const auto first = std::find_if_not(pieces->begin(), pieces->end(), IsAround);
  const auto last =
      std::find_if_not(pieces->rbegin(), std::make_reverse_iterator(first), IsAround).base();
  if (first == last && std::any_of(pieces->begin(), pieces->end(), IsBlank)) return std::nullopt;
  std::string taken;
  for (auto piece = first; piece != last; ++piece) {
    if (piece->separator) {
      taken += piece->bytes;
      continue;
    }
    if (piece->value == U'\r' || IsBlank(*piece)) return std::nullopt;  // Enter is OK's
    if (IsControl(piece->value)) continue;
    const char ascii = AsciiOf(piece->value);
    if (ascii == 0) return std::nullopt;
    taken += ascii;
  }
  return taken;
}

}  // namespace zelvo
