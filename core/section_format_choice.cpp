#include "core/section_format_choice.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "core/diary_names.h"
#include "core/own_sections.h"
#include "core/profile_names.h"
#include "core/short_date_pattern.h"
#include "core/span.h"

namespace zelvo {
namespace {

using Part = DatePatternPart;
using Formats = std::vector<ShortDateFormat>;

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

std::string MonthText(const TDate& month) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d", month.Year, month.Month);
  return text;
}

// The months a run shows (1 to 3) and the one its save erases (4).
std::vector<TDate> SpanMonths(const TDate& today) {
  const Span span = DeriveSpan(today);
  std::vector<TDate> months;
  for (int k = 1; k <= 4; ++k) months.push_back({span.Years[k], span.Months[k], 1});
  return months;
}

// A format split once, with the names it gives the span's four months, folded: the
// choice renders each format's months many times over.
struct Candidate {
  Candidate(const ShortDateFormat& f, const std::vector<TDate>& span)
      : format(f), parts(SplitDatePattern(f)) {
    for (const TDate& month : span) months.push_back(FoldedName(FormatDateParts(parts, month)));
  }
  // Whether each month a save touches has a section of its own; one that does not would
  // have a save erase the month it has just written.
  bool NamesMonthsApart() const {
    return std::set<std::string>(months.begin(), months.end()).size() == months.size();
  }
  // Whether it names a month like one of the diary's own sections.
  bool NamesAnOwnSection() const {
    return std::any_of(months.begin(), months.end(),
                       [](const std::string& month) { return IsOwnSection(month); });
  }
  // Why the format cannot name the months, or nullptr when it can.
  const char* Unusable() const {
    if (!NamesMonthsApart()) return "gives two months the same section name";
    if (NamesAnOwnSection()) return "names a month as the diary's own sections are named";
    return nullptr;
  }

  ShortDateFormat format;
  std::vector<Part> parts;
  std::vector<std::string> months;
};

using Candidates = std::vector<Candidate>;

// The diary's sections, and how each format fares with them.
class Diary {
 public:
  Diary(const std::vector<std::string>& sections, const TDate& today)
      : sections_(sections), today_(today), span_(SpanMonths(today)) {
    for (const std::string& section : sections) folded_.insert(FoldedName(section));
  }

  bool Names(const std::string& folded) const { return folded_.count(folded) != 0; }

  int ShownMonths(const Candidate& candidate) const {
    return Names(candidate.months[0]) + Names(candidate.months[1]) + Names(candidate.months[2]);
  }

  int MonthsAnywhere(const Candidate& candidate) const {
    int months = 0;
    for (const std::string& section : sections_) {
      months += MonthOfSectionIn(candidate.parts, section, today_).has_value();
    }
    return months;
  }

  // Whether every section is a month's in one of the formats.
  bool AllMonthsIn(const Candidates& candidates) const {
    return std::all_of(sections_.begin(), sections_.end(), [&](const std::string& section) {
      return std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& candidate) {
        return MonthOfSectionIn(candidate.parts, section, today_).has_value();
      });
    });
  }

  const std::vector<std::string>& sections() const { return sections_; }
  const std::vector<TDate>& span() const { return span_; }

 private:
  const std::vector<std::string>& sections_;
  TDate today_;
  std::vector<TDate> span_;
  std::set<std::string> folded_;
};

// The first of the formats with the highest score.
size_t Best(const std::vector<int>& scores) {
  return static_cast<size_t>(std::max_element(scores.begin(), scores.end()) - scores.begin());
}

// Of the formats, the one naming the most shown months. A tie goes to the first when it
// leads, as the locale's own does among its variants; else to the one with more months
// anywhere. Null when none names a shown month.
const Candidate* MostShown(const Candidates& candidates, const Diary& diary, bool first_leads) {
  if (candidates.empty()) return nullptr;
  std::vector<int> shown;
  for (const Candidate& candidate : candidates) shown.push_back(diary.ShownMonths(candidate));
  const size_t best = Best(shown);
  if (shown[best] == 0) return nullptr;
  if (first_leads && shown[0] == shown[best]) return &candidates[0];
  std::vector<int> tied(candidates.size(), -1);
  for (size_t i = 0; i < candidates.size(); ++i) {
    if (shown[i] == shown[best]) tied[i] = diary.MonthsAnywhere(candidates[i]);
  }
  return &candidates[Best(tied)];
}

