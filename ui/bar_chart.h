#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "ui/bar_chart_layout.h"

namespace zelvo::ui {

// A bar chart drawn with QPainter (bar_chart_layout.h places its parts). A pickable
// chart takes the focus and picks a bar by mouse, wheel or keys (Left, Right, Home,
// End, Page Up, Page Down); it shows a window of the bars that fit, the newest on the
// right, which follows the picked bar. To a screen reader it is a table, a row a bar
// (bar_chart_accessible.h).
class BarChart final : public QWidget {
  Q_OBJECT

 public:
  // slot 0 shares the chart's width among all its bars.
  BarChart(QWidget* parent, int slot, bool pickable);

  // Shows these bars, the last one picked.
  void SetBars(std::vector<ChartBar> bars, std::vector<QString> spoken);
  void SetLine(std::optional<ChartLine> line);
  const std::vector<ChartBar>& Bars() const { return bars_; }
  // What a screen reader says for a bar's label, such as "2026年12月".
  const QString& Spoken(int index) const { return spoken_[index]; }
  int Picked() const { return picked_; }
  void Pick(int index);
  ChartLayout Layout() const;

  std::function<void(int)> OnPicked;
  // The table's column headers for a screen reader: the bar's label, its value.
  QString LabelHeader, ValueHeader, ValueUnit;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  void TellPicked();

  int slot_;
  bool pickable_;
  std::vector<ChartBar> bars_;
  std::vector<QString> spoken_;
  std::optional<ChartLine> line_;
  int picked_ = -1;
  // The first bar of the window shown: laying out moves it only as far as the picked bar
  // needs, so that the window does not jump about as the pick moves.
  mutable int first_shown_ = 0;
};

}  // namespace zelvo::ui
