// Which short date pattern names a diary's months: the locale's, one of its variants
// that a diary from Windows uses, another locale's that a hook or cron job wrote it in,
// or the user's own.
#include <gtest/gtest.h>

#include "core/day_total.h"
#include "core/diary_names.h"
#include "core/section_format_choice.h"
#include "platform/locale_date_format.h"
#include "platform/mem_env.h"
#include "platform/profile_file.h"
#include "platform/profile_ini_file.h"
#include "support/diary_run.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::DiaryRun;
using testing::Fixture;
using Notes = std::vector<std::string>;

constexpr TDate kToday{2026, 12, 18};
constexpr char kPath[] = "/d/Zelvo.ini";

SectionFormatRules Rules(const char* locale, const char* own = "") {
  return {own, ShortDateFormatOfLocale(locale), EveryLocalesShortDateFormat};
}

std::vector<std::string> SectionsOf(const std::string& diary) {
  return profile::Index(diary).SectionNames();
}

SectionFormatChoice Choice(const std::string& diary, const char* locale, const char* own = "") {
  return ChooseSectionFormat(Rules(locale, own), SectionsOf(diary), kToday);
}

std::string SeptemberOf(const ShortDateFormat& format) { return SectionOf(format, 2026, 9); }

// Nearest first: of two that read the same sections, the nearer to the locale's wins.
TEST(SectionFormatTest, VariantsDifferInTheYearsDigitsAndThePadding) {
  const std::vector<ShortDateFormat> variants = ShortDateVariants(ShortDateFormatOfLocale("en_US"));
  std::vector<std::string> septembers;
  for (const ShortDateFormat& variant : variants) septembers.push_back(SeptemberOf(variant));
  EXPECT_EQ(septembers,
            (std::vector<std::string>{"9/1/26", "9/01/26", "09/1/26", "9/1/2026", "09/01/26",
                                      "9/01/2026", "09/1/2026", "09/01/2026"}));
  // The locale's separator stays, and a pattern with one width of each has fewer.
  EXPECT_EQ(SeptemberOf(ShortDateVariants({"dd.mm.yy", "."})[7]), "1.9.2026");
  EXPECT_EQ(ShortDateVariants({"yyyy", "/"}).size(), 2u);
}

struct WindowsCase {
  const char* locale;
  const char* fixture;
  const char* december;  // the section the save must write into
};

// Each diary as Windows writes it under the locale, opened with the locale's Qt data.
TEST(SectionFormatTest, ADiaryFromWindowsShowsItsDaysAndIsSavedIntoItsOwnMonths) {
  const WindowsCase cases[] = {
      {"en_US.UTF-8", "us_windows_diary.ini", "12/1/2026"},
      {"de_DE.UTF-8", "de_windows_diary.ini", "01.12.2026"},
      {"ja_JP.UTF-8", "ja_windows_diary.ini", "2026/12/01"},
      {"C", "us_windows_diary.ini", "12/1/2026"},
  };
  for (const WindowsCase& c : cases) {
    SCOPED_TRACE(c.locale);
    MemEnv env;
    const std::string before = Fixture(c.fixture);
    env.PutFile(kPath, before);
    DiaryRun run(kToday, kPath, env, ShortDateFormatOfLocale(c.locale));
    run.form.Logic.FormCreate();
    EXPECT_EQ(run.form.gd1.Cell(18, 1), "20");
    EXPECT_EQ(run.form.gd2.Cell(30, 1), "7");
    EXPECT_EQ(run.form.gd3.Cell(10, 1), "100");
    run.form.SpinEdit1.Type("15");
    run.form.Logic.Button1Click();
    // December gains the minutes, September leaves for the history, and no other month's
    // section appears.
    const std::string after = *env.ReadFile(kPath);
    std::string expected = before.substr(0, before.find("[", before.find("\n")));
    expected += before.substr(before.find("[", before.find("[") + 1));
    expected.replace(expected.find("18=20"), 5, "18=35");
    expected += "[Zelvo history 2026]\r\n2026-09-01=3\r\n2026-10-10=100\r\n2026-11-30=7\r\n";
    EXPECT_EQ(after, expected);
    EXPECT_EQ(profile::ReadString(after, c.december, "18"), "35");
    EXPECT_EQ(run.notes, Notes{});
  }
}

