#include "cli/day_save.h"

#include "cli/iso_date.h"
#include "cli/section_format.h"
#include "cli/usage_error.h"
#include "core/day_total.h"
#include "core/diary_names.h"
#include "core/span.h"
#include "platform/profile_ini_file.h"

namespace zelvo::cli {

void SaveShownDay(const CliServices& services, const std::string& diary, const TDate& today,
                  const TDate& day, const std::function<int64_t(int32_t stored)>& total) {
  const Span span = DeriveSpan(today);
  const TDate first_shown{span.Years[3], span.Months[3], 1};
  if (day < first_shown) {
    throw UsageError(IsoText(day) + " is not in the three shown months, which begin on " +
                     IsoText(first_shown));
  }
  if (day > today) throw UsageError(IsoText(day) + " is after today, " + IsoText(today));
  const ShortDateFormat format = SectionFormat(services, diary, today);
  ProfileIniFile file(services.Files, diary);
  SaveDayTotal(file, SectionOf(format, day.Year, day.Month), KeyOf(day.Day), total,
               SectionOf(format, span.Years[4], span.Months[4]));
}

}  // namespace zelvo::cli
