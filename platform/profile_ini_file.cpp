/*
 * Serves the diary's settings from one INI file. Reads are answered from a parse made at the first
 * look-up and then kept. Writes go through Update, which drops that parse, takes the lock, applies
 * the edits to the file's text in memory and replaces the file if the text changed. The edits work
 * on an accessor over that text, so a read among them finds what earlier edits wrote.
 */
#include "platform/profile_ini_file.h"

#include <system_error>

#include "core/ini_integer.h"
#include "platform/file_replace.h"

namespace zelvo {
namespace {

// Applied to values read, not to values written: one of 1500 bytes is stored whole and read back
// as its first 1023.
constexpr size_t kMaxValueLength = 1023;

std::optional<std::string> Truncated(std::optional<std::string> value) {
  if (value && value->size() > kMaxValueLength) value->resize(kMaxValueLength);
  return value;
}

KeyValues Truncated(KeyValues values) {
  for (auto& [key, value] : values) {
    if (value.size() > kMaxValueLength) value.resize(kMaxValueLength);
  }
  return values;
}

// The default stands in both for a missing key and for text that yields no integer.
int32_t IntegerOf(const std::optional<std::string>& text, int32_t default_value) {
  return text ? ParseIniInteger(*text).value_or(default_value) : default_value;
}

// The edits of one update, made on the file's text in memory.
class TextIniFile final : public IniFile {
 public:
  explicit TextIniFile(std::string text) : text_(std::move(text)) {}

  int32_t ReadInteger(const std::string& section, const std::string& key,
                      int32_t default_value) override {
    return IntegerOf(ReadString(section, key), default_value);
  }
  void WriteInteger(const std::string& section, const std::string& key, int32_t value) override {
    WriteString(section, key, std::to_string(value));
  }
  std::optional<std::string> ReadString(const std::string& section,
                                        const std::string& key) override {
    return Truncated(profile::ReadString(text_, section, key));
  }
  void WriteString(const std::string& section, const std::string& key,
                   const std::string& value) override {
    Change(profile::WriteString(text_, section, key, value));
  }
  void WriteStrings(const std::string& section, const KeyValues& values) override {
    Change(profile::WriteStrings(text_, section, values));
  }
  KeyValues ReadSectionValues(const std::string& section) override {
    return Truncated(profile::SectionValues(text_, section));
  }
  void EraseSection(const std::string& section) override {
    Change(profile::EraseSection(text_, section));
  }
  // Nested edits join the update under way: they change the same text, with no lock or file write
  // of their own.
  void Update(const std::function<void(IniFile&)>& edits) override { edits(*this); }
  std::vector<std::string> SectionNames() override { return profile::Index(text_).SectionNames(); }

  const std::string& text() const { return text_; }
  bool changed() const { return changed_; }

 private:
  // The comparison must come before the move, while the old text is still there. Once set,
  // changed_ stays set: turning 1 into 2 and back into 1 still gets the file rewritten.
  void Change(std::string next) {
    changed_ = changed_ || next != text_;
    text_ = std::move(next);
  }

  std::string text_;
  bool changed_ = false;
};

}  // namespace

// The reference holds until the next Update, which resets the parse. When locking, reading or
// parsing throws, parse_ stays empty and the next read tries again.
const profile::Index& ProfileIniFile::Current() {
  if (parse_) return *parse_;
  try {
    const std::unique_ptr<FileLock> lock = LockAndRecover(env_, path_, read_wait_);
    parse_.emplace(env_.ReadFile(path_).value_or(std::string()));
  } catch (const std::system_error& error) {  // the user sees the diary's message, with its cause
    throw DiaryReadError(path_, error.code());
  } catch (const std::exception& error) {
    throw DiaryReadError(path_, {}, error.what());
  }
  return *parse_;
}

std::optional<std::string> ProfileIniFile::ReadString(const std::string& section,
                                                      const std::string& key) {
  return Truncated(Current().Read(section, key));
}

std::vector<std::string> ProfileIniFile::SectionNames() { return Current().SectionNames(); }

KeyValues ProfileIniFile::ReadSectionValues(const std::string& section) {
  return Truncated(Current().Values(section));
}

int32_t ProfileIniFile::ReadInteger(const std::string& section, const std::string& key,
                                    int32_t default_value) {
  return IntegerOf(ReadString(section, key), default_value);
}

// Edits must use the accessor they are handed: a read or write on this one from inside them would
// ask for the lock again. If they throw, none of their changes reach the file.
void ProfileIniFile::Update(const std::function<void(IniFile&)>& edits) {
  parse_.reset();
  try {
    // Held from the read to the replacement, so that a save under the same lock cannot land in
    // between and be overwritten.
    const std::unique_ptr<FileLock> lock = LockAndRecover(env_, path_);
    // A file that is there but cannot be read is never replaced.
    TextIniFile text(env_.ReadFile(path_).value_or(std::string()));
    edits(text);
    if (text.changed()) ReplaceContents(env_, path_, text.text());
  } catch (const DiaryWriteError&) {
    throw;
  } catch (const std::system_error& error) {  // the user sees the diary's message, with its cause
    throw DiaryWriteError(path_, error.code());
  } catch (const std::exception& error) {
    throw DiaryWriteError(path_, {}, error.what());
  }
}

// Each call costs its own lock and read; writes grouped in one Update share them.
void ProfileIniFile::WriteInteger(const std::string& section, const std::string& key,
                                  int32_t value) {
  Update([&](IniFile& file) { file.WriteInteger(section, key, value); });
}

void ProfileIniFile::WriteString(const std::string& section, const std::string& key,
                                 const std::string& value) {
  Update([&](IniFile& file) { file.WriteString(section, key, value); });
}

void ProfileIniFile::EraseSection(const std::string& section) {
  Update([&](IniFile& file) { file.EraseSection(section); });
}

}  // namespace zelvo
