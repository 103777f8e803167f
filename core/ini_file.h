#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace zelvo {

// Raised when the diary file cannot be changed. The message is the one the user sees.
class DiaryWriteError : public std::runtime_error {
 public:
  explicit DiaryWriteError(const std::string& path)
      : std::runtime_error(path + " に書き込めません") {}
};

// Integer access to one profile (INI) file. Reading never fails: a missing file,
// section, key or a value that is no integer gives the default. Writing and erasing
// raise DiaryWriteError when the file cannot be changed.
class IniFile {
 public:
  virtual ~IniFile() = default;
  virtual int32_t ReadInteger(const std::string& section, const std::string& key,
                              int32_t default_value) = 0;
  virtual void WriteInteger(const std::string& section, const std::string& key, int32_t value) = 0;
  virtual void EraseSection(const std::string& section) = 0;
};

// Creates an accessor for a full path; opening does not touch the file. The form
// opens one for each use and releases it at the end of that use.
class IniFileOpener {
 public:
  virtual ~IniFileOpener() = default;
  virtual std::unique_ptr<IniFile> Open(const std::string& path) = 0;
};

}  // namespace zelvo
