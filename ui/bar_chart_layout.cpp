/*
 * Turns bars, a size and a font's metrics into the rectangles of a chart. LayOutChart first
 * settles the slot width and which bars are shown, then a vertical scale from those bars and the
 * line, then the bars themselves. Texts claim their room afterwards through Place: each bar's
 * value and label from left to right, then the groups. A text that finds its room taken is
 * dropped, so this order decides which one stays.
 */
#include "ui/bar_chart_layout.h"

#include <algorithm>

namespace zelvo::ui {
namespace {

constexpr int kMargin = 4;
constexpr int kSpacing = 2;  // least room between two texts

// Widens only the sides: texts on one row need 2 free pixels between them, while touching rows may
// meet.
bool Clear(const QRect& rect, const std::vector<QRect>& taken) {
  return std::none_of(taken.begin(), taken.end(), [&](const QRect& other) {
    return rect.adjusted(-kSpacing, 0, kSpacing, 0).intersects(other);
  });
}

// Places a text of the given width centred in a slot, at top, if it fits in the chart
// and stays clear of what is taken.
void Place(std::vector<ChartText>& texts, std::vector<QRect>& taken, const QString& text,
           const QFontMetrics& metrics, const QRect& chart, int centre, int top, int width_limit) {
  if (text.isEmpty()) return;
  const int width = metrics.horizontalAdvance(text);
  const QRect rect(centre - width / 2, top, width, metrics.height());
  if (width > width_limit || !chart.contains(rect) || !Clear(rect, taken)) return;
  texts.push_back({rect, text});
  taken.push_back(rect);
}

}  // namespace

ChartLayout LayOutChart(const std::vector<ChartBar>& bars, const std::optional<ChartLine>& line,
                        const QFontMetrics& metrics, const QSize& size, int slot, int first_shown,
                        int picked) {
  ChartLayout layout;
  const QRect chart(QPoint(0, 0), size);
  const int count = static_cast<int>(bars.size());
  const int text = metrics.height();
  const int width = std::max(1, size.width() - 2 * kMargin);
  if (count == 0) return layout;
  // With 31 bars in a chart 308 wide, width is 300, the slot 300 / 31 = 9, and all 31 are shown; a
  // fixed slot of 40 shows 300 / 40 = 7.
  layout.slot = slot > 0 ? slot : std::max(1, width / count);
  layout.shown = std::min(count, std::max(1, width / layout.slot));
  first_shown = std::clamp(first_shown, 0, count - layout.shown);
  // Showing 7 bars from 0, a picked 9 moves the window to bars 3 to 9. A negative picked leaves it
  // alone; picked has to be below count, as the window is not clamped again.
  if (picked >= 0 && picked < first_shown) first_shown = picked;
  if (picked >= first_shown + layout.shown) first_shown = picked - layout.shown + 1;
  layout.first_shown = first_shown;

  // Both start at 0 so that the baseline is always inside the scale.
  qint64 high = 0, low = 0;
  for (int i = first_shown; i < first_shown + layout.shown; ++i) {
    high = std::max(high, bars[i].value);
    low = std::min(low, bars[i].value);
  }
  if (line) high = std::max(high, line->value);
  // Asks all bars, not just the shown ones, so that the labels keep their height while the window
  // moves.
  const bool groups =
      std::any_of(bars.begin(), bars.end(), [](const ChartBar& b) { return !b.group.isEmpty(); });
  // A value's text above a rising bar and below a hanging one; the labels under all.
  const int top = kSpacing + text + kSpacing;
  const int labels_top = size.height() - kSpacing - text * (groups ? 2 : 1);
  const int bottom = labels_top - kSpacing - (low < 0 ? text + kSpacing : 0);
  const int height = std::max(1, bottom - top);
  const double span = static_cast<double>(high - low);
  // With top 20, height 100 and values from 0 to 50, 25 lands at 20 + 50 = 70. A span of 0 means
  // that every shown bar is 0, and would divide by zero.
  const auto y_of = [&](qint64 value) {
    if (span == 0) return bottom;
    return top + static_cast<int>(static_cast<double>(high - value) * height / span + 0.5);
  };
  layout.baseline = y_of(0);

  const int left = kMargin + (width - layout.shown * layout.slot) / 2;
  const int gap = std::max(1, layout.slot / 5);
  std::vector<QRect> taken;
  for (int k = 0; k < layout.shown; ++k) {
    const qint64 value = bars[first_shown + k].value;
    const QRect slot_rect(left + k * layout.slot, 0, layout.slot, size.height());
    // A value too small for a pixel of its own still shows one.
    const int y = value > 0   ? std::min(y_of(value), layout.baseline - 1)
                  : value < 0 ? std::max(y_of(value), layout.baseline + 1)
                              : layout.baseline;
    // A QRect's corners are inclusive, hence the - 1: with the baseline at 120 and y at 70 the bar
    // fills rows 70 to 119, and row 120 stays free.
    QRect bar =
        value == 0
            ? QRect()
            : QRect(QPoint(slot_rect.left() + gap / 2, std::min(y, layout.baseline)),
                    QPoint(slot_rect.right() - (gap - gap / 2), std::max(y, layout.baseline) - 1));
    if (value < 0) bar.translate(0, 1);  // hangs from under the baseline
    layout.places.push_back(slot_rect);
    layout.bars.push_back(bar);
    if (!bar.isNull()) taken.push_back(bar);
  }
  for (int k = 0; k < layout.shown; ++k) {
    const ChartBar& bar = bars[first_shown + k];
    const QRect& slot_rect = layout.places[k];
    const int centre = slot_rect.center().x() + 1;
    if (bar.value != 0) {
      const QRect& drawn = layout.bars[k];
      const int value_top =
          bar.value > 0 ? drawn.top() - kSpacing - text : drawn.bottom() + 1 + kSpacing;
      Place(layout.values, taken, QString::number(bar.value), metrics, chart, centre, value_top,
            layout.slot);
    }
    Place(layout.labels, taken, bar.label, metrics, chart, centre, labels_top, layout.slot);
  }
  for (int k = 0; k < layout.shown; ++k) {
    const ChartBar& bar = bars[first_shown + k];
    // The first shown bar names its group even when the group began before the window.
    if (bar.group.isEmpty() || (k > 0 && bars[first_shown + k - 1].group == bar.group)) continue;
    // Half the width is added here and taken off again in Place, so the text starts at the slot's
    // left edge and may run on under the next bars.
    const int width_of = metrics.horizontalAdvance(bar.group);
    Place(layout.groups, taken, bar.group, metrics, chart, layout.places[k].left() + width_of / 2,
          labels_top + text, size.width());
  }
  if (line) {
    const int from = std::max(line->first, first_shown);
    const int to = std::min(line->last, first_shown + layout.shown - 1);
    if (from <= to) {
      const int y = y_of(line->value);
      layout.line = QLine(layout.places[from - first_shown].left(), y,
                          layout.places[to - first_shown].right(), y);
    }
  }
  return layout;
}

}  // namespace zelvo::ui
