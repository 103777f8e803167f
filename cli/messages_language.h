#pragma once

#include <QTranslator>
#include <memory>
#include <string>

namespace zelvo::cli {

// Whether messages for a user under this locale (a POSIX name such as "ja_JP.UTF-8", as
// LC_MESSAGES holds it) are given in Japanese; any other is English, the texts' own.
bool WantsJapanese(const std::string& locale_name);

// Puts zelvo-cli's texts (CliText) into the language of the locale for as long as it
// lives. Needs the application object, which holds the translations.
class MessagesLanguage {
 public:
  explicit MessagesLanguage(const std::string& locale_name);
  ~MessagesLanguage();
  MessagesLanguage(const MessagesLanguage&) = delete;
  MessagesLanguage& operator=(const MessagesLanguage&) = delete;

 private:
  std::unique_ptr<QTranslator> translator_;
};

}  // namespace zelvo::cli
