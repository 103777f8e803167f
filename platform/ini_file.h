#pragma once

#include <optional>
#include <string>

#include "core/ini_file.h"
#include "platform/env.h"
#include "platform/profile_file.h"

namespace zelvo {

// The diary's INI accessor over a profile file in an Env.
//
// The file is parsed at the first read and the parse serves every later read of this
// accessor, so start-up's many look-ups cost one parse. The form opens an accessor
// for each use, so no parse outlives it. Writes always start from the file as it is.
class ProfileIniFile final : public IniFile {
 public:
  ProfileIniFile(Env& env, std::string path) : env_(env), path_(std::move(path)) {}

  int32_t ReadInteger(const std::string& section, const std::string& key,
                      int32_t default_value) override;
  void WriteInteger(const std::string& section, const std::string& key, int32_t value) override;
  void EraseSection(const std::string& section) override;

  // A value's text, at most 1023 characters of it, as the profile services read it.
  std::optional<std::string> ReadString(const std::string& section, const std::string& key);

 private:
  const profile::Index& Current();
  template <typename Change>
  void Rewrite(Change change);

  Env& env_;
  std::string path_;
  std::optional<profile::Index> parse_;
};

class ProfileIniFileOpener final : public IniFileOpener {
 public:
  explicit ProfileIniFileOpener(Env& env) : env_(env) {}
  std::unique_ptr<IniFile> Open(const std::string& path) override {
    return std::make_unique<ProfileIniFile>(env_, path);
  }

 private:
  Env& env_;
};

}  // namespace zelvo
