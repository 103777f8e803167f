/*
 * Passes the services' file access and locale format on to DiarySectionFormats; SectionFormat
 * takes the front of that list, which must therefore not be empty.
 */
#include "cli/section_format.h"

#include "platform/section_format.h"

namespace zelvo::cli {

std::vector<ShortDateFormat> SectionFormats(const CliServices& services, const std::string& diary,
                                            const TDate& today) {
  return DiarySectionFormats(services.Files, diary, today, services.LocaleFormat);
}

ShortDateFormat SectionFormat(const CliServices& services, const std::string& diary,
                              const TDate& today) {
  return SectionFormats(services, diary, today).front();
}

}  // namespace zelvo::cli
