// Start-up's reading of the diary, saves on both routes, the memory a read takes, and
// the form's arithmetic.
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/day_total.h"
#include "core/history.h"
#include "core/span.h"
#include "core/windowless_form1.h"
#include "platform/profile_file.h"
#include "platform/profile_ini_file.h"

namespace zelvo {
namespace {

constexpr TDate kToday{2026, 12, 18};
// A diary in its own locale's pattern: the choice of format looks no further.
const SectionFormatRules kRules{"", {"yyyy/mm/dd", "/"}, {}};

// The history of the years before the shown months, every day filled.
std::string History(int years) {
  std::string text;
  for (int year = kToday.Year - years; year < kToday.Year; ++year) {
    text += "[" + HistorySectionOf(year) + "]\r\n";
    for (int month = 1; month <= 12; ++month) {
      const int length = MonthLength(static_cast<uint16_t>(month), static_cast<uint16_t>(year));
      for (int d = 1; d <= length; ++d) {
        text += HistoryKeyOf({year, month, d}) + "=" + std::to_string(d * 3) + "\r\n";
      }
    }
  }
  return text;
}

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
  explicit DiaryFile(int sections, int history_years = 0) {
    char dir[] = "/tmp/zelvo-bench-XXXXXX";
    dir_ = ::mkdtemp(dir);
    path_ = dir_ + "/Zelvo.ini";
    std::ofstream(path_, std::ios::binary) << Diary(sections) << History(history_years);
  }
  ~DiaryFile() { std::filesystem::remove_all(dir_); }
  const std::string& path() const { return path_; }
  // A second name makes every save rewrite the file in place.
  void Link() { std::filesystem::create_hard_link(path_, dir_ + "/Second.ini"); }

 private:
  std::string dir_;
  std::string path_;
};

// The look-ups of start-up: three months of 31 days through one accessor, in a diary of
// range(0) months' sections and range(1) years of history.
void BM_StartupReads(benchmark::State& state) {
  const DiaryFile file(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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
BENCHMARK(BM_StartupReads)
    ->Args({4, 0})
    ->Args({4, 30})
    ->Args({120, 0})
    ->Args({10000, 0})
    ->ArgNames({"sections", "history_years"})
    ->Unit(benchmark::kMicrosecond);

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

// The whole of start-up without a window: FormCreate, ending with its first Recalculate,
// on a diary of the shown months and range(0) years of history.
void BM_FullStartup(benchmark::State& state) {
  const DiaryFile file(4, static_cast<int>(state.range(0)));
  const FixedClock clock(kToday);
  ProfileIniFileOpener opener(PosixEnv());
  for (auto _ : state) {
    WindowlessForm1 form(TForm1Services{clock, kRules, file.path(), opener});
    form.Logic.FormCreate();
    benchmark::DoNotOptimize(form.Label3.Caption());
  }
}
BENCHMARK(BM_FullStartup)->ArgName("history_years")->Arg(0)->Arg(30)->Unit(benchmark::kMicrosecond);

void BM_Recalculate(benchmark::State& state) {
  const DiaryFile file(4);
  const FixedClock clock(kToday);
  ProfileIniFileOpener opener(PosixEnv());
  WindowlessForm1 form(TForm1Services{clock, kRules, file.path(), opener});
  form.Logic.FormCreate();
  for (auto _ : state) {
    form.Logic.SpinEdit1Change();
    benchmark::DoNotOptimize(form.Label3.Caption());
  }
}
BENCHMARK(BM_Recalculate);

// OK's save, durable on disk: today's key, the history and the erase in one replacement,
// by renaming a new file over the old one or (range(1) = 1) by rewriting it in place;
// range(2) years of history.
void BM_Save(benchmark::State& state) {
  DiaryFile file(static_cast<int>(state.range(0)), static_cast<int>(state.range(2)));
  if (state.range(1) == 1) file.Link();
  ProfileIniFile diary(PosixEnv(), file.path());
  int minutes = 0;
  // The first save copies the shown months into the history; OK after OK, day after
  // day, finds them there.
  SaveDayTotal(diary, kRules, kToday, kToday, [&](int32_t) { return ++minutes; });
  for (auto _ : state) {
    SaveDayTotal(diary, kRules, kToday, kToday, [&](int32_t) { return ++minutes; });
  }
  state.SetLabel(state.range(1) == 1 ? "in place" : "rename");
}
BENCHMARK(BM_Save)
    ->Args({4, 0, 0})
    ->Args({4, 1, 0})
    ->Args({4, 0, 30})
    ->Args({4, 1, 30})
    ->Args({10000, 0, 0})
    ->ArgNames({"sections", "in_place", "history_years"})
    ->Unit(benchmark::kMicrosecond);

// Peak memory of start-up's read of a 50 MB diary, as a multiple of the file's size,
// measured in a child process of its own. range(0) = 1: months of 31 days; 0: long
// comment lines.
void BM_PeakMemoryOfA50MBRead(benchmark::State& state) {
  const std::string dir = std::filesystem::temp_directory_path() / "zelvo-bench-memory";
  std::filesystem::create_directories(dir);
  const std::string path = dir + "/Zelvo.ini";
  {
    std::ofstream out(path, std::ios::binary);
    const std::string comment = "; " + std::string(1000, 'x') + "\r\n";
    for (int i = 0; out.tellp() < 50'000'000; ++i) {
      if (state.range(0) == 1) {
        out << "[" << 100000 + i << "/01/01]\r\n";
        for (int d = 1; d <= 31; ++d)
          out << std::to_string(d + 100).substr(1) << "=" << d * 7 << "\r\n";
      } else {
        out << (i == 0 ? "[2026/12/01]\r\n18=20\r\n" : comment);
      }
    }
  }
  const double size = static_cast<double>(std::filesystem::file_size(path));
  double ratio = 0;
  for (auto _ : state) {
    int pipe_fds[2];
    if (::pipe(pipe_fds) != 0) state.SkipWithError("pipe");
    const pid_t child = ::fork();
    if (child == 0) {
      rusage before{};
      ::getrusage(RUSAGE_SELF, &before);
      ProfileIniFile diary(PosixEnv(), path);
      benchmark::DoNotOptimize(diary.ReadInteger("2026/12/01", "18", 0));
      rusage after{};
      ::getrusage(RUSAGE_SELF, &after);
      const long grown_kb = after.ru_maxrss - before.ru_maxrss;
      ::_exit(::write(pipe_fds[1], &grown_kb, sizeof grown_kb) == sizeof grown_kb ? 0 : 1);
    }
    long grown_kb = 0;
    if (::read(pipe_fds[0], &grown_kb, sizeof grown_kb) != sizeof grown_kb)
      state.SkipWithError("read");
    ::waitpid(child, nullptr, 0);
    ::close(pipe_fds[0]);
    ::close(pipe_fds[1]);
    ratio = static_cast<double>(grown_kb) * 1024 / size;
  }
  state.counters["peak_x_file_size"] = ratio;
  state.SetLabel(state.range(0) == 1 ? "months of 31 days" : "long comment lines");
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_PeakMemoryOfA50MBRead)->Arg(1)->Arg(0)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zelvo
