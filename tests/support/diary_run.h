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
  explicit CountingOpener(Env& env) : inner_(env) {}
  std::unique_ptr<IniFile> Open(const std::string& path) override {
    ++opens;
    return inner_.Open(path);
  }
  int opens = 0;

 private:
  ProfileIniFileOpener inner_;
};

// One run of the program on a diary file, without a window, under a locale whose short
// date is format.
struct DiaryRun {
  DiaryRun(TDate today, const std::string& diary_path, Env& env = PosixEnv(),
           ShortDateFormat format = {"yyyy/mm/dd", "/"})
      : clock(today),
        opener(env),
        form(TForm1Services{clock, SectionFormatRules{"", format, {}}, diary_path, opener,
                            [this](const std::string& note) { notes.push_back(note); }}) {}

  FixedClock clock;
  CountingOpener opener;
  std::vector<std::string> notes;  // what the user was told
  WindowlessForm1 form;
};

}  // namespace zelvo::testing