// The one naming the most months anywhere, the first in a tie; null when none names any.
const Candidate* MostAnywhere(const Candidates& candidates, const Diary& diary) {
  if (candidates.empty()) return nullptr;
  std::vector<int> months;
  for (const Candidate& candidate : candidates) months.push_back(diary.MonthsAnywhere(candidate));
  const size_t best = Best(months);
  return months[best] == 0 ? nullptr : &candidates[best];
}

bool Same(const ShortDateFormat& a, const ShortDateFormat& b) {
  return a.Pattern == b.Pattern && a.Separator == b.Separator;
}

void Append(Formats& formats, const Formats& more) {
  for (const ShortDateFormat& format : more) {
    if (std::none_of(formats.begin(), formats.end(),
                     [&](const ShortDateFormat& f) { return Same(f, format); })) {
      formats.push_back(format);
    }
  }
}

Candidates CandidatesOf(const Formats& formats, const std::vector<TDate>& span) {
  Candidates candidates;
  for (const ShortDateFormat& format : formats) candidates.emplace_back(format, span);
  return candidates;
}

// Every known format, then their variants, less those already considered. A locale's
// own pattern comes before the variants that read the same sections, the way Windows
// writes it.
Candidates OtherFormats(const SectionFormatRules& rules, const Formats& considered,
                        const std::vector<TDate>& span) {
  if (!rules.Known) return {};
  Formats others = considered;
  Formats known;
  for (const ShortDateFormat& format : rules.Known()) {
    if (!Candidate(format, span).Unusable()) known.push_back(format);
  }
  Append(others, known);
  for (const ShortDateFormat& format : known) Append(others, ShortDateVariants(format));
  return CandidatesOf(Formats(others.begin() + static_cast<long>(considered.size()), others.end()),
                      span);
}

// Notes every section that names a shown month in another of the formats than the
// chosen one: it is not read, and its minutes would otherwise go unseen.
void NoteOtherSections(const Diary& diary, const Candidate& chosen,
                       std::initializer_list<const Candidates*> lists,
                       std::vector<std::string>& notes) {
  for (size_t k = 0; k < 3; ++k) {
    const TDate& month = diary.span()[k];
    const std::string read = FormatDateParts(chosen.parts, month);
    std::set<std::string> noted{chosen.months[k]};
    for (const Candidates* candidates : lists) {
      for (const Candidate& candidate : *candidates) {
        if (!diary.Names(candidate.months[k]) || !noted.insert(candidate.months[k]).second) {
          continue;
        }
        const std::string other = FormatDateParts(candidate.parts, month);
        notes.push_back("the diary's section [" + other + "] names " + MonthText(month) + " as [" +
                        read + "] does, which is the one read and written; the minutes in [" +
                        other + "] are not counted");
      }
    }
  }
}

std::string SectionList(const std::vector<std::string>& sections) {
  std::string list;
  for (size_t i = 0; i < sections.size() && i < 3; ++i) {
    list += (i ? ", [" : "[") + sections[i] + "]";
  }
  return sections.size() > 3 ? list + ", …" : list;
}

// The user's own pattern, or nullopt with a note when it is none or would not do.
std::optional<ShortDateFormat> OwnFormat(const SectionFormatRules& rules,
                                         const std::vector<TDate>& span,
                                         std::vector<std::string>& notes) {
  if (rules.OwnPattern.empty()) return std::nullopt;
  const std::string setting = "ZELVO_SHORT_DATE=" + rules.OwnPattern;
  const std::optional<ShortDateFormat> own = ShortDateFormatOfPattern(rules.OwnPattern);
  if (!own) {
    notes.push_back(setting +
                    " holds none of the date letters d, M and y; the locale's short date is used");
  } else if (const char* why = Candidate(*own, span).Unusable()) {
    notes.push_back(setting + " " + why + "; the locale's short date is used");
  } else {
    return own;
  }
  return std::nullopt;
}

