/*
 * Prints the diary's days to stdout as CSV or as a JSON array. Run settles the format before it
 * touches the diary, reads all the days into one list and hands that to one of two printers, which
 * keep the list's order.
 */
#include "cli/export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <vector>

#include "cli/all_days.h"
#include "cli/cli_text.h"
#include "cli/command_line.h"
#include "cli/iso_date.h"
#include "cli/missing_diary.h"
#include "cli/usage_error.h"

namespace zelvo::cli {
namespace {

void PrintCsv(const std::vector<DiaryDay>& days, std::ostream& out) {
  out << "date,minutes\n";
  for (const DiaryDay& day : days) out << IsoText(day.date) << ',' << day.minutes << '\n';
}

void PrintJson(const std::vector<DiaryDay>& days, std::ostream& out) {
  QJsonArray array;
  for (const DiaryDay& day : days) {
    array.append(
        QJsonObject{{"date", QString::fromStdString(IsoText(day.date))}, {"minutes", day.minutes}});
  }
  // The indented form ends with a line break of its own, so none is added.
  out << QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace

Export::Export() {
  name = "export";
  description = CliText::tr("Prints every day the diary holds, as CSV or JSON.");
  options = {{"format", CliText::tr("csv (the default) or json."), "FORMAT"}};
}

void Export::Run(const CommandArguments& arguments, const CliServices& services) const {
  const QString format = arguments.IsSet("format") ? arguments.Value("format") : "csv";
  // Checked first, so a mistyped format is refused before anything is read or printed. The
  // comparison is exact: "CSV" is refused too.
  if (format != "csv" && format != "json") {
    throw UsageError(Fill(CliText::tr("--format is csv or json, not '%1'"), {Bytes(format)}));
  }
  SayIfMissing(services, arguments);
  const std::vector<DiaryDay> days = ReadAllDays(services, arguments.diary);
  if (format == "csv") {
    PrintCsv(days, services.Out);
  } else {
    PrintJson(days, services.Out);
  }
}

}  // namespace zelvo::cli