TEST(SectionFormatTest, TheVariantNamingMostShownMonthsWinsAndTiesGoToTheLocales) {
  const struct {
    const char* name;
    std::string diary;
    const char* september;  // as the chosen format names it
  } cases[] = {
      {"more shown months in yyyy", "[12/1/26]\n[12/1/2026]\n[11/1/2026]\n[10/1/2026]\n",
       "9/1/2026"},
      {"more shown months in yy", "[12/1/26]\n[11/1/26]\n[12/1/2026]\n", "9/1/26"},
      {"a tie", "[12/1/26]\n[11/1/2026]\n", "9/1/26"},
      {"a tie with the locale's own, the other naming more months elsewhere",
       "[12/1/26]\n[12/1/2026]\n[1/1/2020]\n[2/1/2020]\n", "9/1/26"},
      {"more shown months in yy, more months overall in yyyy",
       "[12/1/26]\n[11/1/26]\n[12/1/2026]\n[1/1/2020]\n[2/1/2020]\n[3/1/2020]\n", "9/1/26"},
      {"a tie without the locale's own", "[12/1/2026]\n[11/01/2026]\n[1/1/2020]\n", "9/1/2026"},
      {"the month a save erases is not shown", "[9/1/2026]\n[8/1/2026]\n[11/01/26]\n", "9/01/26"},
      {"no shown month: most months anywhere", "[1/1/2020]\n[2/1/2020]\n[3/1/20]\n", "9/1/2026"},
      {"no shown month, a tie", "[1/1/2020]\n[3/1/20]\n", "9/1/26"},
      {"no month at all", "[notes]\nk=1\n", "9/1/26"},
      {"no diary", "", "9/1/26"},
      {"letter case does not count", "[12/1/2026]\n", "9/1/2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SeptemberOf(Choice(c.diary, "en_US.UTF-8").Format), c.september);
  }
}

// A hook or cron job runs under another locale than the window, often the C locale.
TEST(SectionFormatTest, ADiaryWrittenUnderAnotherLocaleIsReadAndWrittenInItsOwnPattern) {
  const struct {
    const char* name;
    const char* locale;
    std::string diary;
    const char* september;
  } cases[] = {
      {"Japanese, under C", "C", "[2026/12/01]\r\n18=30\r\n", "2026/09/01"},
      {"Japanese, under US English", "en_US.UTF-8", "[2026/12/01]\r\n18=30\r\n", "2026/09/01"},
      {"German, under Japanese", "ja_JP.UTF-8", "[01.12.2026]\r\n18=30\r\n", "01.09.2026"},
      // The first of the month tells day and month apart: 1/12 is no first of January.
      {"British, under US English", "en_US.UTF-8", "[1/12/2026]\r\n[1/11/2026]\r\n", "1/9/2026"},
      {"only past months, in German, under C", "C", "[01.05.2026]\r\n[01.06.2026]\r\n",
       "01.09.2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const SectionFormatChoice choice = Choice(c.diary, c.locale);
    EXPECT_EQ(SeptemberOf(choice.Format), c.september);
    EXPECT_EQ(choice.Notes, Notes{});
    EXPECT_EQ(choice.Unread, Notes{});
  }
}

TEST(SectionFormatTest, ASecondSectionOfAShownMonthIsNamedAndNotRead) {
  const std::string diary = "[2026/12/01]\r\n18=30\r\n[12/1/26]\r\n18=5\r\n";
  const struct {
    const char* locale;
    const char* read;
    const char* other;
  } cases[] = {
      {"ja_JP.UTF-8", "2026/12/01", "12/1/26"},
      {"C", "12/1/26", "2026/12/01"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    const SectionFormatChoice choice = Choice(diary, c.locale);
    EXPECT_EQ(SectionOf(choice.Format, 2026, 12), c.read);
    EXPECT_EQ(choice.Notes, Notes{});
    ASSERT_EQ(choice.Unread.size(), 1u);
    EXPECT_NE(choice.Unread[0].find(std::string("[") + c.other + "] names 2026-12 as [" + c.read +
                                    "] does"),
              std::string::npos)
        << choice.Unread[0];
  }
}

TEST(SectionFormatTest, SectionsInNoKnownPatternAreNamedWithTheSettingThatReadsThem) {
  const SectionFormatChoice choice = Choice("[Dec 2026]\r\n18=30\r\n", "C");
  EXPECT_EQ(SeptemberOf(choice.Format), "9/1/26");
  ASSERT_EQ(choice.Notes.size(), 1u);
  EXPECT_NE(choice.Notes[0].find("[Dec 2026]"), std::string::npos);
  EXPECT_NE(choice.Notes[0].find("ZELVO_SHORT_DATE"), std::string::npos);
}

TEST(SectionFormatTest, ZelvoShortDateOverridesLocaleAndDiary) {
  const struct {
    const char* value;
    const char* september;
    size_t notes;
  } cases[] = {
      {"yyyy-MM-dd", "2026-09-01", 0},
      {"d/M/yyyy", "1/9/2026", 0},  // "/" is the user's own, not the locale's "."
      {"'yyyy'.mm", "'2026'.09", 0},
      {"dd\"MM\"", "01\"09\"", 0},
      {"MM", "09", 0},                       // names the four months a save touches apart
      {"no letters here", "01.09.2026", 1},  // ignored: the locale's variant the diary uses
      {"yyyy", "01.09.2026", 1},             // one section for all four: refused likewise
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const SectionFormatChoice choice = Choice("[01.12.2026]\n18=1\n", "de_DE.UTF-8", c.value);
    EXPECT_EQ(SeptemberOf(choice.Format), c.september);
    EXPECT_EQ(choice.Notes.size(), c.notes);
  }
}

TEST(SectionFormatTest, ALocalePatternThatNamesMonthsAlikeGivesWayToTheDefault) {
  const SectionFormatRules rules{"", {"yyyy", "/"}, {}};
  const SectionFormatChoice choice = ChooseSectionFormat(rules, {}, kToday);
  EXPECT_EQ(SeptemberOf(choice.Format), "9/1/26");
  EXPECT_EQ(choice.Notes.size(), 1u);
}

// Under a pattern without a month every month's section would be [2026], and the save's
// erase of the month three back would take the one it had just written.
TEST(SectionFormatTest, ASaveUnderAPatternWithoutAMonthKeepsTheDiary) {
  MemEnv env;
  env.PutFile(kPath, "[2026]\r\n18=20\r\n");
  ProfileIniFile diary(env, kPath);
  const DaySave saved = SaveDayTotal(diary, Rules("C", "yyyy"), kToday, kToday,
                                     [](int32_t stored) { return stored + 15; });
  EXPECT_EQ(env.ReadFile(kPath), "[2026]\r\n18=20\r\n[12/1/26]\r\n18=15\r\n");
  ASSERT_FALSE(saved.Notes.empty());
  EXPECT_EQ(saved.Notes[0].rfind("ZELVO_SHORT_DATE=yyyy gives two months", 0), 0u);
}

}  // namespace
}  // namespace zelvo
