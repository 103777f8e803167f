/*
 * Runs ReplaceContents with the POSIX environment on real files in a temporary folder and then
 * looks at what the folder holds. Two tests cover replacements that succeed, which must keep the
 * permission bits and a symbolic link. The other two cover refusals, which must arrive as
 * std::system_error and leave the old file as it was. Directory listings are compared whole, so a
 * leftover temporary shows under whatever name it has.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "platform/file_replace.h"
#include "support/temp_dir.h"
#include "support/unprivileged.h"

namespace zelvo {
namespace {

using testing::ListDirectory;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

TEST(PosixEnvTest, ReplaceKeepsPermissionBits) {
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, "old");
  ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
  ReplaceContents(PosixEnv(), path, "new");
  EXPECT_EQ(ReadBytes(path), "new");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  EXPECT_EQ(ListDirectory(dir.path()), "Zelvo.ini");  // no temporary left
}

TEST(PosixEnvTest, ReplaceWritesThroughASymbolicLink) {
  TempDir dir;
  std::filesystem::create_directory(dir / "real");
  WriteBytes(dir / "real/diary.ini", "old");
  // The target is relative, so it resolves from the link's own folder and not from the working
  // directory.
  std::filesystem::create_symlink("real/diary.ini", dir / "Zelvo.ini");
  ReplaceContents(PosixEnv(), dir / "Zelvo.ini", "new");
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "Zelvo.ini"));
  EXPECT_EQ(ReadBytes(dir / "real/diary.ini"), "new");
  EXPECT_EQ(ListDirectory(dir / "real"), "diary.ini");
}

TEST(PosixEnvTest, FailuresLeaveTheOldFileAndNoTemporary) {
  TempDir dir;
  std::filesystem::create_directory(dir / "adir");
  std::filesystem::create_symlink("nowhere.ini", dir / "dangling.ini");
  WriteBytes(dir / "kept.ini", "old");
  for (const char* name : {"adir", "dangling.ini", "missing/Zelvo.ini"}) {
    EXPECT_THROW(ReplaceContents(PosixEnv(), dir / name, "new"), std::system_error) << name;
  }
  EXPECT_EQ(ListDirectory(dir.path()), "adir dangling.ini kept.ini");
  EXPECT_TRUE(std::filesystem::is_empty(dir / "adir"));
}

TEST(PosixEnvTest, AFolderAndAFileTheUserCannotWriteFailAndKeepTheFile) {
  TempDir dir;
  const std::string path = dir / "Zelvo.ini";
  WriteBytes(path, "old");
  // The callback gives 0 when the replacement throws and 1 when it goes through.
  const int result = testing::RunWithoutWriteAccess(dir.path(), [&] {
    try {
      ReplaceContents(PosixEnv(), path, "new");
    } catch (const std::system_error&) {
      return 0;
    }
    return 1;
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(ReadBytes(path), "old");
  EXPECT_EQ(ListDirectory(dir.path()), "Zelvo.ini");
}

}  // namespace
}  // namespace zelvo
