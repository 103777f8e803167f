#pragma once

class QWidget;

namespace zelvo::ui {

class BarChart;

// Lets Qt read each bar chart to a screen reader as a table of two columns, a row a
// bar: the bar's label and its value. The picked bar's row is the selected one, and its
// first cell has the focus while the chart has it.
void InstallBarChartAccessibility();

// Tells a screen reader that the picked bar's row now has the focus; costs nothing while
// none listens.
void NotifyBarFocused(BarChart& chart, int index);
// Tells a screen reader that the chart's rows are new.
void NotifyChartReset(BarChart& chart);

}  // namespace zelvo::ui
