#include "cli/show.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>
#include <optional>
#include <vector>

#include "cli/day_save.h"
#include "cli/iso_date.h"
#include "core/cell_value.h"
#include "core/span.h"
#include "core/windowless_form1.h"
#include "platform/profile_ini_file.h"

namespace zelvo::cli {
namespace {

struct ShownMonth {
  std::string label;  // the grid's, e.g. "12月"
  int year = 0;
  int month = 0;
  std::vector<int64_t> minutes;  // of days 1, 2, … up to the last shown
};

struct ShownDiary {
  std::vector<ShownMonth> months;  // the current month first, as the window lists them
  TDate first;                     // the range
  TDate last;
  int64_t total = 0;
  int forecast_days = 0;
  int64_t forecast = 0;
};

// Runs the window's start-up without a window and reads what its controls then show.
ShownDiary Load(const CliServices& services, const std::string& diary) {
  // One reading of the date serves the form and the labels alike, even at midnight.
  const FixedClock today(services.Today.Today());
  ProfileIniFileOpener opener(services.Files);
  WindowlessForm1 form(TForm1Services{today, services.DateFormats, diary, opener,
                                      [&](const std::string& note) { Tell(services, {note}); }});
  form.Logic.FormCreate();

  const Span span = DeriveSpan(today.Today());
  const MemStringGrid* grids[] = {nullptr, &form.gd1, &form.gd2, &form.gd3};
  ShownDiary shown;
  for (int i = 1; i <= 3; ++i) {
    ShownMonth month{grids[i]->Cell(0, 0), span.Years[i], span.Months[i], {}};
    for (int d = 1; d <= span.Days[i]; ++d)
      month.minutes.push_back(CellInteger(grids[i]->Cell(d, 1)));
    shown.months.push_back(std::move(month));
  }
  // The range is where the window numbers the days in its "選択" row, oldest first.
  std::optional<TDate> first;
  for (int i = 3; i >= 1; --i) {
    for (int d = 1; d <= span.Days[i]; ++d) {
      if (grids[i]->Cell(d, 2).empty()) continue;
      const TDate date{span.Years[i], span.Months[i], d};
      if (!first) first = date;
      shown.last = date;
    }
  }
  shown.first = first.value_or(TDate{});
  shown.total = CellInteger(form.Label2.Caption());
  shown.forecast_days = form.SpinEdit2.Value();
  shown.forecast = CellInteger(form.Label3.Caption());
  return shown;
}

std::string MonthText(int year, int month) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d", year, month);
  return text;
}

void PrintText(const ShownDiary& shown, std::ostream& out) {
  for (const ShownMonth& month : shown.months) {
    out << month.label << " (" << MonthText(month.year, month.month) << ")\n";
    for (size_t d = 1; d <= month.minutes.size(); ++d) {
      char line[48];
      std::snprintf(line, sizeof line, "%4zu %8lld\n", d,
                    static_cast<long long>(month.minutes[d - 1]));
      out << line;
    }
  }
  out << "Range " << IsoText(shown.first) << " to " << IsoText(shown.last) << ": " << shown.total
      << " minutes\n"
      << "Forecast over " << shown.forecast_days << " days: " << shown.forecast << " minutes\n";
}

void PrintJson(const ShownDiary& shown, std::ostream& out) {
  QJsonArray months;
  for (const ShownMonth& month : shown.months) {
    QJsonArray days;
    for (size_t d = 1; d <= month.minutes.size(); ++d) {
      days.append(QJsonObject{{"day", static_cast<int>(d)},
                              {"minutes", static_cast<qint64>(month.minutes[d - 1])}});
    }
    months.append(QJsonObject{{"label", QString::fromStdString(month.label)},
                              {"year", month.year},
                              {"month", month.month},
                              {"days", days}});
  }
  const QJsonObject range{{"first", QString::fromStdString(IsoText(shown.first))},
                          {"last", QString::fromStdString(IsoText(shown.last))},
                          {"total", static_cast<qint64>(shown.total)}};
  const QJsonObject forecast{{"days", shown.forecast_days},
                             {"minutes", static_cast<qint64>(shown.forecast)}};
  const QJsonObject document{{"months", months}, {"range", range}, {"forecast", forecast}};
  out << QJsonDocument(document).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace

Show::Show() {
  name = "show";
  description = "Shows the three months, the range total and the forecast, as the window does.";
  options = {{"json", "Prints it as one JSON object."}};
}

void Show::Run(const CommandArguments& arguments, const CliServices& services) const {
  const ShownDiary shown = Load(services, arguments.diary);
  if (arguments.IsSet("json")) {
    PrintJson(shown, services.Out);
  } else {
    PrintText(shown, services.Out);
  }
}

}  // namespace zelvo::cli
