/*
 * Chooses Japanese by the locale's name and keeps the translator installed from constructor to
 * destructor; for another locale the pointer stays null, and nothing is installed or removed.
 */
#include "cli/messages_language.h"

#include <QCoreApplication>
#include <stdexcept>

namespace zelvo::cli {

bool WantsJapanese(const std::string& locale_name) {
  // The language code must end there or be followed by one of these separators, so "jam" is not
  // Japanese.
  return locale_name == "ja" || locale_name.rfind("ja_", 0) == 0 ||
         locale_name.rfind("ja.", 0) == 0 || locale_name.rfind("ja@", 0) == 0;
}

MessagesLanguage::MessagesLanguage(const std::string& locale_name) {
  if (!WantsJapanese(locale_name)) return;
  // Built into the program by qt_add_translations; missing, it is a broken build.
  translator_ = std::make_unique<QTranslator>();
  if (!translator_->load(":/i18n/zelvo-cli_ja.qm")) {
    throw std::logic_error("zelvo-cli's Japanese texts are not built in");
  }
  if (!QCoreApplication::installTranslator(translator_.get())) {
    throw std::logic_error("zelvo-cli's texts need the application object");
  }
}

MessagesLanguage::~MessagesLanguage() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

}  // namespace zelvo::cli
