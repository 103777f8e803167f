// Which short date pattern names a diary's months: the locale's, one of its variants
// that a diary from Windows uses, or the user's own.
#include "platform/section_format.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "core/diary_names.h"
#include "platform/locale_date_format.h"
#include "platform/mem_env.h"
#include "platform/profile_file.h"
#include "support/diary_run.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::DiaryRun;
using testing::Fixture;

constexpr TDate kToday{2026, 12, 18};
constexpr char kPath[] = "/d/Zelvo.ini";

// Sets ZELVO_SHORT_DATE for the scope, or unsets it.
class ShortDateVariable {
 public:
  explicit ShortDateVariable(const char* value) {
    value ? ::setenv("ZELVO_SHORT_DATE", value, 1) : ::unsetenv("ZELVO_SHORT_DATE");
  }
  ~ShortDateVariable() { ::unsetenv("ZELVO_SHORT_DATE"); }
};

ShortDateFormat Chosen(MemEnv& env, const char* locale) {
  return DiarySectionFormats(env, kPath, kToday, ShortDateFormatOfLocale(locale)).front();
}

std::string SeptemberOf(const ShortDateFormat& format) { return SectionOf(format, 2026, 9); }

TEST(SectionFormatTest, VariantsDifferInTheYearsDigitsAndThePadding) {
  const std::vector<ShortDateFormat> variants = ShortDateVariants(ShortDateFormatOfLocale("en_US"));
  std::vector<std::string> septembers;
  for (const ShortDateFormat& variant : variants) septembers.push_back(SeptemberOf(variant));
  EXPECT_EQ(septembers,
            (std::vector<std::string>{"9/1/26", "9/01/26", "09/1/26", "09/01/26", "9/1/2026",
                                      "9/01/2026", "09/1/2026", "09/01/2026"}));
  // The locale's separator stays, and a pattern with one width of each has fewer.
  EXPECT_EQ(SeptemberOf(ShortDateVariants({"dd.mm.yy", "."})[4]), "1.9.2026");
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
    const ShortDateVariable unset(nullptr);
    MemEnv env;
    const std::string before = Fixture(c.fixture);
    env.PutFile(kPath, before);
    DiaryRun run(kToday, kPath, env, Chosen(env, c.locale));
    run.form.Logic.FormCreate();
    EXPECT_EQ(run.form.gd1.Cell(18, 1), "20");
    EXPECT_EQ(run.form.gd2.Cell(30, 1), "7");
    EXPECT_EQ(run.form.gd3.Cell(10, 1), "100");
    run.form.SpinEdit1.Type("15");
    run.form.Logic.Button1Click();
    run.form.Logic.FormDestroy();
    // December gains the minutes, September leaves, and no other section appears.
    const std::string after = *env.ReadFile(kPath);
    std::string expected = before.substr(0, before.find("[", before.find("\n")));
    expected += before.substr(before.find("[", before.find("[") + 1));
    expected.replace(expected.find("18=20"), 5, "18=35");
    EXPECT_EQ(after, expected);
    EXPECT_EQ(profile::ReadString(after, c.december, "18"), "35");
  }
}

TEST(SectionFormatTest, TheVariantNamingMostMonthsWinsAndTiesGoToTheLocales) {
  const struct {
    const char* name;
    std::string diary;
    const char* september;  // as the chosen format names it
  } cases[] = {
      {"more span months in yyyy", "[12/1/26]\n[12/1/2026]\n[11/1/2026]\n[10/1/2026]\n",
       "9/1/2026"},
      {"more span months in yy", "[12/1/26]\n[11/1/26]\n[12/1/2026]\n", "9/1/26"},
      {"a tie", "[12/1/26]\n[11/1/2026]\n", "9/1/26"},
      {"a tie without the locale's own", "[12/1/2026]\n[11/01/2026]\n[1/1/2020]\n", "9/1/2026"},
      {"no span month: most months anywhere", "[1/1/2020]\n[2/1/2020]\n[3/1/20]\n", "9/1/2026"},
      {"no span month, a tie", "[1/1/2020]\n[3/1/20]\n", "9/1/26"},
      {"no month at all", "[notes]\nk=1\n", "9/1/26"},
      {"no diary", "", "9/1/26"},
      {"letter case does not count", "[12/1/2026]\n", "9/1/2026"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ShortDateVariable unset(nullptr);
    MemEnv env;
    if (!c.diary.empty()) env.PutFile(kPath, c.diary);
    EXPECT_EQ(SeptemberOf(Chosen(env, "en_US.UTF-8")), c.september);
  }
}

TEST(SectionFormatTest, ZelvoShortDateOverridesLocaleAndDiary) {
  const struct {
    const char* value;
    const char* september;
    size_t warnings;
  } cases[] = {
      {"yyyy-MM-dd", "2026-09-01", 0},
      {"d/M/yyyy", "1/9/2026", 0},  // "/" is the user's own, not the locale's "."
      {"'yyyy'.mm", "'2026'.09", 0},
      {"dd\"MM\"", "01\"09\"", 0},
      {"no letters here", "01.09.26", 1},  // ignored: the locale's, chosen by the diary
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    const ShortDateVariable variable(c.value);
    MemEnv env;
    env.PutFile(kPath, "[12/1/2026]\n18=1\n");
    EXPECT_EQ(SeptemberOf(Chosen(env, "de_DE.UTF-8")), c.september);
    EXPECT_EQ(env.warnings().size(), c.warnings);
  }
}

}  // namespace
}  // namespace zelvo
