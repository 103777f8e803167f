/*
 * Compares the texts of figures before and after an action and speaks what differs in one go. Run
 * remembers the texts when the outermost action starts, counts nested ones in depth_, and calls
 * SayChanges when the count is back at 0. A figure that changes and changes back within one action
 * is not spoken.
 */
#include "ui/figure_announcer.h"

#include <QAccessible>
#include <QLabel>
#include <QStringList>

namespace zelvo::ui {

FigureAnnouncer::FigureAnnouncer(QWidget& window, Figure total, Figure forecast)
    : speaker_(window), total_{total, {}}, forecast_{forecast, {}} {}

void FigureAnnouncer::Run(const std::function<void()>& action,
                          const std::function<QString()>& done) {
  // No reader listens: nothing to compare or say.
  if (!QAccessible::isActive()) {
    action();
    return;
  }
  if (depth_ == 0) Remember();
  ++depth_;
  try {
    action();
  } catch (...) {
    // The count has to come back down, or no later action would reach 0 and speak.
    --depth_;
    throw;
  }
  if (--depth_ == 0) SayChanges(done ? done() : QString());
}

void FigureAnnouncer::Remember() {
  for (Shown* shown : {&total_, &forecast_}) shown->before = shown->figure.value.text();
  if (extra_.figure) extra_.before = extra_.figure();
}

void FigureAnnouncer::SayChanges(const QString& done) {
  QStringList parts;
  if (!done.isEmpty()) parts << done;
  for (Shown* shown : {&total_, &forecast_}) {
    const QString now = shown->figure.value.text();
    if (now == shown->before) continue;
    parts << (shown->captioned ? now : shown->figure.caption.text() + QLatin1Char(' ') + now);
    shown->captioned = true;
  }
  if (extra_.figure) {
    const QString now = extra_.figure();
    if (now != extra_.before && !now.isEmpty()) parts << now;
  }
  if (!parts.isEmpty()) speaker_.Say(parts.join(QStringLiteral("、")));
}

}  // namespace zelvo::ui
