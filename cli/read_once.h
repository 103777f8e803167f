#pragma once

#include <memory>
#include <string>

#include "core/ini_file.h"

namespace zelvo::cli {

// Opens one accessor for every use, so that a command that reads the diary in several
// steps (the window's start-up, then the plan) reads it, and waits for its lock, once.
class ReadOnceOpener final : public IniFileOpener {
 public:
  explicit ReadOnceOpener(IniFile& diary) : diary_(diary) {}
  std::unique_ptr<IniFile> Open(const std::string& path) override;

 private:
  IniFile& diary_;
};

}  // namespace zelvo::cli
