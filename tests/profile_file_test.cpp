#include "platform/profile_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

#include "support/temp_dir.h"

namespace zelvo {
namespace {

using testing::Fixture;

struct ReadCase {
  const char* section;
  const char* key;
  std::optional<std::string> expected;
};

// The same diary with CRLF, LF and lone CR line endings, and with a UTF-8 byte-order
// mark, must read alike.
class ProfileReadTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ProfileReadTest, FollowsTheWindowsReadingRules) {
  const std::string file = Fixture(GetParam());
  const ReadCase cases[] = {
      {"2000/06/01", "07", "45"},          // first copy of a key wins
      {"2000/06/01", "08", "12"},          // blanks and tabs around key and value
      {"2000/06/01", "09", "30"},          // a pair of double quotes goes
      {"2000/06/01", "10", " 5 "},         // so does a pair of single quotes, not the blanks
      {"2000/06/01", "13", "\"7'"},        // unmatched quotes stay
      {"2000/06/01", "11", std::nullopt},  // a comment
      {"2000/06/01", "12", std::nullopt},  // no "=": no key
      {"2000/06/01", "14", std::nullopt},  // a later copy of a section is not read
      {"2000/07/01", "01", "1"},           // blanks inside the brackets
      {"2000/05/01", "01", "10"},          //
      {"2000/05/01", "07", std::nullopt},  // keys belong to their own section
      {"2000/08/01", "01", std::nullopt},  // no such section
      {"mixed", "KEY", "upper"},           // ASCII letters match in any case
      {"\x93\xfa\x96\x7b", "\x83\x4c", "\x83\x5c"},    // Shift-JIS passes through
      {"\x93\xfa\x96\x5b", "\x83\x4c", std::nullopt},  // ... byte for byte
  };
  for (const ReadCase& c : cases) {
    EXPECT_EQ(profile::ReadString(file, c.section, c.key), c.expected)
        << "[" << c.section << "] " << c.key;
  }
}

INSTANTIATE_TEST_SUITE_P(LineEndings, ProfileReadTest,
                         ::testing::Values("windows_diary.ini", "unix_diary.ini", "mac_diary.ini",
                                           "bom_diary.ini"));

// Start-up's index sorts the headers; a sort that does not keep file order for equal
// names shows only in a diary of many sections, where it uses no insertion sort.
TEST(ProfileReadTest, TheFirstCopyOfASectionWinsInADiaryOfManySections) {
  for (const int sections : {17, 40, 200}) {
    for (const int first : {0, 7, sections / 2}) {
      std::string diary;
      for (int i = 0; i < sections; ++i) {
        const bool copy = i == first || i == sections - 1 || i == (first + sections) / 2;
        const std::string name = copy ? "2026/12/01" : "2020/" + std::to_string(100 + i);
        diary += "[" + name + "]\r\n18=" + std::to_string(i) + "\r\n";
      }
      SCOPED_TRACE(std::to_string(sections) + " sections, the first copy at " +
                   std::to_string(first));
      EXPECT_EQ(profile::Index(diary).Read("2026/12/01", "18"), std::to_string(first));
      EXPECT_EQ(profile::ReadString(diary, "2026/12/01", "18"), std::to_string(first));
    }
  }
}

TEST(ProfileReadTest, HeaderNameRunsToTheLastBracket) {
  EXPECT_EQ(profile::ReadString("[a]b]\nk=1\n", "a]b", "k"), "1");
  EXPECT_EQ(profile::ReadString("  [a] ; note\nk=1\n", "a", "k"), "1");
  // No closing bracket: no header, so the key stays in the section before.
  EXPECT_EQ(profile::ReadString("[a]\n[b\nk=1\n", "a", "k"), "1");
  EXPECT_EQ(profile::ReadString("k=1\n[a]\n", "a", "k"), std::nullopt);
  EXPECT_EQ(profile::ReadString("", "a", "k"), std::nullopt);
}

struct WriteCase {
  const char* name;
  const char* before;
  const char* section;
  const char* key;
  const char* value;
  const char* after;
};

TEST(ProfileWriteTest, PlacesLinesAsWindowsDoes) {
  const WriteCase cases[] = {
      {"new file", "", "s", "k", "1", "[s]\r\nk=1\r\n"},
      {"replace keeps place and spelling", "[s]\nA = 1 \n b=2\n", "s", "a", "5",
       "[s]\nA=5\n b=2\n"},
      {"replace keeps the line's own ending", "[s]\r\nk=1\rz=2\n", "s", "k", "-20",
       "[s]\r\nk=-20\rz=2\n"},
      {"replace the first copy only", "[s]\nk=1\nk=2\n", "s", "k", "3", "[s]\nk=3\nk=2\n"},
      {"new key after the last key line", "[s]\na=1\n; note\n\n[t]\nb=2\n", "s", "c", "3",
       "[s]\na=1\nc=3\r\n; note\n\n[t]\nb=2\n"},
      {"new key in a section without keys", "[s]\n; note\n[t]\n", "s", "c", "3",
       "[s]\nc=3\r\n; note\n[t]\n"},
      {"new key at an unended last line", "[s]\na=1", "s", "c", "3", "[s]\na=1\r\nc=3\r\n"},
      {"new key into the first copy", "[s]\na=1\n[s]\nb=2\n", "S", "c", "3",
       "[s]\na=1\nc=3\r\n[s]\nb=2\n"},
      {"new section at the end", "[s]\na=1\n\n", "t", "k", "0", "[s]\na=1\n\n[t]\r\nk=0\r\n"},
      {"new section after an unended line", "[s]\na=1", "t", "k", "0",
       "[s]\na=1\r\n[t]\r\nk=0\r\n"},
      {"byte-order mark stays", "\xEF\xBB\xBF[s]\r\na=1\r\n", "s", "a", "2",
       "\xEF\xBB\xBF[s]\r\na=2\r\n"},
      {"empty value", "[s]\na=1\n", "s", "a", "", "[s]\na=\n"},
  };
  for (const WriteCase& c : cases) {
    EXPECT_EQ(profile::WriteString(c.before, c.section, c.key, c.value), c.after) << c.name;
  }
}

TEST(ProfileWriteTest, ChangesOnlyTheOneLineOfARealDiary) {
  for (const char* name : {"windows_diary.ini", "unix_diary.ini", "mac_diary.ini"}) {
    const std::string before = Fixture(name);
    std::string expected = before;
    const std::string old_line = "  08 = 12 \t";
    expected.replace(expected.find(old_line), old_line.size(), "08=20");
    EXPECT_EQ(profile::WriteString(before, "2000/06/01", "08", "20"), expected) << name;
  }
}

TEST(ProfileWriteTest, RefusesWhatTheLayoutCannotHold) {
  const struct {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"", "k", "1"},    {"a]b", "k", "1"},  {" s", "k", "1"},   {"s\n", "k", "1"},
      {"s", "", "1"},    {"s", "a=b", "1"},  {"s", "[k", "1"},   {"s", ";k", "1"},
      {"s", "k ", "1"},  {"s", "k\r", "1"},  {"s", "k", "1\n2"}, {"s", "k", " 1"},
      {"s", "k", "'1'"}, {"s", "k", "\"\""},
  };
  for (const auto& c : cases) {
    EXPECT_THROW(profile::WriteString("[s]\nk=0\n", c.section, c.key, c.value),
                 std::invalid_argument)
        << "[" << c.section << "] " << c.key << "=" << c.value;
  }
  EXPECT_THROW(profile::WriteString("", "s", "k", std::string("a\0b", 3)), std::invalid_argument);
}

