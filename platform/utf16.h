#pragma once

#include <optional>
#include <string>
#include <string_view>

// Windows keeps a profile file that starts with a UTF-16 byte-order mark in UTF-16, in
// the mark's byte order. These convert such text to UTF-8 for parsing and back,
// losslessly: unpaired surrogates travel as their three-byte forms (WTF-8), so every
// untouched code unit of the file comes back as it was.
namespace zelvo::utf16 {

enum class ByteOrder { kLittle, kBig };

// The byte order a leading UTF-16 byte-order mark gives; nullopt for none, and for a
// UTF-32 mark, which begins as the little-endian one does.
std::optional<ByteOrder> MarkOf(std::string_view bytes);
// A file in UTF-32, which no profile-file service reads or writes.
bool HasUtf32Mark(std::string_view bytes);

// The code units of bytes as WTF-8; an odd last byte is left out (see OddTail).
std::string ToWtf8(std::string_view bytes, ByteOrder order);
std::string_view OddTail(std::string_view bytes);

// Throws std::invalid_argument for text that is not WTF-8 as ToWtf8 writes it: a byte
// that is no UTF-8, a longer form than needed, a code point past U+10FFFF, or a high and
// a low surrogate written apart. Each would read back as other text.
std::string FromWtf8(std::string_view text, ByteOrder order);

}  // namespace zelvo::utf16
