#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zelvo {

// What a spin field takes from text entered into it, whether typed key by key, committed
// by an input method or pasted, as UTF-8. Digits, "+", "-" and the decimal separator are
// taken as they are. Full-width digits and "＋" are taken as their ASCII forms, and "ー",
// "−" and "－" as "-": with an input method on, that is what the number keys type, and
// in kana mode the minus key types "ー". Control characters other than Enter, DEL
// included, are control keys: they pass, but insert nothing. Blanks (space, tab and the
// ideographic space) around the rest are dropped, as text copied from elsewhere often
// carries them; a blank inside it, or blanks alone, such as a typed space, refuse the
// entry. Any other character refuses the whole entry, and so does text that is no UTF-8.
std::optional<std::string> SpinEntry(std::string_view entered, std::string_view decimal_separator);

}  // namespace zelvo
