#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace zelvo {

// What a diary error is about, beside the message the window shows: the file, and the
// system's reason where there is one (a library's own text where there is none), so
// that a program can say why in its own words.
class DiaryError : public std::runtime_error {
 public:
  DiaryError(const std::string& message, std::string path, std::error_code reason,
             std::string detail)
      : std::runtime_error(message),
        path_(std::move(path)),
        reason_(reason),
        detail_(std::move(detail)) {}
  const std::string& Path() const { return path_; }
  std::error_code Reason() const { return reason_; }  // empty when none was given
  const std::string& Detail() const { return detail_; }

 private:
  std::string path_;
  std::error_code reason_;
  std::string detail_;
};

// Raised when the diary file cannot be changed. The message is the one the user sees.
class DiaryWriteError : public DiaryError {
 public:
  explicit DiaryWriteError(const std::string& path, std::error_code reason = {},
                           std::string detail = {})
      : DiaryError(path + " に書き込めません", path, reason, std::move(detail)) {}
};

// Raised when the diary file is there but cannot be read: showing its days as zeros
// without a word would let the next save write over the real totals.
class DiaryReadError : public DiaryError {
 public:
  explicit DiaryReadError(const std::string& path, std::error_code reason = {},
                          std::string detail = {})
      : DiaryError(path + " を読み込めません", path, reason, std::move(detail)) {}
};

// A section's keys and their values, in file order.
using KeyValues = std::vector<std::pair<std::string, std::string>>;

// Access to one profile (INI) file. A missing file, section or key, or a value that is
// no integer, reads as the default; a file that is there but cannot be read raises
// DiaryReadError. Writing and erasing raise DiaryWriteError when the file cannot be
// changed.
class IniFile {
 public:
  virtual ~IniFile() = default;
  virtual int32_t ReadInteger(const std::string& section, const std::string& key,
                              int32_t default_value) = 0;
  virtual void WriteInteger(const std::string& section, const std::string& key, int32_t value) = 0;
  // A value's text, nullopt when there is none.
  virtual std::optional<std::string> ReadString(const std::string& section,
                                                const std::string& key) = 0;
  virtual void WriteString(const std::string& section, const std::string& key,
                           const std::string& value) = 0;
  // Writes each key of the section as WriteString would, one after another; an
  // accessor may do it at once, so that thousands of keys cost one pass over the file.
  virtual void WriteStrings(const std::string& section, const KeyValues& values) {
    for (const auto& [key, value] : values) WriteString(section, key, value);
  }
  // Every key of the section with its value; of two copies of a key the first.
  virtual KeyValues ReadSectionValues(const std::string& section) = 0;
  virtual void EraseSection(const std::string& section) = 0;
  // The names of the file's sections, first copies only, in file order.
  virtual std::vector<std::string> SectionNames() = 0;
  // Runs edits on the file as it is at this moment, with no other save in between, and
  // replaces the file once with all they changed: a failure or a crash leaves all of it
  // or none. Reads inside see the file as it is then, with the edits made so far.
  virtual void Update(const std::function<void(IniFile&)>& edits) = 0;
};

// Creates an accessor for a full path; opening does not touch the file. The form
// opens one for each use and releases it at the end of that use.
class IniFileOpener {
 public:
  virtual ~IniFileOpener() = default;
  virtual std::unique_ptr<IniFile> Open(const std::string& path) = 0;
};

}  // namespace zelvo
