// The choice of the sections' format at every start-up and save: the common diary, in
// its locale's own format, and those that make it look at every locale's.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/diary_names.h"
#include "core/section_format_choice.h"
#include "platform/locale_date_format.h"

namespace zelvo {
namespace {

// Fixed, so that each run of these benchmarks weighs the same names against the same day.
constexpr TDate kToday{2026, 12, 18};

void BM_ChooseSectionFormat(benchmark::State& state) {
  // Four months in a row, ending with kToday's, so the names suit a diary in use on that day.
  const std::vector<std::string> months = {"2026/09/01", "2026/10/01", "2026/11/01", "2026/12/01"};
  struct Case {
    const char* label;
    const char* locale;
    std::vector<std::string> sections;
  };
  const Case cases[] = {
      {"the locale's own", "ja_JP.UTF-8", months},
      {"another locale's", "C", months},
      {"the locale's own and a section of the user's",
       "ja_JP.UTF-8",
       {"2026/10/01", "2026/11/01", "2026/12/01", "notes"}},
  };
  // The benchmark's argument is the index of the case, so DenseRange below must end at the last
  // one: 2 for three cases.
  const Case& c = cases[state.range(0)];
  // Built before the timed loop, which leaves the look-up of the locale's own format out of the
  // measure. EveryLocalesShortDateFormat is handed over uncalled.
  const SectionFormatRules rules{"", ShortDateFormatOfLocale(c.locale),
                                 EveryLocalesShortDateFormat};
  for (auto _ : state) {
    benchmark::DoNotOptimize(ChooseSectionFormat(rules, c.sections, kToday));
  }
  state.SetLabel(c.label);
}
BENCHMARK(BM_ChooseSectionFormat)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

void BM_MonthOfSection(benchmark::State& state) {
  // The section read below fits this pattern: 2026 for yyyy, 12 for MM, 01 for dd.
  const ShortDateFormat format{"yyyy/MM/dd", "/"};
  for (auto _ : state) benchmark::DoNotOptimize(MonthOfSection(format, "2026/12/01", kToday));
}
BENCHMARK(BM_MonthOfSection);

void BM_SectionOf(benchmark::State& state) {
  const ShortDateFormat format{"yyyy/MM/dd", "/"};
  for (auto _ : state) benchmark::DoNotOptimize(SectionOf(format, 2026, 12));
}
BENCHMARK(BM_SectionOf);

}  // namespace
}  // namespace zelvo
