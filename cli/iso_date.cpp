#include "cli/iso_date.h"

#include <QDate>

namespace zelvo::cli {

std::optional<TDate> IsoDateOf(const QString& text) {
  // Qt::ISODate would also take "2026/12/01" and anything after the day.
  const QDate date = QDate::fromString(text, u"yyyy-MM-dd");
  if (!date.isValid()) return std::nullopt;
  return TDate{date.year(), date.month(), date.day()};
}

std::string IsoText(const TDate& date) {
  return QDate(date.Year, date.Month, date.Day).toString(Qt::ISODate).toStdString();
}

}  // namespace zelvo::cli
