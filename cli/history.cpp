/*
 * Sums up the diary by month and prints the result as a table or as one JSON object. Run reads all
 * the days, has SummariesOf group them, and gives the same summaries to either printer. Both
 * printers treat a month without calls apart, since it has no busiest day to name.
 */
#include "cli/history.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>

#include "cli/all_days.h"
#include "cli/cli_text.h"
#include "cli/iso_date.h"
#include "cli/missing_diary.h"
#include "cli/terminal_columns.h"

namespace zelvo::cli {
namespace {

// A table of the months, oldest first: each month's total, its days with calls, and its
// busiest day with that day's minutes.
void PrintText(const std::vector<MonthSummary>& months, std::ostream& out) {
  // The widths 8, 10 and 17 are repeated for the rows below and must change together with them.
  // The last column is not padded, as nothing follows it.
  out << LeftAligned(Fill(CliText::tr("Month")), 8)
      << RightAligned(Fill(CliText::tr("Minutes")), 10)
      << RightAligned(Fill(CliText::tr("Days with calls")), 17) << "  "
      << Fill(CliText::tr("Busiest day")) << "\n";
  for (const MonthSummary& month : months) {
    out << LeftAligned(MonthText(month.Year, month.Month), 8)
        << RightAligned(std::to_string(month.Total), 10)
        << RightAligned(std::to_string(month.DaysWithCalls), 17);
    // Busiest is read only when the month has a day with calls; otherwise the line ends after the
    // 0.
    if (month.DaysWithCalls > 0) {
      out << "  " << IsoText(month.Busiest.date) << " (" << month.Busiest.minutes << ")";
    }
    out << "\n";
  }
}

void PrintJson(const std::vector<MonthSummary>& months, std::ostream& out) {
  QJsonArray array;
  for (const MonthSummary& month : months) {
    // A default QJsonValue is null, so a month without calls still has the "busiest" key, and a
    // reader of the JSON can count on finding it.
    const QJsonValue busiest =
        month.DaysWithCalls == 0
            ? QJsonValue()
            : QJsonValue(QJsonObject{{"date", QString::fromStdString(IsoText(month.Busiest.date))},
                                     {"minutes", month.Busiest.minutes}});
    // The total is cast because int64_t and Qt's qint64 can be different types of the same size,
    // which would leave the choice of QJsonValue's constructor ambiguous.
    array.append(QJsonObject{{"month", QString::fromStdString(MonthText(month.Year, month.Month))},
                             {"total", static_cast<qint64>(month.Total)},
                             {"days_with_calls", month.DaysWithCalls},
                             {"busiest", busiest}});
  }
  out << QJsonDocument(QJsonObject{{"months", array}})
             .toJson(QJsonDocument::Indented)
             .toStdString();
}

}  // namespace

History::History() {
  name = "history";
  description =
      CliText::tr("Lists every month the diary knows: total, days with calls, busiest day.");
  options = {{"json", CliText::tr("Prints it as one JSON object.")}};
}

void History::Run(const CommandArguments& arguments, const CliServices& services) const {
  SayIfMissing(services, arguments);
  const std::vector<MonthSummary> months = SummariesOf(ReadAllDays(services, arguments.diary));
  if (arguments.IsSet("json")) {
    PrintJson(months, services.Out);
  } else {
    PrintText(months, services.Out);
  }
}

}  // namespace zelvo::cli
