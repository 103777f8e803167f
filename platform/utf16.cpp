/*
 * Converts UTF-16 bytes to WTF-8 and back so that the code units survive the round trip. Both
 * converters take the byte order as given and neither looks for a mark, so one left in the input
 * is converted as an ordinary U+FEFF. ToWtf8 accepts any sequence of units, while FromWtf8 throws
 * on text that ToWtf8 could not have written.
 */
#include "platform/utf16.h"

#include <stdexcept>

namespace zelvo::utf16 {
namespace {

// Surrogates are not refused here: a lone D800 becomes ED A0 80.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

void AppendUnit(std::string& out, char32_t unit, ByteOrder order) {
  const auto low = static_cast<char>(unit & 0xFF);
  const auto high = static_cast<char>(unit >> 8);
  if (order == ByteOrder::kLittle) {
    out += low, out += high;
  } else {
    out += high, out += low;
  }
}

bool IsHigh(char32_t u) { return u >= 0xD800 && u < 0xDC00; }
bool IsLow(char32_t u) { return u >= 0xDC00 && u < 0xE000; }

}  // namespace

bool HasUtf32Mark(std::string_view bytes) {
  using namespace std::string_view_literals;
  // The sv suffix keeps the zero bytes; a plain literal would be cut at its first NUL.
  return bytes.substr(0, 4) == "\xFF\xFE\0\0"sv || bytes.substr(0, 4) == "\0\0\xFE\xFF"sv;
}

std::optional<ByteOrder> MarkOf(std::string_view bytes) {
  // Must come first, since FF FE 00 00 also starts with FF FE. UTF-16 text with U+0000 right after
  // its little-endian mark therefore gets nullopt too.
  if (HasUtf32Mark(bytes)) return std::nullopt;
  if (bytes.substr(0, 2) == "\xFF\xFE") return ByteOrder::kLittle;
  if (bytes.substr(0, 2) == "\xFE\xFF") return ByteOrder::kBig;
  return std::nullopt;
}

// Clearing the lowest bit rounds the size down to even: five bytes give the view from offset 4, an
// even count an empty view.
std::string_view OddTail(std::string_view bytes) { return bytes.substr(bytes.size() & ~size_t{1}); }

std::string ToWtf8(std::string_view bytes, ByteOrder order) {
  std::string out;
  out.reserve(bytes.size());
  const size_t units = bytes.size() / 2;
  const size_t low = order == ByteOrder::kLittle ? 0 : 1;
  const auto unit = [&](size_t i) {
    return static_cast<char32_t>(static_cast<unsigned char>(bytes[2 * i + low]) |
                                 static_cast<unsigned char>(bytes[2 * i + 1 - low]) << 8);
  };
  for (size_t i = 0; i < units; ++i) {
    const char32_t u = unit(i);
    if (IsHigh(u) && i + 1 < units && IsLow(unit(i + 1))) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = U+1F600.
      AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, u);
    }
  }
  return out;
}

std::string FromWtf8(std::string_view text, ByteOrder order) {
  std::string out;
  // Enough for any text: one byte of UTF-8 becomes at most two of UTF-16.
  out.reserve(text.size() * 2);
  const auto refuse = [] { throw std::invalid_argument("text is not UTF-8"); };
  // The smallest code point each length may hold: a longer form than needed reads back
  // as the shorter one, so it cannot be kept byte for byte.
  static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  bool after_high = false;  // the last code point was a lone high surrogate
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Length 0 marks a byte that cannot start a character, such as a continuation byte.
    const size_t length = lead < 0x80         ? 1
                          : (lead >> 5) == 6  ? 2
                          : (lead >> 4) == 14 ? 3
                          : (lead >> 3) == 30 ? 4
                                              : 0;
    // Checked before the loop below, which reads length - 1 bytes past the lead.
    if (length == 0 || i + length > text.size()) refuse();
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) refuse();
      c = c << 6 | (next & 0x3F);
    }
    i += length;
    // A high and a low surrogate side by side would read back as one pair.
    if (c < kLeast[length] || c > 0x10FFFF || (after_high && IsLow(c))) refuse();
    after_high = IsHigh(c);
    if (c >= 0x10000) {
      // U+1F600 leaves 0xF600 after the subtraction: the upper bits, 0x3D, give D83D and the lower
      // ten, 0x200, give DE00.
      AppendUnit(out, 0xD800 + ((c - 0x10000) >> 10), order);
      AppendUnit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), order);
    } else {
      AppendUnit(out, c, order);
    }
  }
  return out;
}

}  // namespace zelvo::utf16
