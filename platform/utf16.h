#pragma once

#include <string>
#include <string_view>

// Windows keeps a profile file that starts with the UTF-16LE byte-order mark in UTF-16LE.
// These convert such text to UTF-8 for parsing and back, losslessly: unpaired
// surrogates travel as their three-byte forms (WTF-8), so every untouched code unit of
// the file comes back as it was.
namespace zelvo::utf16 {

bool HasLittleEndianMark(std::string_view bytes);

// The code units of bytes as WTF-8; an odd last byte is left out (see OddTail).
std::string LittleEndianToWtf8(std::string_view bytes);
std::string_view OddTail(std::string_view bytes);

// Throws std::invalid_argument for text that is not WTF-8.
std::string Wtf8ToLittleEndian(std::string_view text);

}  // namespace zelvo::utf16
