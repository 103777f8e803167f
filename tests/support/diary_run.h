#pragma once

#include <string>
#include <vector>

#include "core/windowless_form1.h"
#include "platform/env.h"
#include "platform/profile_ini_file.h"

namespace zelvo::testing {

// Counts how often the form opens the diary.
class CountingOpener final : public IniFileOpener {
 public:
  CountingOpener(Env& env, Env::LockWait read_wait) : inner_(env, read_wait) {}
  std::unique_ptr<IniFile> Open(const std::string& path) override {
    ++opens;
    return inner_.Open(path);
  }
  int opens = 0;

 private:
  ProfileIniFileOpener inner_;
};

// One run of the program on a diary file, without a window, under a locale whose short
// date is format. With read_wait kNone, start-up reads as the window's does.
struct DiaryRun {
  DiaryRun(TDate today, const std::string& diary_path, Env& env = PosixEnv(),
           ShortDateFormat format = {"yyyy/mm/dd", "/"},
           Env::LockWait read_wait = Env::LockWait::kUpToLimit)
      : clock(today),
        opener(env, read_wait),
        form(TForm1Services{clock, SectionFormatRules{"", format, {}}, diary_path, opener,
                            [this](const std::string& note) { notes.push_back(note); },
                            [this](const std::string& warning) {
                              warnings.push_back({warning, form.Self.Closed()});
                            }}) {}

  FixedClock clock;
  CountingOpener opener;
  std::vector<std::string> notes;  // what the user was told
  struct Warning {
    std::string text;
    bool after_close;  // given once the window had gone
  };
  std::vector<Warning> warnings;  // of the plan
  WindowlessForm1 form;
};

}  // namespace zelvo::testing
