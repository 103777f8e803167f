// The diary keeps every month: the months leaving the window go into its history, which
// every reader of all months reads with the months' own sections.
#include "core/history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/diary_days.h"
#include "core/diary_names.h"
#include "core/own_sections.h"
#include "platform/mem_env.h"
#include "platform/profile_file.h"
#include "platform/profile_ini_file.h"
#include "support/diary_run.h"

namespace zelvo {
namespace {

using testing::DiaryRun;

constexpr char kPath[] = "/d/Zelvo.ini";
constexpr TDate kToday{2026, 12, 18};
const SectionFormatRules kJapanese{"", {"yyyy/MM/dd", "/"}, {}};
// The three months shown on 18 December, and September, which a save erases.
constexpr char kDiary[] =
    "[2026/09/01]\r\n05=9\r\n"
    "[2026/10/01]\r\n10=100\r\n"
    "[2026/11/01]\r\n30=7\r\n"
    "[2026/12/01]\r\n01=1\r\n18=20\r\n";
constexpr char kShown[] =
    "[2026/10/01]\r\n10=100\r\n"
    "[2026/11/01]\r\n30=7\r\n"
    "[2026/12/01]\r\n01=1\r\n18=35\r\n";

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

// The window's OK after 15 minutes entered.
std::string SavedByTheWindow(const std::string& before, const TDate& today = kToday) {
  MemEnv env;
  env.PutFile(kPath, before);
  DiaryRun run(today, kPath, env, {"yyyy/MM/dd", "/"});
  run.form.Logic.FormCreate();
  run.form.SpinEdit1.SetText("15");
  run.form.Logic.Button1Click();
  return *env.ReadFile(kPath);
}

TEST(HistoryTest, TheMonthsLeavingTheWindowAndTheCompleteShownMonthsGoIntoTheHistory) {
  const std::string history =
      "[Zelvo history 2026]\r\n2026-09-05=9\r\n2026-10-10=100\r\n2026-11-30=7\r\n";
  const struct {
    const char* name;
    std::string before;
    std::string after;
    TDate today = kToday;
  } cases[] = {
      {"a first save", kDiary, kShown + history},
      {"a day the history holds already, differently: the month's value counts",
       kDiary + std::string("[Zelvo history 2026]\r\n2026-10-10=1\r\n"),
       kShown + Replaced(history, "2026-09-05=9\r\n2026-10-10=100\r\n",
                         "2026-10-10=100\r\n2026-09-05=9\r\n")},
      {"a day corrected to 0 over the history's",
       Replaced(kDiary, "10=100", "10=0") + "[Zelvo history 2026]\r\n2026-10-10=100\r\n",
       Replaced(kShown, "10=100", "10=0") +
           "[Zelvo history 2026]\r\n2026-10-10=0\r\n2026-09-05=9\r\n2026-11-30=7\r\n"},
      {"days without a number or with 0 are not kept", Replaced(kDiary, "10=100", "10=abc\r\n11=0"),
       Replaced(kShown, "10=100", "10=abc\r\n11=0") +
           "[Zelvo history 2026]\r\n2026-09-05=9\r\n2026-11-30=7\r\n"},
      {"history turned off: the months are erased, nothing kept",
       "[Zelvo settings]\r\nhistory=off\r\n" + std::string(kDiary),
       "[Zelvo settings]\r\nhistory=off\r\n" + std::string(kShown)},
      {"into the years the days are of; older months stay",
       Replaced(kDiary, "18=20", "18=20\r\n[2027/01/01]\r\n05=20"),
       "[2026/09/01]\r\n05=9\r\n[2026/11/01]\r\n30=7\r\n[2026/12/01]\r\n01=1\r\n18=20\r\n"
       "[2027/01/01]\r\n05=35\r\n[Zelvo history 2026]\r\n2026-10-10=100\r\n2026-11-30=7\r\n"
       "2026-12-01=1\r\n2026-12-18=20\r\n",
       {2027, 1, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string after = SavedByTheWindow(c.before, c.today);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(SavedByTheWindow(after, c.today), Replaced(after, "=35", "=50"))
        << "a second save changes only today's total";
  }
}

// Read as a reader of all months reads them: the window's format and the history.
std::vector<std::string> DaysOf(const std::string& text) {
  MemEnv env;
  env.PutFile(kPath, text);
  ProfileIniFile diary(env, kPath);
  const SectionFormatChoice formats = ChooseSectionFormat(kJapanese, diary.SectionNames(), kToday);
  std::vector<std::string> days;
  for (const DiaryDay& day : ReadDiaryDays(diary, formats, kToday).days) {
    days.push_back(HistoryKeyOf(day.date) + "=" + std::to_string(day.minutes));
  }
  return days;
}

TEST(HistoryTest, AMonthTheWindowsProgramErasesIsStillInTheHistory) {
  // Saved here in December; in January the Windows program erases October.
  const std::string january = profile::EraseSection(SavedByTheWindow(kDiary), "2026/10/01");
  EXPECT_EQ(DaysOf(january),
            (std::vector<std::string>{"2026-09-05=9", "2026-10-10=100", "2026-11-30=7",
                                      "2026-12-01=1", "2026-12-18=35"}));
}

// History from another machine may hold days this diary's months hold too.
TEST(HistoryTest, EachDayIsReadOnceAndAMonthsSectionCountsOverTheHistory) {
  const std::string diary =
      std::string(kDiary) +
      "[Zelvo history 2026]\r\n2026-10-10=5\r\n2026-08-02=4\r\nnot-a-day=1\r\n"
      "[Zelvo history 2025]\r\n2025-12-31=6\r\n2026-01-01=2\r\n";
  EXPECT_EQ(DaysOf(diary), (std::vector<std::string>{"2025-12-31=6", "2026-08-02=4", "2026-09-05=9",
                                                     "2026-10-10=100", "2026-11-30=7",
                                                     "2026-12-01=1", "2026-12-18=20"}));
}

TEST(HistoryTest, AMonthsSummaryCountsItsDaysWithCallsAndItsBusiestDay) {
  const std::vector<DiaryDay> days = {{{2026, 9, 5}, 9},  {{2026, 9, 6}, 0},   {{2026, 9, 7}, 30},
                                      {{2026, 9, 8}, 30}, {{2026, 10, 1}, -4}, {{2026, 11, 2}, 0}};
  const std::vector<MonthSummary> months = SummariesOf(days);
  ASSERT_EQ(months.size(), 3u);
  EXPECT_EQ(months[0].Total, 69);
  EXPECT_EQ(months[0].DaysWithCalls, 3);
  EXPECT_EQ(months[0].Busiest.date, (TDate{2026, 9, 7}));  // the first of two
  EXPECT_EQ(months[1].Total, -4);
  EXPECT_EQ(months[1].DaysWithCalls, 0);
  EXPECT_EQ(months[2].Total, 0);
}

TEST(HistoryTest, TheDiarysOwnSectionsAreNeverMonths) {
  const std::vector<std::string> sections = {"Zelvo history 2026", "zelvo SETTINGS", "2026/12/01"};
  const SectionFormatChoice choice = ChooseSectionFormat(kJapanese, sections, kToday);
  EXPECT_EQ(choice.Notes, std::vector<std::string>{});
  // A pattern of the user's that would name a month as they are named is refused.
  const SectionFormatChoice own =
      ChooseSectionFormat({"Zelvo yyyy-MM", {"yyyy/MM/dd", "/"}, {}}, sections, kToday);
  EXPECT_EQ(SectionOf(own.Format, 2026, 9), "2026/09/01");
  EXPECT_EQ(own.Notes.size(), 1u);
  EXPECT_TRUE(IsOwnSection("ZELVO history 2026"));
  EXPECT_FALSE(IsOwnSection("Zelvo"));
}

// The Windows profile functions rewrite the whole file through the ANSI code page: what
// the program keeps in its own sections must come back byte for byte, and a save there
// keeps the sections it does not know.
TEST(HistoryTest, TheOwnSectionsHoldOnlyWhatTheWindowsProfileFunctionsKeep) {
  for (const char* text : {"2026-09-05", "12", "-4", "off", "on"}) EXPECT_TRUE(IsPlainText(text));
  for (const char* text :
       {"", " 1", "1 ", "a=b", "\"x\"", "'x'", ";x", "[x", "\xE6\x97\xA5", "a\tb"}) {
    EXPECT_FALSE(IsPlainText(text)) << text;
  }
  const std::string saved = SavedByTheWindow(kDiary);
  const std::string by_windows = profile::WriteString(saved, "2026/12/01", "18", "40");
  EXPECT_EQ(Replaced(by_windows, "18=40", "18=35"), saved);
}

}  // namespace
}  // namespace zelvo