// The locale's format, or m/d/yy with a note when it would not do.
ShortDateFormat LocaleFormat(const SectionFormatRules& rules, const std::vector<TDate>& span,
                             std::vector<std::string>& notes) {
  const char* why = Candidate(rules.Locale, span).Unusable();
  if (!why) return rules.Locale;
  notes.push_back("the locale's short date pattern " + rules.Locale.Pattern + " " + why +
                  "; m/d/yy is used");
  return ShortDateFormat{};
}

}  // namespace

std::vector<ShortDateFormat> ShortDateVariants(const ShortDateFormat& format) {
  const std::vector<Part> parts = SplitDatePattern(format);
  // By how many parts each differs from format, so that of two variants that read the
  // same sections the nearer to the locale's own comes first.
  std::vector<std::pair<int, std::string>> patterns;
  for (const bool long_year : {false, true}) {
    for (const bool long_month : {false, true}) {
      for (const bool long_day : {false, true}) {
        const std::vector<Part> widened = Widened(parts, long_year, long_month, long_day);
        int changed = 0;
        for (size_t i = 0; i < parts.size(); ++i) changed += parts[i].kind != widened[i].kind;
        patterns.emplace_back(changed, JoinDatePattern(widened));
      }
    }
  }
  std::stable_sort(patterns.begin(), patterns.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<ShortDateFormat> variants{format};
  std::set<std::string> seen{JoinDatePattern(parts)};
  for (const auto& [changed, pattern] : patterns) {
    if (seen.insert(pattern).second) variants.push_back({pattern, format.Separator});
  }
  return variants;
}

std::optional<ShortDateFormat> ShortDateFormatOfPattern(std::string_view pattern) {
  const std::vector<Part> parts = SplitLiteralDatePattern(pattern);
  if (std::none_of(parts.begin(), parts.end(), IsDatePart)) return std::nullopt;
  return ShortDateFormat{JoinDatePattern(parts), "/"};
}

SectionFormatChoice ChooseSectionFormat(const SectionFormatRules& rules,
                                        const std::vector<std::string>& all_sections,
                                        const TDate& today) {
  SectionFormatChoice choice;
  std::vector<std::string> sections;  // the months'; the diary's own are none
  for (const std::string& section : all_sections) {
    if (!IsOwnSection(section)) sections.push_back(section);
  }
  const Diary diary(sections, today);
  if (const std::optional<ShortDateFormat> own = OwnFormat(rules, diary.span(), choice.Notes)) {
    choice.Format = *own;
    choice.Readable = ShortDateVariants(*own);
    const Candidates readable = CandidatesOf(choice.Readable, diary.span());
    NoteOtherSections(diary, readable.front(), {&readable}, choice.Unread);
    return choice;
  }
  const Formats locale = ShortDateVariants(LocaleFormat(rules, diary.span(), choice.Notes));
  const Candidates variants = CandidatesOf(locale, diary.span());
  // Other locales' formats matter only for a section that none of these reads.
  const Candidates others =
      diary.AllMonthsIn(variants) ? Candidates{} : OtherFormats(rules, locale, diary.span());
  const Candidate* chosen = MostShown(variants, diary, true);
  if (!chosen) chosen = MostShown(others, diary, false);
  if (!chosen) chosen = MostAnywhere(variants, diary);
  if (!chosen) chosen = MostAnywhere(others, diary);
  if (!chosen && !others.empty()) {
    choice.Notes.push_back("none of the diary's sections (" + SectionList(sections) +
                           ") names a month in a short date pattern Zelvo knows; set "
                           "ZELVO_SHORT_DATE to the pattern they are written in");
  }
  if (!chosen) chosen = &variants.front();
  choice.Format = chosen->format;
  choice.Readable = ShortDateVariants(choice.Format);
  Append(choice.Readable, locale);
  NoteOtherSections(diary, *chosen, {&variants, &others}, choice.Unread);
  return choice;
}

}  // namespace zelvo
