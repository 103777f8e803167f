#pragma once

#include <string>

#include "core/windowless_form1.h"
#include "platform/env.h"
#include "platform/profile_ini_file.h"

namespace zelvo::testing {

// Counts how often the form opens the diary.
class CountingOpener final : public IniFileOpener {
 public:
  explicit CountingOpener(Env& env) : inner_(env) {}
  std::unique_ptr<IniFile> Open(const std::string& path) override {
    ++opens;
    return inner_.Open(path);
  }
  int opens = 0;

 private:
  ProfileIniFileOpener inner_;
};

// One run of the program on a diary file, without a window.
struct DiaryRun {
  DiaryRun(TDate today, const std::string& diary_path, Env& env = PosixEnv(),
           ShortDateFormat format = {"yyyy/mm/dd", "/"})
      : clock(today), opener(env), form(TForm1Services{clock, format, diary_path, opener}) {}

  FixedClock clock;
  CountingOpener opener;
  WindowlessForm1 form;
};

}  // namespace zelvo::testing
