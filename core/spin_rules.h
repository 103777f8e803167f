#pragma once

#include <string>

namespace zelvo {

// How a spin field turns its text into a value, shared by the in-memory and the real
// field so that both read alike.
struct SpinRules {
  int MinValue = 0;
  int MaxValue = 0;
  int UnparsedValue = 0;  // the value of text that is no decimal integer

  // The text as a decimal integer (optional sign, digits, within 32 bits), used as
  // typed even outside the range.
  int ValueOf(const std::string& text) const;
  int Clamp(int value) const;
};

}  // namespace zelvo
