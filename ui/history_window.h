#pragma once

#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/date.h"
#include "core/diary_days.h"
#include "core/ini_file.h"
#include "core/plan.h"
#include "core/section_format_choice.h"
#include "ui/bar_chart.h"
#include "ui/history_sources.h"

namespace zelvo::ui {

// The history window: every month the diary knows as a bar chart of month totals, the
// picked month's days as a bar chart below with its figures, and the calling plan's
// cycle, which can be set or cleared here. It reads the diary only when shown.
class HistoryWindow final : public QWidget {
 public:
  HistoryWindow(QWidget* owner, HistorySources sources);

  // Reads the diary afresh and shows it, the newest month picked; an unreadable diary
  // shows its error in the error box.
  void ShowAndRead();

  // Called after the plan was changed here, with the plan the diary now holds.
  std::function<void(const std::optional<Plan>&)> PlanChanged;

  BarChart Months;
  QLabel MonthFigures;
  BarChart Days;
  QLabel CycleFigures;
  QSpinBox Allowance;
  QSpinBox CycleStart;
  QPushButton SetPlan;
  QPushButton ClearPlan;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void LayOut();
  void Read();
  void ShowMonth(int index);
  void ShowCycle();
  void ChangePlan(const std::function<void(IniFile&)>& edit);

  HistorySources sources_;
  std::vector<DiaryDay> days_;
  std::vector<MonthSummary> months_;
  std::optional<Plan> plan_;
  std::optional<zelvo::CycleFigures> cycle_;
};

}  // namespace zelvo::ui
