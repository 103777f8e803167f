// Zelvo: a diary of telephone-call minutes.
#include <QApplication>

#include "core/form1_layout.h"
#include "platform/desktop_notification.h"
#include "platform/exe_path.h"
#include "platform/profile_ini_file.h"
#include "platform/section_format_rules.h"
#include "platform/system_clock.h"
#include "ui/Unit1.h"
#include "ui/display_required.h"
#include "ui/window_font.h"

int main(int argc, char* argv[]) {
  using namespace zelvo;
  // The program reads no command line, and Qt sees none either, only the program's name;
  // its environment variables, such as QT_QPA_PLATFORM, still apply.
  int qt_argc = argc > 0 ? 1 : 0;
  char* qt_argv[] = {argc > 0 ? argv[0] : nullptr, nullptr};
  ui::DisplayRequired display;
  QApplication application(qt_argc, qt_argv);
  display.Opened();
  ui::SetUpApplication(application);

  const SystemClock clock;
  // The window opens without waiting for another save's lock; only its own save waits.
  ProfileIniFileOpener diary(PosixEnv(), Env::LockWait::kNone);
  const std::string path = ExecutableDirectory() + "Zelvo.ini";
  const auto warn = [](const std::string& note) { PosixEnv().Warn(note); };
  ui::TForm1 form(TForm1Services{
      clock, UserSectionFormatRules(), path, diary, warn, [&](const std::string& warning) {
        // Sent before the window goes, as long as a user waits.
        NotifyDesktop(kApplicationTitle, warning, std::chrono::milliseconds{1000}, warn);
      }});
  form.Start();
  application.exec();
  form.Finish();
  return 0;
}
