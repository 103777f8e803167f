#pragma once

#include <string>

#include "core/date.h"
#include "core/ini_file.h"
#include "core/section_format_choice.h"

namespace zelvo::ui {

// What the history window reads the diary with: the main window's own.
struct HistorySources {
  const Clock& Today;
  SectionFormatRules DateFormats;
  std::string DiaryPath;
  IniFileOpener& Diary;
};

}  // namespace zelvo::ui
