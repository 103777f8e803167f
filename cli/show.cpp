/*
 * Prints the diary's months with a range total and a forecast, as text or JSON. Normally Load
 * drives a WindowlessForm1: it starts the form, makes the choices in it and reads grids, labels
 * and spin box back into a ShownDiary, so the totals are the form's own. With --month the form is
 * left out, and MonthOfDiary adds up one month from ReadAllDays. Both ways fill ShownMonth, which
 * MonthCalendar or JsonOf turns into output. Options are checked before the diary is read.
 */
#include "cli/show.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include <vector>

#include "cli/all_days.h"
#include "cli/arguments.h"
#include "cli/cli_text.h"
#include "cli/day_save.h"
#include "cli/iso_date.h"
#include "cli/missing_diary.h"
#include "cli/month_calendar.h"
#include "cli/plan_text.h"
#include "cli/read_once.h"
#include "cli/usage_error.h"
#include "core/cell_value.h"
#include "core/form1_layout.h"
#include "core/span.h"
#include "core/windowless_form1.h"
#include "platform/profile_ini_file.h"

namespace zelvo::cli {
namespace {

// What the user picks in the window before reading its figures.
struct Choices {
  std::optional<TDate> first;  // the range, both or neither
  std::optional<TDate> last;
  std::optional<int> days;  // to forecast over
};

// What the printing functions need, copied out of the form, which is gone once Load returns.
struct ShownDiary {
  std::vector<ShownMonth> months;  // the current month first, as the window lists them
  TDate first;                     // the range
  TDate last;
  int64_t total = 0;
  int forecast_days = 0;
  int64_t forecast = 0;
  std::optional<CycleFigures> plan;  // with a calling plan in the diary
};

Choices ChoicesOf(const CommandArguments& arguments, const TDate& today) {
  Choices choices;
  if (arguments.IsSet("range")) {
    const QStringList range = arguments.Values("range");
    choices.first = ShownDayArgument(range[0], today);
    choices.last = ShownDayArgument(range[1], today);
    // Equal days pass and make a range of one day.
    if (*choices.first > *choices.last) {
      throw UsageError(Fill(CliText::tr("the range's first day, %1, is after its last, %2"),
                            {IsoText(*choices.first), IsoText(*choices.last)}));
    }
  }
  if (arguments.IsSet("days")) {
    const std::string text = Bytes(arguments.Value("days"));
    const SpinRules& rules = kSpinEdit2Rules;
    // Two digits at most, so std::stoi cannot overflow; "05" is read as 5, while "005" is refused
    // for its length.
    const bool digits = !text.empty() && text.size() <= 2 &&
                        text.find_first_not_of("0123456789") == std::string::npos;
    if (!digits || std::stoi(text) < rules.MinValue || std::stoi(text) > rules.MaxValue) {
      throw UsageError(
          Fill(CliText::tr("--days is a whole number from %1 to %2, not '%3'"),
               {std::to_string(rules.MinValue), std::to_string(rules.MaxValue), text}));
    }
    choices.days = std::stoi(text);
  }
  return choices;
}

// Clicks the day as the user does, in the row given: 1 ends the range there, 2 starts it.
void Click(WindowlessForm1& form, const Span& span, const TDate& day, int row) {
  // The null at index 0 lets the grids count from 1, as the loops over Span do.
  MemStringGrid* grids[] = {nullptr, &form.gd1, &form.gd2, &form.gd3};
  for (int i = 1; i <= 3; ++i) {
    // The day is also the column, as column 0 holds the label. A day outside the three months
    // selects nothing.
    if (span.Years[i] == day.Year && span.Months[i] == day.Month) grids[i]->Select(day.Day, row);
  }
}

// Runs the window's start-up without a window, makes the user's choices in it as the
// user would, and reads what its controls then show.
ShownDiary Load(const CliServices& services, const std::string& diary, const Choices& choices) {
  // One reading of the date serves the form and the labels alike, even at midnight.
  const FixedClock today(services.Today.Today());
  // The opener keeps a reference to this file, and the form is given the opener, so they are
  // declared in this order and destroyed in the reverse one.
  ProfileIniFile file(services.Files, diary);
  ReadOnceOpener opener(file);
  WindowlessForm1 form(TForm1Services{today, services.DateFormats, diary, opener,
                                      [&](const std::string& note) { Tell(services, {note}); }});
  form.Logic.FormCreate();
  const Span span = DeriveSpan(today.Today());
  if (choices.first) {
    // ChoicesOf sets both days or neither, so last needs no test of its own. For 5 to 9 March this
    // clicks row 1 on the 9th, then row 2 on the 5th.
    Click(form, span, *choices.last, 1);
    Click(form, span, *choices.first, 2);
  }
  // Without --days the spin box keeps the value it has after start-up.
  if (choices.days) form.SpinEdit2.SetValue(*choices.days);

  const MemStringGrid* grids[] = {nullptr, &form.gd1, &form.gd2, &form.gd3};
  ShownDiary shown;
  for (int i = 1; i <= 3; ++i) {
    ShownMonth month{grids[i]->Cell(0, 0), span.Years[i], span.Months[i], {}, 0};
    // Row 1 of column d holds day d's minutes. The month's total is added up here, from the same
    // cells that are printed.
    for (int d = 1; d <= span.Days[i]; ++d) {
      month.minutes.push_back(CellInteger(grids[i]->Cell(d, 1)));
      month.total += month.minutes.back();
    }
    shown.months.push_back(std::move(month));
  }
  // The range is where the window numbers the days in its "選択" row, oldest first.
  std::optional<TDate> first;
  // Going from 3 down to 1 visits the oldest month first, so first keeps the earliest numbered day
  // and shown.last is overwritten until the latest. With 30 March to 2 April numbered, they end as
  // just those two days.
  for (int i = 3; i >= 1; --i) {
    for (int d = 1; d <= span.Days[i]; ++d) {
      if (grids[i]->Cell(d, 2).empty()) continue;
      const TDate date{span.Years[i], span.Months[i], d};
      if (!first) first = date;
      shown.last = date;
    }
  }
  shown.first = first.value_or(TDate{});
  // Totals are read back from the labels, not worked out again, so they cannot differ from the
  // form's.
  shown.total = CellInteger(form.Label2.Caption());
  // Taken from the spin box because choices.days is empty without --days.
  shown.forecast_days = form.SpinEdit2.Value();
  shown.forecast = CellInteger(form.Label3.Caption());
  // The cycle lies within the months the form has just read, as the window counts it.
  shown.plan = form.Logic.CycleNow();
  return shown;
}

// One month of all the diary holds, its history's too, up to today.
ShownMonth MonthOfDiary(const CliServices& services, const std::string& diary, int year,
                        int month) {
  const TDate today = services.Today.Today();
  const bool current = year == today.Year && month == today.Month;
  // The current month stops at today: on 10 May, May has 10 days here, while April has 30.
  const int days =
      current ? today.Day : MonthLength(static_cast<uint16_t>(month), static_cast<uint16_t>(year));
  ShownMonth shown{std::to_string(month) + "月", year, month,
                   MinutesOfDays(ReadAllDays(services, diary), year, month), 0};
  // Days past the last one shown are cut off and absent ones become 0 before the sum, so the total
  // covers just the days printed.
  shown.minutes.resize(days);
  for (const int64_t minutes : shown.minutes) shown.total += minutes;
  return shown;
}

QJsonObject JsonOf(const ShownMonth& month) {
  QJsonArray days;
  for (size_t d = 1; d <= month.minutes.size(); ++d) {
    // The casts choose among QJsonValue's constructors: where int64_t is long, a type distinct
    // from qint64, the bare value would be ambiguous.
    days.append(QJsonObject{{"day", static_cast<int>(d)},
                            {"minutes", static_cast<qint64>(month.minutes[d - 1])}});
  }
  return QJsonObject{{"label", QString::fromStdString(month.label)},
                     {"year", month.year},
                     {"month", month.month},
                     {"days", days},
                     {"total", static_cast<qint64>(month.total)}};
}

QJsonValue JsonOf(const std::optional<CycleFigures>& plan) {
  // A default QJsonValue is null, so the document has its "plan" key even without a plan.
  if (!plan) return QJsonValue();
  return QJsonObject{{"first", QString::fromStdString(IsoText(plan->Cycle.First))},
                     {"last", QString::fromStdString(IsoText(plan->Cycle.Last))},
                     {"days", plan->Cycle.Days},
                     {"days_gone", plan->DaysGone},
                     {"allowance", plan->Allowance},
                     {"used", static_cast<qint64>(plan->Used)},
                     {"left", static_cast<qint64>(plan->Left)},
                     {"pace", static_cast<qint64>(plan->Pace)},
                     {"ahead_of_pace", plan->AheadOfPace},
                     {"over", plan->Over}};
}

void PrintText(const ShownDiary& shown, int first_day_of_week, std::ostream& out) {
  for (const ShownMonth& month : shown.months) {
    // The calendar ends its own last line, so this newline leaves a blank line after each month.
    out << MonthCalendar(month, first_day_of_week) << "\n";
  }
  out << Fill(CliText::tr("Range %1 to %2: %3 minutes"),
              {IsoText(shown.first), IsoText(shown.last), std::to_string(shown.total)})
      << "\n"
      << Fill(CliText::tr("Forecast over %1 days: %2 minutes"),
              {std::to_string(shown.forecast_days), std::to_string(shown.forecast)})
      << "\n";
  // PlanText would say that there is no plan; show leaves the lines out instead.
  if (shown.plan) out << PlanText(shown.plan);
}

void PrintJson(const ShownDiary& shown, std::ostream& out) {
  QJsonArray months;
  for (const ShownMonth& month : shown.months) months.append(JsonOf(month));
  const QJsonObject range{{"first", QString::fromStdString(IsoText(shown.first))},
                          {"last", QString::fromStdString(IsoText(shown.last))},
                          {"total", static_cast<qint64>(shown.total)}};
  const QJsonObject forecast{{"days", shown.forecast_days},
                             {"minutes", static_cast<qint64>(shown.forecast)}};
  // QJsonObject keeps its keys sorted, so they are printed as forecast, months, plan, range,
  // whatever the order here.
  const QJsonObject document{
      {"months", months}, {"range", range}, {"forecast", forecast}, {"plan", JsonOf(shown.plan)}};
  out << QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace

Show::Show() {
  name = "show";
  description =
      CliText::tr("Shows the three months, the range total and the forecast, as the window does.");
  options = {
      {"json", CliText::tr("Prints it as one JSON object.")},
      {"range",
       CliText::tr("Totals the days FIRST to LAST, as selecting them in the window does; "
                   "by default the 31 days ending today."),
       "FIRST LAST"},
      {"days", CliText::tr("Forecasts over N days, 1 to 99; by default 31."), "N"},
      {"month",
       CliText::tr("Shows that month instead, any month the diary knows, its history's too."),
       "YYYY-MM"},
  };
  // ChoicesOf reads this option as two values, range[0] and range[1].
  pairedOptions = {"range"};
}

void Show::Run(const CommandArguments& arguments, const CliServices& services) const {
  if (arguments.IsSet("month")) {
    if (arguments.IsSet("range") || arguments.IsSet("days")) {
      throw UsageError(Fill(CliText::tr("--month shows one month, without --range or --days")));
    }
    const auto [year, month] = MonthArgument(arguments.Value("month"), services.Today.Today());
    SayIfMissing(services, arguments);
    const ShownMonth shown = MonthOfDiary(services, arguments.diary, year, month);
    if (arguments.IsSet("json")) {
      // One month goes under "month" as an object, unlike the "months" array of the full document.
      services.Out << QJsonDocument(QJsonObject{{"month", JsonOf(shown)}})
                          .toJson(QJsonDocument::Indented)
                          .toStdString();
    } else {
      services.Out << MonthCalendar(shown, services.FirstDayOfWeek);
    }
    return;
  }
  // Parsed before the notice about a missing diary, so that a usage error comes without it.
  const Choices choices = ChoicesOf(arguments, services.Today.Today());
  SayIfMissing(services, arguments);
  const ShownDiary shown = Load(services, arguments.diary, choices);
  if (arguments.IsSet("json")) {
    PrintJson(shown, services.Out);
  } else {
    PrintText(shown, services.FirstDayOfWeek, services.Out);
  }
}

}  // namespace zelvo::cli
