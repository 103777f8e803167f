// GoogleTest's main, with the application object every widget needs.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/display_required.h"
#include "ui/window_font.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // The window's tests need no display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  zelvo::ui::DisplayRequired display;
  QApplication application(argc, argv);
  display.Opened();
  zelvo::ui::SetUpApplication(application);
  return RUN_ALL_TESTS();
}
