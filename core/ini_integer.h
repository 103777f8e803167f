#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zelvo {

// The integer of a profile-file value, as the INI accessor reads it: "0x" or "0X" in
// front of a longer text stands for "$"; then leading blanks, and either an optional
// sign and decimal digits or "$" and hexadecimal digits, filling the whole text and
// inside the 32-bit signed range. Anything else is nullopt.
std::optional<int32_t> ParseIniInteger(std::string_view text);

}  // namespace zelvo