// Many keys at once come out as the same keys written one after another would.
TEST(ProfileWriteTest, ManyKeysAtOnceAsOneAfterAnother) {
  const std::string texts[] = {
      "",
      "[a]\r\nx=1\r\n[b]\r\ny=2\r\n",
      "[a]\r\nx=1\r\n; note\r\n\r\n[b]\r\ny=2",  // blank and comment lines, unended
      "[A]\nX = 1\ny=2\n[a]\nz=3\n",             // case, blanks, a second copy
      "[a]\rx=1",                                // lone CR, last line unended
      std::string("\xff\xfe[\0a\0]\0\r\0\n\0x\0=\0\x31\0\r\0\n\0", 22),  // UTF-16
  };
  const profile::KeyValues values = {
      {"y", "5"}, {"new", "6"}, {"x", "7"}, {"NEW", "8"}, {"last", "9"}};
  for (const std::string& text : texts) {
    std::string one_by_one = text;
    for (const auto& [key, value] : values)
      one_by_one = profile::WriteString(one_by_one, "a", key, value);
    EXPECT_EQ(profile::WriteStrings(text, "a", values), one_by_one)
        << ::testing::PrintToString(text);
  }
  EXPECT_THROW(profile::WriteStrings("", "a", {{"ok", "1"}, {"bad=key", "2"}}),
               std::invalid_argument);
}

TEST(ProfileEraseTest, RemovesEveryCopyUpToTheNextHeader) {
  const struct {
    const char* name;
    const char* before;
    const char* section;
    const char* after;
  } cases[] = {
      {"middle", "; top\n[a]\nk=1\n[b]\nk=2\n; b's note\n[c]\nk=3\n", "B",
       "; top\n[a]\nk=1\n[c]\nk=3\n"},
      {"last, unended", "[a]\nk=1\n[b]\nk=2", "b", "[a]\nk=1\n"},
      {"every copy", "[b]\nx=1\n[a]\nk=1\n[b]\ny=2\r\n", "b", "[a]\nk=1\n"},
      {"absent", "[a]\r\nk=1", "z", "[a]\r\nk=1"},
      {"after a byte-order mark", "\xEF\xBB\xBF[a]\nk=1\n[b]\n", "a", "\xEF\xBB\xBF[b]\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(profile::EraseSection(c.before, c.section), c.after) << c.name;
  }
}

TEST(ProfileEraseTest, LeavesTheRestOfARealDiaryByteForByte) {
  const std::string before = Fixture("windows_diary.ini");
  const std::string header = "[ 2000/07/01 ]\r\n01=1\r\n";
  std::string expected = before;
  expected.erase(expected.find(header), header.size());
  EXPECT_EQ(profile::EraseSection(before, "2000/07/01"), expected);
}

}  // namespace
}  // namespace zelvo
