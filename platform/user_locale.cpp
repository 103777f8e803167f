/*
 * Finds the user's locale name in the environment and asks Qt for a locale's first weekday.
 */
#include "platform/user_locale.h"

#include <QLocale>
#include <QString>
#include <cstdlib>

namespace zelvo {

std::string UserLocaleName(const char* category) {
  for (const char* variable : {"LC_ALL", category, "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, so the next one decides.
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

int FirstDayOfWeekOfLocale(const std::string& locale_name) {
  // "de_DE.UTF-8@euro": only language and territory name the week.
  const std::string name = locale_name.substr(0, locale_name.find_first_of(".@"));
  const QLocale locale(QString::fromStdString(name));
  // QLocale falls back to C for a name it has no data for, so that starts on Sunday too.
  if (name.empty() || locale.language() == QLocale::C) return Qt::Sunday;
  return locale.firstDayOfWeek();
}

}  // namespace zelvo
