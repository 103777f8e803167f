#include "platform/locale_date_format.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <cctype>

#include "platform/user_locale.h"

namespace zelvo {
namespace {

bool IsCLocale(const std::string& name) {
  return name.empty() || name == "C" || name == "POSIX" || name.rfind("C.", 0) == 0;
}

// The separator is the first character between date parts: not a letter, a blank or
// inside quotes.
std::string SeparatorOf(const std::string& pattern) {
  bool quoted = false;
  for (const char c : pattern) {
    if (c == '\'') quoted = !quoted;
    const auto u = static_cast<unsigned char>(c);
    if (!quoted && c != '\'' && u < 0x80 && !std::isalnum(u) && c != ' ') return std::string(1, c);
  }
  return "/";
}

// Qt's letters d, dd, M, MM, yy and yyyy read the same in the diary's case-insensitive
// pattern, and its quoted literals are quoted there too.
ShortDateFormat FormatOfQtPattern(const QString& qt_pattern) {
  const std::string pattern = qt_pattern.toStdString();
  return ShortDateFormat{pattern, SeparatorOf(pattern)};
}

}  // namespace

ShortDateFormat ShortDateFormatOfLocale(const std::string& locale_name) {
  // "ja_JP.UTF-8@modifier": only language and territory name the date format.
  const std::string name = locale_name.substr(0, locale_name.find_first_of(".@"));
  if (IsCLocale(locale_name) || IsCLocale(name)) return ShortDateFormat{};
  const QLocale locale(QString::fromStdString(name));
  if (locale.language() == QLocale::C) return ShortDateFormat{};
  return FormatOfQtPattern(locale.dateFormat(QLocale::ShortFormat));
}

ShortDateFormat UserShortDateFormat() {
  const std::string name = UserLocaleName("LC_TIME");
  return name.empty() ? ShortDateFormat{} : ShortDateFormatOfLocale(name);
}

}  // namespace zelvo

namespace zelvo {

std::vector<ShortDateFormat> EveryLocalesShortDateFormat() {
  QStringList patterns;
  for (const QLocale& locale :
       QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
    const QString pattern = locale.dateFormat(QLocale::ShortFormat);
    // A month or day by name is no number a section can be read by.
    if (pattern.contains("MMM") || pattern.contains("ddd")) continue;
    if (!patterns.contains(pattern)) patterns << pattern;
  }
  std::vector<ShortDateFormat> formats;
  for (const QString& pattern : patterns) formats.push_back(FormatOfQtPattern(pattern));
  return formats;
}

}  // namespace zelvo
