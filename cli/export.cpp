#include "cli/export.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <optional>
#include <vector>

#include "cli/cli_text.h"
#include "cli/command_line.h"
#include "cli/day_save.h"
#include "cli/iso_date.h"
#include "cli/missing_diary.h"
#include "cli/usage_error.h"
#include "core/diary_names.h"
#include "core/ini_integer.h"
#include "core/own_sections.h"
#include "core/short_date_pattern.h"
#include "core/span.h"
#include "platform/profile_ini_file.h"

namespace zelvo::cli {
namespace {

struct StoredDay {
  TDate date;
  int32_t minutes = 0;
};

// The pattern as a user writes it in the regional settings, without the quotes that keep
// its text apart.
std::string Readable(const ShortDateFormat& format) {
  static const char* const kLetters[] = {"yyyy", "yy", "MM", "M", "dd", "d"};
  std::string pattern;
  for (const DatePatternPart& part : SplitDatePattern(format)) {
    pattern += part.kind == DatePatternPart::kText ? part.text : kLetters[part.kind];
  }
  return pattern;
}

// A section that names a month in one of the formats; rank is that format's place.
struct MonthSection {
  std::string name;
  TDate month;
  size_t rank = 0;
};

// The sections that name a month, each in the first format that reads it. Where two name
// the same month, the one in the format the window reads by wins, else the one in the
// format nearer to it; the others are reported on err, as are sections that name no
// month.
std::vector<MonthSection> MonthSections(const CliServices& services,
                                        const std::vector<std::string>& names,
                                        const std::vector<ShortDateFormat>& formats,
                                        const TDate& today) {
  std::vector<MonthSection> found;
  for (const std::string& name : names) {
    if (IsOwnSection(name)) continue;  // the diary's own: no month's, and not skipped
    size_t rank = 0;
    std::optional<TDate> month;
    while (rank < formats.size() && !(month = MonthOfSection(formats[rank], name, today))) ++rank;
    if (!month) {
      services.Err << kProgram << ": "
                   << Fill(CliText::tr("skipped [%1]: no month's section in the short date "
                                       "format %2 or its variants"),
                           {name, Readable(formats.front())})
                   << "\n";
      continue;
    }
    found.push_back({name, *month, rank});
  }
  std::stable_sort(found.begin(), found.end(), [](const MonthSection& a, const MonthSection& b) {
    return a.month != b.month ? a.month < b.month : a.rank < b.rank;
  });
  std::vector<MonthSection> kept;
  for (const MonthSection& section : found) {
    if (!kept.empty() && kept.back().month == section.month) {
      services.Err << kProgram << ": "
                   << Fill(CliText::tr("skipped [%1]: the same month as [%2]"),
                           {section.name, kept.back().name})
                   << "\n";
      continue;
    }
    kept.push_back(section);
  }
  return kept;
}

// Every day key of every month's section that holds an integer, read as the window reads
// a day, in date order.
std::vector<StoredDay> StoredDays(const CliServices& services, const std::string& path) {
  const TDate today = services.Today.Today();
  ProfileIniFile diary(services.Files, path);
  const std::vector<std::string> names = diary.SectionNames();
  const SectionFormatChoice formats = ChooseSectionFormat(services.DateFormats, names, today);
  Tell(services, formats.Notes);
  std::vector<StoredDay> days;
  for (const MonthSection& section : MonthSections(services, names, formats.Readable, today)) {
    const TDate& month = section.month;
    const int length =
        MonthLength(static_cast<uint16_t>(month.Month), static_cast<uint16_t>(month.Year));
    for (int d = 1; d <= length; ++d) {
      const std::optional<std::string> text = diary.ReadString(section.name, KeyOf(d));
      const std::optional<int32_t> minutes = text ? ParseIniInteger(*text) : std::nullopt;
      if (minutes) days.push_back({TDate{month.Year, month.Month, d}, *minutes});
    }
  }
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
  description = CliText::tr("Prints every day the diary holds, as CSV or JSON.");
  options = {{"format", CliText::tr("csv (the default) or json."), "FORMAT"}};
}

void Export::Run(const CommandArguments& arguments, const CliServices& services) const {
  const QString format = arguments.IsSet("format") ? arguments.Value("format") : "csv";
  if (format != "csv" && format != "json") {
    throw UsageError(Fill(CliText::tr("--format is csv or json, not '%1'"), {Bytes(format)}));
  }
  SayIfMissing(services, arguments);
  const std::vector<StoredDay> days = StoredDays(services, arguments.diary);
  if (format == "csv") {
    PrintCsv(days, services.Out);
  } else {
    PrintJson(days, services.Out);
  }
}

}  // namespace zelvo::cli
