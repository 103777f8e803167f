// Diary files that no well-behaved writer makes: each read gives a defined result and
// each write changes only its one line.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/mem_env.h"
#include "platform/profile_file.h"
#include "platform/profile_ini_file.h"
#include "platform/utf16.h"

namespace zelvo {
namespace {

using namespace std::string_literals;

// One row of the table below. Reading key in section of before must give read; writing write_key
// with write_value into the same before must give after, byte for byte.
struct HostileCase {
  const char* name;
  // A std::string and not a const char*, because some files hold NUL bytes, which would end a C
  // string early.
  std::string before;
  const char* section;
  const char* key;
  // nullopt means that the key is not found, which is a different answer from an empty value.
  std::optional<std::string> read;
  const char* write_key;  // written in the same section
  const char* write_value;
  std::string after;
};

// Changes only the first place where from occurs, in a copy of the text. The searched text must
// occur, since replace throws std::out_of_range when find gives npos.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  return text.replace(text.find(from), from.size(), to);
}

std::string Utf16(const std::string& utf8, utf16::ByteOrder order = utf16::ByteOrder::kLittle) {
  return utf16::FromWtf8(utf8, order);
}

// The big-endian bytes of UTF-16 code units, made without the conversion under test.
std::string BigEndian(std::u16string_view units) {
  std::string bytes;
  for (const char16_t unit : units) {
    // High byte first: the unit 0xD800 becomes D8 00. Units are not checked for pairing, so a lone
    // surrogate passes through as it is.
    bytes += static_cast<char>(unit >> 8);
    bytes += static_cast<char>(unit & 0xFF);
  }
  return bytes;
}

TEST(HostileDiaryTest, ReadsAreDefinedAndWritesChangeOneLine) {
  // Both [s] and [t] hold a k, with some 50 MB of comment lines between them. The case asks for
  // the k of [t], so it must get past all of that and give 7, not the 5 at the top.
  std::string fifty_megabytes = "[s]\r\nk=5\r\n";
  const std::string comment = "; " + std::string(1000, 'x') + "\r\n";
  while (fifty_megabytes.size() < 50'000'000) fifty_megabytes += comment;
  fifty_megabytes += "[t]\r\nk=7\r\n";
  const std::string one_megabyte_line = "[s]\r\nbig=" + std::string(1 << 20, 'v') + "\r\nk=1\r\n";
  // A lone surrogate and an odd last byte, which must come back untouched.
  const std::string utf16_before =
      Utf16("\uFEFF[s]\r\nk=1\r\n; ノート\r\n") + "\x00\xD8"s + Utf16("=x\r\n") + "\x41"s;
  // Differs from the text before only in the value of k. The bytes 00 D8 are the lone unit 0xD800
  // in little-endian order, and the s suffix is needed because a plain literal would end at that
  // first NUL.
  const std::string utf16_after =
      Utf16("\uFEFF[s]\r\nk=2\r\n; ノート\r\n") + "\x00\xD8"s + Utf16("=x\r\n") + "\x41"s;
  // The same trial in the other byte order, with a section name outside ASCII. The final 0x41 is
  // half a code unit and has to stay the last byte of the file.
  const std::string utf16be_before = BigEndian(u"\uFEFF[月]\r\nk=1\r\n\xD800=x\r\n") + "\x41"s;
  const std::string utf16be_after = BigEndian(u"\uFEFF[月]\r\nk=2\r\n\xD800=x\r\n") + "\x41"s;

  // Among the rules these rows fix: the first of several equal sections or keys is the one read
  // and rewritten; a last line without a newline gets one before a key is added after it; a
  // rewritten line loses the blanks around its key and value, while the header above keeps its
  // own; and a line ending in a lone CR keeps that ending.
  const HostileCase cases[] = {
      {"NUL bytes", "[s]\r\na=1\0x\r\nk=5\r\n; \0 note\r\n"s, "s", "a", "1\0x"s, "k", "6",
       "[s]\r\na=1\0x\r\nk=6\r\n; \0 note\r\n"s},
      {"50 MB", fifty_megabytes, "t", "k", "7", "k", "8",
       Replaced(fifty_megabytes, "[t]\r\nk=7", "[t]\r\nk=8")},
      {"1 MB line", one_megabyte_line, "s", "big", std::string(1 << 20, 'v'), "k", "2",
       Replaced(one_megabyte_line, "k=1", "k=2")},
      {"no trailing newline", "[s]\r\nk=1", "s", "k", "1", "n", "2", "[s]\r\nk=1\r\nn=2\r\n"},
      {"lone CR", "[s]\rk=1\r[t]\rk=2\r", "s", "k", "1", "k", "3", "[s]\rk=3\r[t]\rk=2\r"},
      {"UTF-8 byte-order mark", "\xEF\xBB\xBF[s]\r\nk=1\r\n", "s", "k", "1", "k", "2",
       "\xEF\xBB\xBF[s]\r\nk=2\r\n"},
      {"UTF-16LE", utf16_before, "s", "k", "1", "k", "2", utf16_after},
      {"UTF-16LE, new key", Utf16("\uFEFF[s]\r\nk=1\r\n"), "s", "k", "1", "n", "2",
       Utf16("\uFEFF[s]\r\nk=1\r\nn=2\r\n")},
      {"UTF-16BE", utf16be_before, "月", "k", "1", "k", "2", utf16be_after},
      {"UTF-16BE, new section", BigEndian(u"\uFEFF[s]\r\nk=1\r\n"), "t", "k", std::nullopt, "k",
       "2", BigEndian(u"\uFEFF[s]\r\nk=1\r\n[t]\r\nk=2\r\n")},
      {"Shift-JIS", "[\x93\xfa\x96\x7b]\r\n\x83\x4c=\x83\x5c\r\n", "\x93\xfa\x96\x7b", "\x83\x4c",
       "\x83\x5c", "\x83\x4c", "\x82\xa0", "[\x93\xfa\x96\x7b]\r\n\x83\x4c=\x82\xa0\r\n"},
      {"key before any section", "k=0\r\n[s]\r\nk=1\r\n", "s", "k", "1", "k", "2",
       "k=0\r\n[s]\r\nk=2\r\n"},
      {"duplicates", "[s]\r\nk=1\r\nk=2\r\n[s]\r\nk=3\r\n", "s", "k", "1", "k", "4",
       "[s]\r\nk=4\r\nk=2\r\n[s]\r\nk=3\r\n"},
      {"header without bracket", "[s]\r\n[t\r\nk=1\r\n", "s", "k", "1", "k", "2",
       "[s]\r\n[t\r\nk=2\r\n"},
      {"blanks and tabs", " \t[ s ]\t\r\n\t k \t= \t1 \t\r\nz=0\r\n", "s", "k", "1", "k", "2",
       " \t[ s ]\t\r\nk=2\r\nz=0\r\n"},
  };
  for (const HostileCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(profile::ReadString(c.before, c.section, c.key), c.read);
    const std::string after = profile::WriteString(c.before, c.section, c.write_key, c.write_value);
    // Compared with == inside EXPECT_TRUE so that a failure prints two sizes and not up to 50 MB
    // of text twice.
    EXPECT_TRUE(after == c.after) << "wrote " << after.size() << " bytes, not " << c.after.size();
    // Reading the result back shows that the reader finds the very line the writer changed or
    // added, also where the key is a duplicate or its section is new.
    EXPECT_EQ(profile::ReadString(after, c.section, c.write_key), c.write_value);
  }
}

// The line "[t" opens nothing, so the k=1 below it still belongs to [s]. Asking for t finds no
// key, and writing to t adds a whole new section at the end and leaves the broken line alone.
TEST(HostileDiaryTest, ASectionWithoutItsBracketIsNoSection) {
  EXPECT_EQ(profile::ReadString("[s]\r\n[t\r\nk=1\r\n", "t", "k"), std::nullopt);
  EXPECT_EQ(profile::WriteString("[s]\r\n[t\r\nk=1\r\n", "t", "k", "2"),
            "[s]\r\n[t\r\nk=1\r\n[t]\r\nk=2\r\n");
}

// No profile service reads UTF-32, and 8-bit or UTF-16 lines added to it would leave a
// file in two encodings.
TEST(HostileDiaryTest, AUtf32DiaryIsRefusedForReadingAndWriting) {
  // The little-endian mark FF FE 00 00 begins with the UTF-16 mark FF FE, so looking at two bytes
  // only would take this file for UTF-16.
  for (const std::string& mark : {"\xFF\xFE\0\0"s, "\0\0\xFE\xFF"s}) {
    MemEnv env;
    const std::string bytes = mark + "[\0\0\0s\0\0\0]\0\0\0"s;
    env.PutFile("/d/Zelvo.ini", bytes);
    ProfileIniFile ini(env, "/d/Zelvo.ini");
    // The read must throw and not fall back to its default of 0, which would look like a diary
    // without the key.
    EXPECT_THROW(ini.ReadInteger("s", "k", 0), DiaryReadError);
    EXPECT_THROW(ini.WriteInteger("s", "k", 1), DiaryWriteError);
    EXPECT_THROW(ini.EraseSection("s"), DiaryWriteError);
    EXPECT_EQ(env.ReadFile("/d/Zelvo.ini"), bytes);
  }
}

// The value has 1500 digits and the text read stops at 1023. Even that many nines do not fit a
// 32-bit integer, so ReadInteger answers with the default it was given, -1.
TEST(HostileDiaryTest, TheAccessorReadsTheFirst1023CharactersOfALongValue) {
  MemEnv env;
  env.PutFile("/d/Zelvo.ini", "[s]\r\nv=" + std::string(1500, '9') + "\r\n");
  ProfileIniFile ini(env, "/d/Zelvo.ini");
  EXPECT_EQ(ini.ReadString("s", "v"), std::string(1023, '9'));
  EXPECT_EQ(ini.ReadInteger("s", "v", -1), -1);
}

// What a UTF-16 file cannot hold would be written as other text than was asked for.
TEST(HostileDiaryTest, ANameOrValueAUtf16FileCannotHoldIsRefused) {
  const std::string file = BigEndian(u"\uFEFF[s]\r\nk=1\r\n");
  // Each text is bad in its own way: C0 AF spells "/" (0x2F) in two bytes, F4 9E A7 9E works out
  // to 0x11E9DE, and E3 81 lacks its third byte. The two halves D800 and DC00, once in the file,
  // would read back as one four-byte character, not as the six bytes given.
  const struct {
    const char* name;
    std::string text;
  } cases[] = {
      {"a longer form than needed", "\xC0\xAF"},
      {"past U+10FFFF", "0/06/0\xF4\x9E\xA7\x9E"},  // found by the fuzzer
      {"a surrogate pair written apart", "\xED\xA0\x80\xED\xB0\x80"},
      {"a character cut short", "\xE3\x81"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The same text is tried as value, key and section name, since all three end up in the file.
    EXPECT_THROW(profile::WriteString(file, "s", "k", c.text), std::invalid_argument);
    EXPECT_THROW(profile::WriteString(file, "s", c.text, "1"), std::invalid_argument);
    EXPECT_THROW(profile::WriteString(file, c.text, "k", "1"), std::invalid_argument);
  }
  // A lone surrogate is a code unit the file can hold, and reads back as written.
  const std::string lone = "\xED\xA0\x80";
  EXPECT_EQ(profile::ReadString(profile::WriteString(file, "s", "k", lone), "s", "k"), lone);
}

TEST(HostileDiaryTest, UnpairedSurrogatesAndOddBytesRoundTrip) {
  // After the mark come a lone low surrogate (DC00), a proper pair (D83D DE00), a lone high one
  // (D800) and half a unit. The conversion covers whole units only, so OddTail has to supply the
  // final 7A.
  const std::string raw = "\xFF\xFE\x00\xDC\x3D\xD8\x00\xDE\x00\xD8"s + "\x7A";
  EXPECT_EQ(
      utf16::FromWtf8(utf16::ToWtf8(raw, utf16::ByteOrder::kLittle), utf16::ByteOrder::kLittle) +
          std::string(utf16::OddTail(raw)),
      raw);
  // The byte FF occurs in no UTF-8 sequence, so there is no code unit to write for it.
  EXPECT_THROW(utf16::FromWtf8("\xFF", utf16::ByteOrder::kBig), std::invalid_argument);
}

}  // namespace
}  // namespace zelvo
