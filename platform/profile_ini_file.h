#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "platform/env.h"
#include "platform/profile_file.h"

namespace zelvo {

// The diary's INI accessor over a profile file in an Env.
//
// The file is read, under the save lock, at the first read, and that parse serves every
// later read of this accessor, so start-up's many look-ups cost one read and one wait
// for the lock. The form opens an accessor for each use, so no parse outlives it.
// Writes always start from the file as it is at that moment, under the lock.
//
// With read_wait LockWait::kNone, the first read does not wait: when another save holds
// the lock, or it cannot be had, the file is read as it is, without recovering what an
// interrupted save left. The window opens so, and only its save waits.
class ProfileIniFile final : public IniFile {
 public:
  ProfileIniFile(Env& env, std::string path, Env::LockWait read_wait = Env::LockWait::kUpToLimit)
      : env_(env), path_(std::move(path)), read_wait_(read_wait) {}

  int32_t ReadInteger(const std::string& section, const std::string& key,
                      int32_t default_value) override;
  void WriteInteger(const std::string& section, const std::string& key, int32_t value) override;
  void EraseSection(const std::string& section) override;
  void Update(const std::function<void(IniFile&)>& edits) override;

  std::vector<std::string> SectionNames() override;
  // A value's text, at most 1023 characters of it, as the profile services read it.
  std::optional<std::string> ReadString(const std::string& section,
                                        const std::string& key) override;
  void WriteString(const std::string& section, const std::string& key,
                   const std::string& value) override;
  KeyValues ReadSectionValues(const std::string& section) override;

 private:
  const profile::Index& Current();

  Env& env_;
  std::string path_;
  Env::LockWait read_wait_;
  std::optional<profile::Index> parse_;
};

class ProfileIniFileOpener final : public IniFileOpener {
 public:
  explicit ProfileIniFileOpener(Env& env, Env::LockWait read_wait = Env::LockWait::kUpToLimit)
      : env_(env), read_wait_(read_wait) {}
  std::unique_ptr<IniFile> Open(const std::string& path) override {
    return std::make_unique<ProfileIniFile>(env_, path, read_wait_);
  }

 private:
  Env& env_;
  Env::LockWait read_wait_;
};

}  // namespace zelvo
