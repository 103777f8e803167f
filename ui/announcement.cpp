/*
 * Carries a sentence to the screen reader as the accessible name of a one-pixel child widget,
 * which the factory here presents under the role of a notification.
 */
#include "ui/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace zelvo::ui {
namespace {

constexpr char kNoticeName[] = "zelvo-announcement";

// Nothing to see or click: one transparent pixel in the window's corner.
class Notice final : public QWidget {
 public:
  explicit Notice(QWidget* window) : QWidget(window) {
    setObjectName(kNoticeName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 1, 1);
  }
};

// Qt asks the installed factories in turn, so nullptr leaves other objects to the rest. The object
// name is the test, since Notice has no Q_OBJECT and so goes by its base's class name.
QAccessibleInterface* MakeNoticeAccessible(const QString&, QObject* object) {
  if (object->objectName() != QLatin1StringView(kNoticeName) || !object->isWidgetType()) {
    return nullptr;
  }
  return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
}

}  // namespace

void Announcement::Say(const QString& sentence) {
  if (!QAccessible::isActive()) return;
  if (notice_ == nullptr) {
    QAccessible::installFactory(MakeNoticeAccessible);
    notice_ = new Notice(&window_);
  }
  notice_->hide();
  notice_->setAccessibleName(sentence);
  notice_->show();
}

}  // namespace zelvo::ui
