/*
 * Lends one IniFile out repeatedly: each Open returns a new Borrowed that passes its calls on to
 * the accessor the opener was given. The caller owns the wrapper and may destroy it at will, while
 * the accessor behind it stays for the next one.
 */
#include "cli/read_once.h"

namespace zelvo::cli {
namespace {

// The one accessor, lent out; it lives as long as its opener.
class Borrowed final : public IniFile {
 public:
  explicit Borrowed(IniFile& diary) : diary_(diary) {}
  int32_t ReadInteger(const std::string& section, const std::string& key,
                      int32_t default_value) override {
    return diary_.ReadInteger(section, key, default_value);
  }
  void WriteInteger(const std::string& section, const std::string& key, int32_t value) override {
    diary_.WriteInteger(section, key, value);
  }
  std::optional<std::string> ReadString(const std::string& section,
                                        const std::string& key) override {
    return diary_.ReadString(section, key);
  }
  void WriteString(const std::string& section, const std::string& key,
                   const std::string& value) override {
    diary_.WriteString(section, key, value);
  }
  KeyValues ReadSectionValues(const std::string& section) override {
    return diary_.ReadSectionValues(section);
  }
  void EraseSection(const std::string& section) override { diary_.EraseSection(section); }
  std::vector<std::string> SectionNames() override { return diary_.SectionNames(); }
  void Update(const std::function<void(IniFile&)>& edits) override { diary_.Update(edits); }

 private:
  // Not owned: the accessor must outlive each Borrowed that refers to it.
  IniFile& diary_;
};

}  // namespace

// The path is ignored: whichever file is asked for, the answer is the diary given to the
// constructor.
std::unique_ptr<IniFile> ReadOnceOpener::Open(const std::string&) {
  return std::make_unique<Borrowed>(diary_);
}

}  // namespace zelvo::cli
