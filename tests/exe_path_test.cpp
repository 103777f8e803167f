/*
 * Checks that ExecutableDirectory names the running executable's folder, with a trailing slash,
 * even when the working directory has been changed to the root.
 */
#include "platform/exe_path.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

namespace zelvo {
namespace {

TEST(ExePathTest, IsTheRunningExecutablesDirectoryWhereverWeRun) {
  const std::string expected =
      std::filesystem::canonical("/proc/self/exe").parent_path().string() + "/";
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path("/");
  EXPECT_EQ(ExecutableDirectory(), expected);
  std::filesystem::current_path(cwd);
}

}  // namespace
}  // namespace zelvo
