#pragma once

#include <string>
#include <string_view>

// The diary's own sections, beside its months: the history, the settings and whatever
// the program keeps there later. Their names begin with "Zelvo ", which no month's
// section can be named (a short date pattern that would render it is refused), and
// their keys and values are plain ASCII that the profile layout reads as written, so
// that the Windows profile functions, which rewrite the whole file through the ANSI
// code page, keep them byte for byte. They are never read as months.
namespace zelvo {

inline constexpr std::string_view kOwnSectionPrefix = "Zelvo ";
inline constexpr char kSettingsSection[] = "Zelvo settings";

// Whether a section is one of the program's own; letter case does not count, as when
// the diary is read.
bool IsOwnSection(std::string_view name);

// Whether text may be a key or value of an own section: printable ASCII without "=",
// quotes, ";" or "[" in front, or blanks around it.
bool IsPlainText(std::string_view text);

}  // namespace zelvo
