#include "cli/export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <optional>
#include <vector>

#include "cli/command_line.h"
#include "cli/iso_date.h"
#include "cli/usage_error.h"
#include "core/diary_names.h"
#include "core/span.h"
#include "platform/ini_integer.h"
#include "platform/profile_ini_file.h"

namespace zelvo::cli {
namespace {

struct StoredDay {
  TDate date;
  int32_t minutes = 0;
};

// Every day key of every month's section that holds an integer, read as the window reads
// a day. Sections that name no month are reported on err and passed over.
std::vector<StoredDay> StoredDays(const CliServices& services, const std::string& path) {
  ProfileIniFile diary(services.Files, path);
  const TDate today = services.Today.Today();
  std::vector<StoredDay> days;
  for (const std::string& section : diary.SectionNames()) {
    const std::optional<TDate> month = MonthOfSection(services.DateFormat, section, today);
    if (!month) {
      services.Err << kProgram << ": skipped [" << section << "]: no month's section in the "
                   << "short date format " << services.DateFormat.Pattern << "\n";
      continue;
    }
    const int length =
        MonthLength(static_cast<uint16_t>(month->Month), static_cast<uint16_t>(month->Year));
    for (int d = 1; d <= length; ++d) {
      const std::optional<std::string> text = diary.ReadString(section, KeyOf(d));
      const std::optional<int32_t> minutes = text ? ParseIniInteger(*text) : std::nullopt;
      if (minutes) days.push_back({TDate{month->Year, month->Month, d}, *minutes});
    }
  }
  std::sort(days.begin(), days.end(),
            [](const StoredDay& a, const StoredDay& b) { return a.date < b.date; });
  return days;
}

void PrintCsv(const std::vector<StoredDay>& days, std::ostream& out) {
  out << "date,minutes\n";
  for (const StoredDay& day : days) out << IsoText(day.date) << ',' << day.minutes << '\n';
}

void PrintJson(const std::vector<StoredDay>& days, std::ostream& out) {
  QJsonArray array;
  for (const StoredDay& day : days) {
    array.append(
        QJsonObject{{"date", QString::fromStdString(IsoText(day.date))}, {"minutes", day.minutes}});
  }
  out << QJsonDocument(array).toJson(QJsonDocument::Indented).toStdString();
}

}  // namespace

Export::Export() {
  name = "export";
  description = "Prints every day the diary holds, as CSV or JSON.";
  options = {{"format", "csv (the default) or json.", "FORMAT"}};
}

void Export::Run(const CommandArguments& arguments, const CliServices& services) const {
  const QString format = arguments.IsSet("format") ? arguments.Value("format") : "csv";
  if (format != "csv" && format != "json") {
    throw UsageError("--format is csv or json, not '" + Bytes(format) + "'");
  }
  const std::vector<StoredDay> days = StoredDays(services, arguments.diary);
  if (format == "csv") {
    PrintCsv(days, services.Out);
  } else {
    PrintJson(days, services.Out);
  }
}

}  // namespace zelvo::cli
