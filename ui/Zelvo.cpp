// Zelvo: a diary of telephone-call minutes.
#include <QApplication>

#include "platform/exe_path.h"
#include "platform/profile_ini_file.h"
#include "platform/locale_date_format.h"
#include "platform/system_clock.h"
#include "ui/Unit1.h"
#include "ui/window_font.h"

int main(int argc, char* argv[]) {
  using namespace zelvo;
  ui::PrepareApplication();
  QApplication application(argc, argv);
  ui::SetUpApplication(application);

  const SystemClock clock;
  ProfileIniFileOpener diary(PosixEnv());
  ui::TForm1 form(
      TForm1Services{clock, UserShortDateFormat(), ExecutableDirectory() + "Zelvo.ini", diary});
  form.Start();
  application.exec();
  form.Finish();
  return 0;
}
