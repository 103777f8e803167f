// Any diary, any locale pattern, any day: the choice of the sections' format must not
// crash, must always give a format that names the months a save touches apart, and
// must read the diary's shown months in the locale's own variants whenever one of them
// names any.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/diary_names.h"
#include "core/section_format_choice.h"
#include "core/span.h"
#include "platform/profile_file.h"

namespace {

using zelvo::ShortDateFormat;
using zelvo::TDate;

void Check(bool ok) {
  if (!ok) std::abort();
}

// Short date patterns of Qt's CLDR locales, as EveryLocalesShortDateFormat gives them.
const std::vector<ShortDateFormat> kKnown = {
    {"M/d/yy", "/"},     {"dd/MM/yyyy", "/"}, {"d/M/yyyy", "/"},      {"dd.MM.yy", "."},
    {"d.M.yy", "."},     {"dd.MM.yyyy", "."}, {"yyyy-MM-dd", "-"},    {"yy-MM-dd", "-"},
    {"yyyy/MM/dd", "/"}, {"yyyy/M/d", "/"},   {"yy/M/d", "/"},        {"d-M-yyyy", "-"},
    {"dd-MM-yy", "-"},   {"d. M. yy", "."},   {"yyyy. MM. dd.", "."}, {"d.MM.yy 'г'.", "."}};

std::string Folded(std::string name) {
  for (char& c : name) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return name;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 4) return 0;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const TDate today{1970 + static_cast<uint8_t>(input[0]) % 130,
                    1 + static_cast<uint8_t>(input[1]) % 12,
                    1 + static_cast<uint8_t>(input[2]) % 28};
  const size_t pattern_size = static_cast<uint8_t>(input[3]) % 16;
  input.remove_prefix(4);
  const std::string pattern(input.substr(0, pattern_size));
  input.remove_prefix(std::min(pattern_size, input.size()));
  // The first byte picks what the locale's format is: one of the known, or the input's.
  const bool own = !pattern.empty() && (pattern[0] & 1);
  const ShortDateFormat locale = !pattern.empty() && (pattern[0] & 2)
                                     ? ShortDateFormat{pattern, "/"}
                                     : kKnown[pattern.size() % kKnown.size()];
  const zelvo::SectionFormatRules rules{own ? pattern : "", locale, [] { return kKnown; }};
  std::vector<std::string> sections;
  try {
    sections = zelvo::profile::Index(std::string(input)).SectionNames();
  } catch (const std::exception&) {
    return 0;  // no diary the profile layer reads
  }
  const zelvo::SectionFormatChoice choice = zelvo::ChooseSectionFormat(rules, sections, today);
  Check(!choice.Readable.empty() && choice.Readable[0].Pattern == choice.Format.Pattern);
  const zelvo::Span span = zelvo::DeriveSpan(today);
  std::set<std::string> months;
  for (int k = 1; k <= 4; ++k) {
    months.insert(Folded(zelvo::SectionOf(choice.Format, span.Years[k], span.Months[k])));
  }
  Check(months.size() == 4);
  if (own) return 0;
  // A shown month named in one of the locale's variants keeps the choice among them.
  std::set<std::string> names;
  for (const std::string& section : sections) names.insert(Folded(section));
  const auto names_a_shown_month = [&](const ShortDateFormat& format) {
    for (int k = 1; k <= 3; ++k) {
      if (names.count(Folded(zelvo::SectionOf(format, span.Years[k], span.Months[k])))) return true;
    }
    return false;
  };
  bool locale_names_one = false;
  for (const ShortDateFormat& variant : zelvo::ShortDateVariants(locale)) {
    locale_names_one = locale_names_one || names_a_shown_month(variant);
  }
  if (locale_names_one && choice.Notes.empty()) {
    bool among = false;
    for (const ShortDateFormat& variant : zelvo::ShortDateVariants(locale)) {
      among = among || variant.Pattern == choice.Format.Pattern;
    }
    Check(among);
  }
  return 0;
}
