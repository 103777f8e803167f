/*
 * Reads a whole diary in steps that build on each other. The section names decide the date format,
 * and with that format ReadDiaryDays sorts out the days and the sections it had to skip. The days
 * go back to the caller, while remarks on the format and on skipped sections go to the user.
 */
#include "cli/all_days.h"

#include "cli/cli_text.h"
#include "cli/command_line.h"
#include "cli/day_save.h"
#include "core/short_date_pattern.h"
#include "platform/profile_ini_file.h"

namespace zelvo::cli {
namespace {

// The pattern as a user writes it in the regional settings, without the quotes that keep
// its text apart.
std::string Readable(const ShortDateFormat& format) {
  // Indexed by the part's kind, so the order must follow DatePatternPart's enum; a kText part is
  // taken out before the look-up.
  static const char* const kLetters[] = {"yyyy", "yy", "MM", "M", "dd", "d"};
  std::string pattern;
  for (const DatePatternPart& part : SplitDatePattern(format)) {
    pattern += part.kind == DatePatternPart::kText ? part.text : kLetters[part.kind];
  }
  return pattern;
}

}  // namespace

std::vector<DiaryDay> ReadAllDays(const CliServices& services, const std::string& path) {
  const TDate today = services.Today.Today();
  ProfileIniFile diary(services.Files, path);
  const SectionFormatChoice formats =
      ChooseSectionFormat(services.DateFormats, diary.SectionNames(), today);
  Tell(services, formats.Notes);
  const DiaryDays read = ReadDiaryDays(diary, formats, today);
  for (const SkippedSection& skipped : read.skipped) {
    // A reason other than kNoMonth is worded as a repeated month, so a further reason needs a
    // branch of its own. front() relies on at least one readable format.
    services.Err << kProgram << ": "
                 << (skipped.why == SkippedSection::kNoMonth
                         ? Fill(CliText::tr("skipped [%1]: no month's section in the short date "
                                            "format %2 or its variants"),
                                {skipped.name, Readable(formats.Readable.front())})
                         : Fill(CliText::tr("skipped [%1]: the same month as [%2]"),
                                {skipped.name, skipped.same_as}))
                 << "\n";
  }
  return read.days;
}

}  // namespace zelvo::cli
