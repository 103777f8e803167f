// Runs the diary's start-up on the real diary file beside this executable, without a
// window, and prints the three months it loaded. Nothing is saved.
#include <cstdio>
#include <exception>
#include <string>

#include "core/windowless_form1.h"
#include "platform/exe_path.h"
#include "platform/profile_ini_file.h"
#include "platform/locale_date_format.h"
#include "platform/system_clock.h"

namespace {

void PrintGrid(const zelvo::MemStringGrid& grid) {
  std::printf("%s\n", grid.Cell(0, 0).c_str());
  // Stops at the first column whose row 0 is empty, so a grid filled up to column 30 prints 30
  // lines.
  for (int d = 1; d <= 31 && !grid.Cell(d, 0).empty(); ++d) {
    const std::string ordinal = grid.Cell(d, 2);
    // The joined string is a temporary that lives until printf returns, so its c_str() stays valid
    // for the call. An ordinal of 5 prints as "#5".
    std::printf("  %2d  %6s%s\n", d, grid.Cell(d, 1).c_str(),
                ordinal.empty() ? "" : ("  #" + ordinal).c_str());
  }
}

}  // namespace

int main() {
  try {
    zelvo::SystemClock clock;
    zelvo::ProfileIniFileOpener diary(zelvo::PosixEnv());
    const std::string path = zelvo::ExecutableDirectory() + "Zelvo.ini";
    // Declared after clock and diary, so it is destroyed before them.
    zelvo::WindowlessForm1 form(
        zelvo::TForm1Services{clock, zelvo::UserShortDateFormat(), path, diary});
    form.Logic.FormCreate();
    std::printf("Diary file: %s\n", path.c_str());
    // Oldest month first: row 2 numbers the range from gd3 towards gd1, so the ordinals rise down
    // the output.
    PrintGrid(form.gd3);
    PrintGrid(form.gd2);
    PrintGrid(form.gd1);
    std::printf("Range total: %s\nForecast over %d days: %s\n", form.Label2.Caption().c_str(),
                form.SpinEdit2.Value(), form.Label3.Caption().c_str());
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
  }
  return 0;
}
