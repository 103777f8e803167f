/*
 * Decides which spelling of a short date names a diary's month sections. DiarySectionFormats
 * drives the work: a usable ZELVO_SHORT_DATE settles the format outright, otherwise
 * ChooseSectionFormat scores the locale's variants against the section names read from the diary.
 * ShortDateVariants supplies the candidates in both cases, and its order matters: the format it
 * was given stands at index 0, which the scoring relies on to let the locale's own win ties.
 */
#include "platform/section_format.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "core/diary_names.h"
#include "core/short_date_pattern.h"
#include "core/span.h"
#include "platform/profile_ini_file.h"

namespace zelvo {
namespace {

using Part = DatePatternPart;

// Section names match as the profile services match them: ASCII letters in any case.
std::string Folded(std::string name) {
  // Plain ASCII arithmetic keeps the result independent of the C locale, unlike tolower.
  for (char& c : name) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return name;
}

bool IsDatePart(const Part& part) { return part.kind != Part::kText; }

// The parts with every year, month and day part in the given width.
std::vector<Part> Widened(std::vector<Part> parts, bool long_year, bool long_month, bool long_day) {
  for (Part& part : parts) {
    if (part.kind == Part::kYear2 || part.kind == Part::kYear4) {
      part.kind = long_year ? Part::kYear4 : Part::kYear2;
    } else if (part.kind == Part::kMonth || part.kind == Part::kMonth2) {
      part.kind = long_month ? Part::kMonth2 : Part::kMonth;
    } else if (part.kind == Part::kDay || part.kind == Part::kDay2) {
      part.kind = long_day ? Part::kDay2 : Part::kDay;
    }
  }
  return parts;
}

// The index of the best score; the first of equals, so that the locale's own wins ties.
size_t Best(const std::vector<int>& scores) {
  return static_cast<size_t>(std::max_element(scores.begin(), scores.end()) - scores.begin());
}

}  // namespace

std::vector<ShortDateFormat> ShortDateVariants(const ShortDateFormat& format) {
  const std::vector<Part> parts = SplitDatePattern(format);
  std::vector<ShortDateFormat> variants{format};
  // Holds the given pattern as the join spells it, so the combination that equals it is not listed
  // a second time.
  std::set<std::string> seen{JoinDatePattern(parts)};
  for (const bool long_year : {false, true}) {
    for (const bool long_month : {false, true}) {
      for (const bool long_day : {false, true}) {
        const std::string pattern =
            JoinDatePattern(Widened(parts, long_year, long_month, long_day));
        // M/d/yy meets itself in the first combination and gains seven variants. Without a day
        // part, two combinations that differ only in long_day join to one pattern, and the set
        // drops the second.
        if (seen.insert(pattern).second) variants.push_back({pattern, format.Separator});
      }
    }
  }
  return variants;
}

ShortDateFormat ChooseSectionFormat(const ShortDateFormat& locale,
                                    const std::vector<std::string>& sections, const TDate& today) {
  std::set<std::string> names;
  for (const std::string& section : sections) names.insert(Folded(section));
  const std::vector<ShortDateFormat> variants = ShortDateVariants(locale);
  const Span span = DeriveSpan(today);
  std::vector<int> span_months;
  std::vector<int> months_anywhere;
  for (const ShortDateFormat& variant : variants) {
    int named = 0;
    for (int k = 1; k <= 4; ++k) {
      // A set counts 0 or 1, so named is at most four however often a section is repeated.
      named += names.count(Folded(SectionOf(variant, span.Years[k], span.Months[k])));
    }
    span_months.push_back(named);
    int anywhere = 0;
    for (const std::string& section : sections) {
      anywhere += MonthOfSection(variant, section, today).has_value();
    }
    months_anywhere.push_back(anywhere);
  }
  const size_t best = Best(span_months);
  if (span_months[best] > 0) {
    // The locale's own format wins a tie here before the count over the whole file is looked at.
    if (span_months[0] == span_months[best]) return variants[0];
    // Of the variants tied without the locale's own, the one with more months elsewhere.
    std::vector<int> tied(variants.size(), -1);
    // Variants outside the tie keep -1, below any real count. With span_months {0, 2, 2} and
    // months_anywhere {5, 3, 4}, tied is {-1, 3, 4} and index 2 wins; the five months of index 0
    // do not help it.
    for (size_t i = 0; i < variants.size(); ++i) {
      if (span_months[i] == span_months[best]) tied[i] = months_anywhere[i];
    }
    return variants[Best(tied)];
  }
  // With no sections every score is 0, and the first index, the locale's own format, is taken.
  return variants[Best(months_anywhere)];
}

std::optional<ShortDateFormat> ShortDateFormatOfPattern(std::string_view pattern) {
  const std::vector<Part> parts = SplitLiteralDatePattern(pattern);
  if (std::none_of(parts.begin(), parts.end(), IsDatePart)) return std::nullopt;
  return ShortDateFormat{JoinDatePattern(parts), "/"};
}

std::vector<ShortDateFormat> DiarySectionFormats(Env& env, const std::string& path,
                                                 const TDate& today,
                                                 const ShortDateFormat& locale) {
  std::optional<ShortDateFormat> own;
  const char* variable = std::getenv("ZELVO_SHORT_DATE");
  // An empty value counts as unset and draws no warning.
  if (variable != nullptr && *variable != '\0') {
    own = ShortDateFormatOfPattern(variable);
    if (!own) {
      env.Warn(std::string("ZELVO_SHORT_DATE=") + variable +
               " holds none of the date letters d, m and y; the locale's short date is used");
    }
  }
  std::vector<std::string> sections;
  try {
    sections = ProfileIniFile(env, path).SectionNames();
  } catch (const DiaryReadError&) {
    // Start-up reports it; meanwhile the diary names no months.
  }
  const ShortDateFormat chosen = own ? *own : ChooseSectionFormat(locale, sections, today);
  std::vector<ShortDateFormat> formats{chosen};
  // Starts from the locale's format, not from chosen, so the locale's own comes second whenever
  // the diary picked another variant.
  for (const ShortDateFormat& variant : ShortDateVariants(own ? *own : locale)) {
    if (variant.Pattern != chosen.Pattern) formats.push_back(variant);
  }
  return formats;
}

}  // namespace zelvo
