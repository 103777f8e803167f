/*
 * Checks integer and text access to one diary file through ProfileIniFile, run against MemEnv,
 * which keeps files in memory and counts reads and writes. A test stores a diary as raw bytes or
 * starts with no file, calls the reader or writer, then compares the result, the file's bytes or
 * the counts. gtest builds a new fixture for every test, so no file contents pass from one to the
 * next.
 */
#include "platform/profile_ini_file.h"

#include <gtest/gtest.h>

#include "platform/mem_env.h"

namespace zelvo {
namespace {

constexpr char kPath[] = "/home/user/zelvo/Zelvo.ini";

class IniFileTest : public ::testing::Test {
 protected:
  void Store(const std::string& bytes) { env_.PutFile(kPath, bytes); }
  // Must stay above ini_: members are built in declaration order, and ini_ is given env_.
  MemEnv env_;
  ProfileIniFile ini_{env_, kPath};
};

TEST_F(IniFileTest, ReadIntegerGivesTheDefaultForAnythingNotAnInteger) {
  Store(
      "[m]\r\nabc=abc\r\nmixed=12abc\r\nempty=\r\nhex=0x1E\r\ndollar=$1E\r\nblank=' 45'\r\n"
      "neg=-20\r\nbig=2147483648\r\n");
  // 0x1E and $1E are both hexadecimal, 16 + 14 = 30. 2147483648 is one above the largest int32_t,
  // so it gives the default instead of wrapping.
  const struct {
    const char* key;
    int32_t expected;
  } cases[] = {{"abc", 0},    {"mixed", 0}, {"empty", 0}, {"hex", 30},   {"dollar", 30},
               {"blank", 45}, {"neg", -20}, {"big", 0},   {"missing", 0}};
  for (const auto& c : cases) EXPECT_EQ(ini_.ReadInteger("m", c.key, 0), c.expected) << c.key;
  EXPECT_EQ(ini_.ReadInteger("other", "neg", 7), 7);
}

TEST_F(IniFileTest, MissingFileReadsAsDefaults) {
  EXPECT_EQ(ini_.ReadInteger("m", "01", 0), 0);
  EXPECT_EQ(ini_.ReadInteger("m", "01", -3), -3);
}

TEST_F(IniFileTest, ReadsAtMost1023Characters) {
  // The raw number is 1020 blanks and five digits, 1025 characters; cutting at 1023 before
  // trimming would leave only 123.
  Store("[m]\nlong=" + std::string(1500, '7') + "\nnumber=" + std::string(1020, ' ') + "12345\n");
  EXPECT_EQ(ini_.ReadString("m", "long"), std::string(1023, '7'));
  // Blanks around a value are no part of it, so they do not count.
  EXPECT_EQ(ini_.ReadInteger("m", "number", 0), 12345);
}

TEST_F(IniFileTest, ManyReadsCostOneRead) {
  Store("[m]\n01=1\n02=2\n");
  for (int i = 0; i < 93; ++i) ini_.ReadInteger("m", "02", 0);
  EXPECT_EQ(env_.reads(kPath), 1);
}

TEST_F(IniFileTest, ReadsAfterAWriteSeeIt) {
  Store("[m]\n01=1\n");
  EXPECT_EQ(ini_.ReadInteger("m", "01", 0), 1);
  ini_.WriteInteger("m", "01", 5);
  EXPECT_EQ(ini_.ReadInteger("m", "01", 0), 5);
}

TEST_F(IniFileTest, WritesCreateFileSectionAndKey) {
  ini_.WriteInteger("2000/06/01", "07", 45);
  EXPECT_EQ(*env_.ReadFile(kPath), "[2000/06/01]\r\n07=45\r\n");
  ini_.WriteInteger("2000/06/01", "07", -20);
  ini_.WriteInteger("2000/07/01", "01", 2147483647);
  EXPECT_EQ(*env_.ReadFile(kPath), "[2000/06/01]\r\n07=-20\r\n[2000/07/01]\r\n01=2147483647\r\n");
  EXPECT_EQ(ini_.ReadInteger("2000/06/01", "07", 0), -20);
}

TEST_F(IniFileTest, EraseSectionThatIsNotThereTouchesNothing) {
  ini_.EraseSection("2000/06/01");
  EXPECT_EQ(env_.ReadFile(kPath), std::nullopt);  // no file is made for it
  Store("[a]\nk=1\n");
  // Store may itself count as a write, so the check compares with this count and not with 0.
  const int writes = env_.writes();
  ini_.EraseSection("b");
  EXPECT_EQ(env_.writes(), writes);
  ini_.EraseSection("a");
  EXPECT_EQ(*env_.ReadFile(kPath), "");
}

TEST_F(IniFileTest, FailedWritesRaiseTheDiaryErrorWithTheFullPath) {
  Store("[a]\nk=1\n");
  env_.SetReadOnly(true);
  const std::string message = std::string(kPath) + " に書き込めません";
  try {
    ini_.WriteInteger("a", "k", 2);
    FAIL() << "no error";
  } catch (const DiaryWriteError& error) {
    EXPECT_EQ(error.what(), message);
  }
  EXPECT_THROW(ini_.EraseSection("a"), DiaryWriteError);
  // Neither refused call may leave a changed or half-written file.
  EXPECT_EQ(*env_.ReadFile(kPath), "[a]\nk=1\n");
}

}  // namespace
}  // namespace zelvo
