/*
 * Reads settings through a cached parse and writes them by rewriting the whole file under its
 * lock. Reads go through Current, which fills parse_ on first use; both writers hand Rewrite a
 * function from old text to new, and a replaced file drops the cache.
 */
#include "platform/ini_file.h"

#include <stdexcept>
#include <system_error>

#include "platform/ini_integer.h"

namespace zelvo {

constexpr size_t kMaxValueLength = 1023;

const profile::Index& ProfileIniFile::Current() {
  if (!parse_) parse_.emplace(env_.ReadFile(path_).value_or(std::string()));
  return *parse_;
}

std::optional<std::string> ProfileIniFile::ReadString(const std::string& section,
                                                      const std::string& key) {
  std::optional<std::string> value = Current().Read(section, key);
  if (value && value->size() > kMaxValueLength) value->resize(kMaxValueLength);
  return value;
}

int32_t ProfileIniFile::ReadInteger(const std::string& section, const std::string& key,
                                    int32_t default_value) {
  const std::optional<std::string> text = ReadString(section, key);
  if (!text) return default_value;
  return ParseIniInteger(*text).value_or(default_value);
}

// The lock is taken before the read, so that a change made by another holder of the lock is not
// overwritten with older text. A system_error from any step leaves as DiaryWriteError.
template <typename Change>
void ProfileIniFile::Rewrite(Change change) {
  try {
    const std::unique_ptr<FileLock> lock = env_.LockFile(path_);
    const std::optional<std::string> file = env_.ReadFile(path_);
    // Without this check an unreadable file would pass for an empty one and be replaced by the new
    // key alone.
    if (!file && env_.Exists(path_)) throw DiaryWriteError(path_);  // there, but unreadable
    const std::string old_bytes = file.value_or(std::string());
    const std::string new_bytes = change(old_bytes);
    // Unchanged text is not written, and erasing a section from a missing file does not create it.
    if (file ? new_bytes == old_bytes : new_bytes.empty()) return;
    env_.ReplaceFile(path_, new_bytes);
  } catch (const std::system_error&) {
    throw DiaryWriteError(path_);
  }
  parse_.reset();
}

void ProfileIniFile::WriteInteger(const std::string& section, const std::string& key,
                                  int32_t value) {
  Rewrite([&](const std::string& text) {
    return profile::WriteString(text, section, key, std::to_string(value));
  });
}

void ProfileIniFile::EraseSection(const std::string& section) {
  Rewrite([&](const std::string& text) { return profile::EraseSection(text, section); });
}

}  // namespace zelvo
