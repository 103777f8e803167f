#include "cli/day_save.h"

#include "cli/command_line.h"
#include "cli/iso_date.h"
#include "cli/usage_error.h"
#include "core/span.h"
#include "platform/profile_ini_file.h"

namespace zelvo::cli {

void Tell(const CliServices& services, const std::vector<std::string>& notes) {
  for (const std::string& note : notes) services.Err << kProgram << ": " << note << "\n";
}

DaySave SaveShownDay(const CliServices& services, const std::string& diary, const TDate& today,
                     const TDate& day, const std::function<int64_t(int32_t stored)>& total) {
  const Span span = DeriveSpan(today);
  const TDate first_shown{span.Years[3], span.Months[3], 1};
  if (day < first_shown) {
    throw UsageError(IsoText(day) + " is not in the three shown months, which begin on " +
                     IsoText(first_shown));
  }
  if (day > today) throw UsageError(IsoText(day) + " is after today, " + IsoText(today));
  ProfileIniFile file(services.Files, diary);
  DaySave saved = SaveDayTotal(file, services.DateFormats, today, day, total);
  Tell(services, saved.Notes);
  return saved;
}

}  // namespace zelvo::cli
