#include "core/cell_value.h"
#include "core/form1.h"

namespace zelvo {

// A cycle lies within this month and the one before, which the grids show as they stand.
std::optional<CycleFigures> TForm1::CycleNow() const {
  if (!plan_) return std::nullopt;
  const TDate today{Years[1], Months[1], Days[1]};
  return FiguresOf(*plan_, today, [this](const TDate& day) -> int64_t {
    for (int i = 1; i <= 3; ++i) {
      if (day.Year == Years[i] && day.Month == Months[i] && day.Day <= Days[i]) {
        return CellInteger(MonthGrids[i]->Cell(day.Day, 1));
      }
    }
    return 0;
  });
}

}  // namespace zelvo
