/*
 * Shows the diary's months, one picked month's days and the calling plan, all drawn from one
 * reading of the diary. Read() loads the days, the plan and the cycle into members, then fills the
 * plan's part and the month chart; a pick there runs ShowMonth(), which redraws the lower chart
 * from those members without opening the diary again. A plan change is written to the diary first
 * and then read back, so the window shows what was stored.
 */
#include "ui/history_window.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <exception>

#include "ui/bar_chart_accessible.h"
#include "ui/error_box.h"
#include "ui/window_font.h"

namespace zelvo::ui {
namespace {

QString Text(const char* utf8) { return QString::fromUtf8(utf8); }
QString Number(qint64 value) { return QString::number(value); }

// Room for a month's label and a 5-digit total over its bar.
int MonthSlot(const QFontMetrics& metrics) {
  return std::max(metrics.horizontalAdvance(Text("12月")), metrics.horizontalAdvance("-99999")) + 8;
}

QString DayText(const TDate& day) { return Number(day.Month) + "/" + Number(day.Day); }

// A month named whole, such as "2026年12月".
QString MonthName(const MonthSummary& month) {
  return Number(month.Year) + Text("年") + Number(month.Month) + Text("月");
}

}  // namespace

// The widgets are members as well as children of the window: they are destroyed before the QWidget
// base and leave its child list then, so Qt does not delete them a second time.
HistoryWindow::HistoryWindow(QWidget* owner, HistorySources sources)
    : QWidget(owner, Qt::Window),
      Months(this, MonthSlot(QFontMetrics(WindowFont())), true),
      MonthFigures(this),
      Days(this, 0, false),
      CycleFigures(this),
      Allowance(this),
      CycleStart(this),
      SetPlan(this),
      ClearPlan(this),
      sources_(std::move(sources)) {
  InstallBarChartAccessibility();
  LayOut();
  Months.OnPicked = [this](int index) { ShowMonth(index); };
  connect(&SetPlan, &QPushButton::clicked, this, [this] {
    const Plan plan{Allowance.value(), CycleStart.value()};
    ChangePlan([plan](IniFile& diary) { WritePlan(diary, plan); });
  });
  // The qualified name is needed: inside the class, ClearPlan is the button, which hides the
  // function.
  connect(&ClearPlan, &QPushButton::clicked, this,
          [this] { ChangePlan([](IniFile& diary) { zelvo::ClearPlan(diary); }); });
}

void HistoryWindow::LayOut() {
  setWindowTitle(Text("ゼルヴィのお電話時間ダイアリー 履歴"));
  setFont(WindowFont());
  resize(640, 500);
  Months.setObjectName("Months");
  Months.setAccessibleName(Text("月ごとの総合時間"));
  Months.LabelHeader = Text("月");
  Months.ValueHeader = Text("総合時間（分）");
  Months.ValueUnit = Text("分");
  Months.setMinimumHeight(160);
  Days.setObjectName("Days");
  Days.LabelHeader = Text("日");
  Days.ValueHeader = Text("時間（分）");
  Days.ValueUnit = Text("分");
  Days.setMinimumHeight(160);
  MonthFigures.setObjectName("MonthFigures");
  CycleFigures.setObjectName("CycleFigures");
  CycleFigures.setWordWrap(true);
  Allowance.setObjectName("Allowance");
  // The range comes before the value: a spin box starts with 0 to 99 and would cut 1000 down to
  // 99.
  Allowance.setRange(1, 999999999);
  Allowance.setValue(1000);
  CycleStart.setObjectName("CycleStart");
  CycleStart.setRange(1, 31);
  SetPlan.setObjectName("SetPlan");
  SetPlan.setText(Text("プランを設定"));
  ClearPlan.setObjectName("ClearPlan");
  ClearPlan.setText(Text("プランを解除"));

  auto* allowance_label = new QLabel(Text("１サイクルの時間（分）"), this);
  allowance_label->setBuddy(&Allowance);
  auto* start_label = new QLabel(Text("サイクルの開始日"), this);
  start_label->setBuddy(&CycleStart);
  auto* plan_row = new QHBoxLayout;
  plan_row->addWidget(allowance_label);
  plan_row->addWidget(&Allowance);
  plan_row->addWidget(start_label);
  plan_row->addWidget(&CycleStart);
  plan_row->addStretch();
  plan_row->addWidget(&SetPlan);
  plan_row->addWidget(&ClearPlan);

  auto* column = new QVBoxLayout(this);
  column->addWidget(&Months, 1);
  column->addWidget(&MonthFigures);
  column->addWidget(&Days, 1);
  column->addWidget(&CycleFigures);
  column->addLayout(plan_row);
  // Each call puts its second widget right after its first, so the calls run in the order of the
  // chain.
  setTabOrder(&Months, &Allowance);
  setTabOrder(&Allowance, &CycleStart);
  setTabOrder(&CycleStart, &SetPlan);
  setTabOrder(&SetPlan, &ClearPlan);
}

// Also runs for a window already open, which is then brought forward and refreshed. Showing comes
// before reading, so an error box has a visible window behind it.
void HistoryWindow::ShowAndRead() {
  show();
  raise();
  activateWindow();
  Months.setFocus(Qt::ActiveWindowFocusReason);
  Read();
}

void HistoryWindow::Read() {
  // Taken once, so that the formats, days, months and cycle agree even if midnight passes during
  // the reading.
  const TDate today = sources_.Today.Today();
  try {
    const std::unique_ptr<IniFile> diary = sources_.Diary.Open(sources_.DiaryPath);
    const SectionFormatChoice formats =
        ChooseSectionFormat(sources_.DateFormats, diary->SectionNames(), today);
    days_ = ReadDiaryDays(*diary, formats, today).days;
    plan_ = ReadPlan(*diary);
    cycle_ = DiaryCycleFigures(*diary, formats.Format, today);
  } catch (const std::exception& error) {
    // The failure may come after some members were already replaced; clearing all three keeps old
    // and new data from mixing. The code below then runs with no days and no plan.
    days_.clear();
    plan_.reset();
    cycle_.reset();
    ShowErrorBox(this, error.what());
  }
  months_ = EveryMonthThrough(SummariesOf(days_), today);
  std::vector<ChartBar> bars;
  std::vector<QString> spoken;
  // A bar, its spoken name and its month share one index, the one ShowMonth() uses to find the
  // month again.
  for (const MonthSummary& month : months_) {
    bars.push_back({Number(month.Month) + Text("月"), Number(month.Year), month.Total});
    spoken.push_back(MonthName(month));
  }
  // By now days_, months_ and cycle_ are all new, as ShowMonth() needs them when the chart reports
  // a pick.
  ShowCycle();
  Months.SetBars(std::move(bars), std::move(spoken));
}

// The index must be a position in months_; it is used unchecked.
void HistoryWindow::ShowMonth(int index) {
  const MonthSummary& month = months_[index];
  QString figures = MonthName(month) + Text("　総合時間（分）：") + Number(month.Total) +
                    Text("　通話した日：") + Number(month.DaysWithCalls) + Text("日");
  if (month.DaysWithCalls > 0) {
    figures += Text("　一番多い日：") + Number(month.Busiest.date.Day) + Text("日（") +
               Number(month.Busiest.minutes) + Text("分）");
  }
  MonthFigures.setText(figures);

  const std::vector<int64_t> minutes = MinutesOfDays(days_, month.Year, month.Month);
  std::vector<ChartBar> bars;
  std::vector<QString> spoken;
  for (size_t d = 1; d <= minutes.size(); ++d) {
    bars.push_back({Number(static_cast<qint64>(d)), {}, minutes[d - 1]});
    spoken.push_back(Number(month.Month) + Text("月") + Number(static_cast<qint64>(d)) +
                     Text("日"));
  }
  Days.setAccessibleName(MonthName(month) + Text("の日ごとの時間"));
  std::optional<ChartLine> line;
  if (cycle_) {
    // A day's share of the allowance, across the cycle's days in this month.
    const TDate first{month.Year, month.Month, 1};
    const TDate last{month.Year, month.Month, static_cast<int>(minutes.size())};
    // The overlap of month and cycle. For a cycle from 12/17 to 1/16, a December of 31 bars gets
    // the line from index 16 to 30, and January from 0 to 15; in November the start falls after
    // the end, so there is no line.
    const TDate& from = std::max(first, cycle_->Cycle.First);
    const TDate& to = std::min(last, cycle_->Cycle.Last);
    if (from <= to) {
      // Adding half the days rounds to the nearest minute: 2000 over 30 days gives 2015 / 30 = 67,
      // where plain division gives 66.
      line = ChartLine{(cycle_->Allowance + cycle_->Cycle.Days / 2) / cycle_->Cycle.Days,
                       from.Day - 1, to.Day - 1};
    }
  }
  Days.SetBars(std::move(bars), std::move(spoken));
  // Passed on even when empty, so that a month outside the cycle does not keep the line of the one
  // picked before.
  Days.SetLine(line);
}

void HistoryWindow::ShowCycle() {
  ClearPlan.setEnabled(plan_.has_value());
  // Without a plan the fields keep what they hold, at first 1000 minutes and day 1, ready to be
  // set.
  if (plan_) {
    Allowance.setValue(plan_->Allowance);
    CycleStart.setValue(plan_->CycleStart);
  }
  if (!cycle_) {
    CycleFigures.setText(Text("プランはありません"));
    return;
  }
  const zelvo::CycleFigures& f = *cycle_;
  QString text = Text("今のサイクル ") + DayText(f.Cycle.First) + Text("～") +
                 DayText(f.Cycle.Last) + Text("（") + Number(f.Cycle.Days) + Text("日のうち") +
                 Number(f.DaysGone) + Text("日目）\n使った時間（分）：") + Number(f.Used) +
                 Text("　残り時間（分）：") + Number(f.Left) +
                 Text("　このペースでの総合時間（分）：") + Number(f.Pace);
  // At most one warning shows: an allowance already exceeded takes precedence over a pace that is
  // too fast.
  if (f.Over) {
    text += Text("　プランの時間を超えました");
  } else if (f.AheadOfPace) {
    text += Text("　ペースが早すぎます");
  }
  text += Text("\n赤い線は１日あたりのプランの時間です");
  CycleFigures.setText(text);
}

// If the write fails, the method ends after the error box: the charts and fields stay as they were
// and PlanChanged is not called.
void HistoryWindow::ChangePlan(const std::function<void(IniFile&)>& edit) {
  try {
    sources_.Diary.Open(sources_.DiaryPath)->Update(edit);
  } catch (const std::exception& error) {
    ShowErrorBox(this, error.what());
    return;
  }
  // Remembered before Read() replaces the bars and with them the pick, so the user stays on the
  // same month.
  const int picked = Months.Picked();
  Read();
  Months.Pick(picked);
  if (PlanChanged) PlanChanged(plan_);
}

void HistoryWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    // Closing only hides the window; its owner keeps the object and shows it again later.
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}

}  // namespace zelvo::ui
