/*
 * Steps back from today's month one month at a time, then sums month lengths into grid offsets.
 */
#include "core/span.h"

namespace zelvo {

Span DeriveSpan(const TDate& today) {
  Span span;
  auto& [Years, Months, Days, Offsets] = span;
  Years[1] = static_cast<uint16_t>(today.Year);
  Months[1] = static_cast<uint16_t>(today.Month);
  Days[1] = static_cast<uint16_t>(today.Day);
  for (int k = 2; k <= 4; ++k) {
    if (Months[k - 1] == 1) {
      Months[k] = 12;
      Years[k] = Years[k - 1] - 1;
    } else {
      Months[k] = Months[k - 1] - 1;
      Years[k] = Years[k - 1];
    }
    // Month and year must be set first, since February's length depends on the year.
    Days[k] = MonthLength(Months[k], Years[k]);
  }
  // Offsets[3] stays 0. For 15 March 2023, Days[3] is 31 and Days[2] 28, so 1 March has index 1 +
  // 59 = 60.
  Offsets[2] = static_cast<int16_t>(Days[3]);
  Offsets[1] = static_cast<int16_t>(Days[3] + Days[2]);
  return span;
}

uint16_t MonthLength(uint16_t Month, uint16_t Year) {
  switch (Month) {
    case 2: {
      const bool leap = (Year % 4 == 0 && Year % 100 != 0) || Year % 400 == 0;
      return leap ? 29 : 28;
    }
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

}  // namespace zelvo
