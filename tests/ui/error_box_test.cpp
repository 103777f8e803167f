/*
 * Checks that a message gains a full stop only when its last character sorts after ".": "Disk
 * full" does, "(1,2)" does not, and an empty message stays empty.
 */
#include "ui/error_box.h"

#include <gtest/gtest.h>

namespace zelvo::ui {
namespace {

TEST(ErrorBoxTest, AppendsAFullStopAfterCharactersThatSortAfterIt) {
  const struct {
    const char* message;
    const char* shown;
  } cases[] = {
      {"/home/u/Zelvo.ini に書き込めません", "/home/u/Zelvo.ini に書き込めません."},
      {"Disk full", "Disk full."},
      {"Done.", "Done."},
      {"Really!", "Really!"},  // "!" sorts before "."
      {"(1,2)", "(1,2)"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

}  // namespace
}  // namespace zelvo::ui
