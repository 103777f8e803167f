// Start-up's reading of the diary, and the form's arithmetic.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "core/windowless_form1.h"
#include "platform/profile_ini_file.h"
#include "platform/profile_file.h"

namespace zelvo {
namespace {

constexpr TDate kToday{2026, 12, 18};

// A diary of `sections` months ending with this one, every day filled.
std::string Diary(int sections) {
  std::string text;
  int year = kToday.Year;
  int month = kToday.Month;
  for (int i = 0; i < sections - 1; ++i) month == 1 ? (month = 12, --year) : --month;
  for (int i = 0; i < sections; ++i) {
    text.append("[").append(FormatShortDate({"yyyy/mm/dd", "/"}, {year, month, 1})).append("]\r\n");
    for (int d = 1; d <= 31; ++d)
      text += std::to_string(d + 100).substr(1) + "=" + std::to_string(d * 7) + "\r\n";
    month == 12 ? (month = 1, ++year) : ++month;
  }
  return text;
}

// A diary file on disk for the benchmark's lifetime.
class DiaryFile {
 public:
  explicit DiaryFile(int sections) {
    char dir[] = "/tmp/zelvo-bench-XXXXXX";
    dir_ = ::mkdtemp(dir);
    path_ = dir_ + "/Zelvo.ini";
    std::ofstream(path_, std::ios::binary) << Diary(sections);
  }
  ~DiaryFile() {
    ::unlink(path_.c_str());
    ::rmdir(dir_.c_str());
  }
  const std::string& path() const { return path_; }

 private:
  std::string dir_;
  std::string path_;
};

// The look-ups of start-up: three months of 31 days through one accessor.
void BM_StartupReads(benchmark::State& state) {
  const DiaryFile file(static_cast<int>(state.range(0)));
  const char* sections[] = {"2026/10/01", "2026/11/01", "2026/12/01"};
  for (auto _ : state) {
    ProfileIniFile ini(PosixEnv(), file.path());
    int64_t sum = 0;
    for (const char* section : sections) {
      for (int d = 1; d <= 31; ++d)
        sum += ini.ReadInteger(section, std::to_string(d + 100).substr(1), 0);
    }
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StartupReads)->Arg(4)->Arg(120)->Arg(10000)->Unit(benchmark::kMicrosecond);

// One parse of the same text, for comparison.
void BM_SingleParse(benchmark::State& state) {
  const std::string text = Diary(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    profile::Index index(text);
    benchmark::DoNotOptimize(index);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SingleParse)->Arg(4)->Arg(120)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The whole of start-up without a window: FormCreate, ending with its first Recalculate.
void BM_FullStartup(benchmark::State& state) {
  const DiaryFile file(4);
  const FixedClock clock(kToday);
  ProfileIniFileOpener opener(PosixEnv());
  for (auto _ : state) {
    WindowlessForm1 form(TForm1Services{clock, {"yyyy/mm/dd", "/"}, file.path(), opener});
    form.Logic.FormCreate();
    benchmark::DoNotOptimize(form.Label3.Caption());
  }
}
BENCHMARK(BM_FullStartup)->Unit(benchmark::kMicrosecond);

void BM_Recalculate(benchmark::State& state) {
  const DiaryFile file(4);
  const FixedClock clock(kToday);
  ProfileIniFileOpener opener(PosixEnv());
  WindowlessForm1 form(TForm1Services{clock, {"yyyy/mm/dd", "/"}, file.path(), opener});
  form.Logic.FormCreate();
  for (auto _ : state) {
    form.Logic.SpinEdit1Change();
    benchmark::DoNotOptimize(form.Label3.Caption());
  }
}
BENCHMARK(BM_Recalculate);

}  // namespace
}  // namespace zelvo
