#pragma once

#include <QFontMetrics>
#include <QLine>
#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace zelvo::ui {

// One bar of a chart: its label under it, the group it starts (a year under its first
// month), and its value.
struct ChartBar {
  QString label;
  QString group;
  qint64 value = 0;
};

// A level drawn as a line across a run of bars, such as a day's share of an allowance.
struct ChartLine {
  qint64 value = 0;
  int first = 0;  // bar indexes, both drawn across
  int last = 0;
};

struct ChartText {
  QRect rect;
  QString text;
};

// Where everything of a bar chart goes, in whole logical pixels, so that every edge
// falls on a device pixel at 1x and 2x alike. Values above 0 rise from the baseline,
// below 0 hang from it. A text is placed only where it fits whole, inside the chart,
// clear of every bar and of every other text; one that would not is left out.
struct ChartLayout {
  int first_shown = 0;  // the bars from first_shown on, as many as fit, are drawn
  int shown = 0;
  int slot = 0;  // width each bar takes, its gap included
  int baseline = 0;
  std::vector<QRect> bars;    // of the shown bars; empty for 0
  std::vector<QRect> places;  // of the shown bars, each its slot's full height
  std::vector<ChartText> values, labels, groups;
  std::optional<QLine> line;
};

// slot 0 shares the width among all bars; a fixed slot shows the bars that fit, the
// window of them moved just far enough from first_shown to hold the picked bar.
ChartLayout LayOutChart(const std::vector<ChartBar>& bars, const std::optional<ChartLine>& line,
                        const QFontMetrics& metrics, const QSize& size, int slot, int first_shown,
                        int picked);

}  // namespace zelvo::ui
