#pragma once

#include <cstdint>
#include <string>

namespace zelvo {

// The integer of a grid cell's decimal text. The program writes every cell it reads
// back, so text that is no decimal integer is a fault and raises std::invalid_argument.
int64_t CellInteger(const std::string& text);

}  // namespace zelvo
