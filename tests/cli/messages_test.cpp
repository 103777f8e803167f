// zelvo-cli's own messages: English by default, Japanese under a Japanese locale of
// messages, each line in one style.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/messages_language.h"
#include "cli_diary.h"
#include "cli_run.h"
#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::kDiary;
using testing::kToday;
using testing::RunCliUnder;
using testing::TempDir;
using testing::WriteBytes;

// The language alone decides, whatever the country, encoding or modifier: en_JP is English, and jv
// and jam only resemble ja.
TEST(MessagesTest, JapaneseForJapaneseLocalesOnly) {
  for (const char* locale : {"ja_JP.UTF-8", "ja_JP.eucJP", "ja_JP", "ja", "ja_JP.UTF-8@cjk"}) {
    EXPECT_TRUE(cli::WantsJapanese(locale)) << locale;
  }
  for (const char* locale : {"", "C", "C.UTF-8", "POSIX", "en_US.UTF-8", "de_DE.UTF-8", "jv_ID",
                             "jam_JM", "en_JP.UTF-8"}) {
    EXPECT_FALSE(cli::WantsJapanese(locale)) << locale;
  }
}

// Runs each case under three locales and compares the first line it prints. German stands for a
// language without texts of its own, which gets the English ones. The month's name 12月 is expected
// under all three.
TEST(MessagesTest, InTheUsersLanguage) {
  TempDir dir;
  const std::string diary = dir / "Zelvo.ini";
  const std::string missing = dir / "missing/Zelvo.ini";
  const struct {
    std::vector<std::string> arguments;
    std::string english;
    std::string japanese;  // each the first line of stderr, else of stdout
  } cases[] = {
      {{"add", "15"}, "2026-12-18: 35 minutes (+15)", "2026-12-18: 35 分 (+15)"},
      {{"add", "x"},
       "zelvo-cli: 'x' is not a whole number of minutes",
       "zelvo-cli: 'x' は分数を表す整数ではありません"},
      {{"set", "2026-02-30", "1"},
       "zelvo-cli: '2026-02-30' is not a date: 2026-02 has 28 days",
       "zelvo-cli: '2026-02-30' は日付ではありません。2026-02 は 28 日までです"},
      {{"add", "1", "--day", "2026-12-19"},
       "zelvo-cli: 2026-12-19 is after today, 2026-12-18",
       "zelvo-cli: 2026-12-19 は今日 (2026-12-18) より後です"},
      {{"bogus"},
       "zelvo-cli: unknown command 'bogus'",
       "zelvo-cli: 'bogus' という名前のコマンドはありません"},
      {{"add", "1", "--bogus"},
       "zelvo-cli: unknown option '--bogus'",
       "zelvo-cli: '--bogus' という名前のオプションはありません"},
      {{"--diary", missing, "add", "1"},
       "zelvo-cli: cannot write " + missing + ": no such folder",
       "zelvo-cli: " + missing + " に書き込めません: フォルダーがありません"},
      {{"--diary", missing, "export"},
       "zelvo-cli: there is no diary " + missing + ", nor its folder; it reads as empty",
       "zelvo-cli: ダイアリー " + missing +
           " もそのフォルダーもありません。空のダイアリーとして読みます"},
      {{"show", "--days", "10"}, "12月 (2026-12): 21 minutes", "12月 (2026-12): 21 分"},
      {{"help"},
       "Usage: zelvo-cli [options] COMMAND [ARGUMENTS]",
       "Usage: zelvo-cli [options] COMMAND [ARGUMENTS]"},
  };
  for (const testing::CliLocale& locale :
       {testing::CliLocale{}, testing::CliLocale{"de_DE.UTF-8", 1}, testing::kJapanese}) {
    for (const auto& c : cases) {
      // Written anew for each run, since add saves: today's 20 minutes become 35, and without this
      // the next locale would get 50 and show a month of 36 minutes instead of 21.
      WriteBytes(diary, kDiary);
      const testing::CliResult result = RunCliUnder(locale, c.arguments, kToday, diary);
      // Errors and the note on a missing diary come on stderr; add, show and help leave it empty
      // here, so their stdout is taken.
      const std::string& text = result.err.empty() ? result.out : result.err;
      const bool japanese = locale.messages == testing::kJapanese.messages;
      EXPECT_EQ(text.substr(0, text.find('\n')), japanese ? c.japanese : c.english)
          << locale.messages << " " << ::testing::PrintToString(c.arguments);
    }
  }
  // The help's own texts, too.
  const testing::CliResult help = RunCliUnder(testing::kJapanese, {"help"}, kToday, diary);
  // The usage line is the same in both languages, so only the text below it can show that the help
  // is translated.
  EXPECT_NE(help.out.find("コマンド:\n  show      3 か月分と範囲の合計"), std::string::npos)
      << help.out;
}

// One style: every message starts with the program's name and a lower-case word or a
// quoted value, with no full stop at its end.
TEST(MessagesTest, OneStyle) {
  TempDir dir;
  const std::string diary = dir / "Zelvo.ini";
  // Each of these must put a message on stderr, or the prefix check below ends the test. The large
  // number is the greatest 32-bit int, which today's 20 minutes would carry past the range; the
  // last command hands the diary, a text file, to an import that reads a database.
  const std::vector<std::vector<std::string>> commands = {
      {},
      {"bogus"},
      {"add"},
      {"add", "x"},
      {"add", "1", "--x"},
      {"add", "1", "--day"},
      {"add", "1", "2"},
      {"--version", "add"},
      {"set", "x", "1"},
      {"show", "--days", "0"},
      {"export", "--format", "x"},
      {"--diary", dir / "no/Zelvo.ini", "add", "1"},
      {"--diary", dir / "no/Zelvo.ini", "show"},
      {"--diary", diary, "--diary", diary, "show"},
      {"add", "--quiet", "2147483647"},
      {"import", "bogus"},
      {"import", "csv"},
      {"import", "linphone", "--from", dir / "none.db"},
      {"import", "gnome-calls", "--from", diary}};
  for (const auto& arguments : commands) {
    WriteBytes(diary, kDiary);
    const std::string err = RunCliUnder({}, arguments, kToday, diary).err;
    const std::string first = err.substr(0, err.find('\n'));
    const std::string shown = ::testing::PrintToString(arguments);
    // An assertion that ends the test, as the lines below index into this text and take its last
    // character, which needs the prefix to be there.
    ASSERT_EQ(first.rfind("zelvo-cli: ", 0), 0u) << shown << err;
    // The prefix is 11 characters long, so this is the message's first one. With nothing after the
    // prefix it is the string's closing null, which fails the next check.
    const char start = first[11];
    // Besides a word or a quoted value, a message may start with an option, a date or number, or
    // an absolute path.
    EXPECT_TRUE((start >= 'a' && start <= 'z') || start == '\'' || start == '-' ||
                (start >= '0' && start <= '9') || start == '/')
        << shown << ": " << first;
    EXPECT_NE(first.back(), '.') << shown << ": " << first;
  }
}

}  // namespace
}  // namespace zelvo
