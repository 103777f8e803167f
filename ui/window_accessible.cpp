/*
 * Gives screen readers a top-level window whose children leave out pictures without text. The
 * factory wraps widgets that are windows and declines others. Children() filters Qt's list afresh
 * on each call, and count, lookup and index all go through it, so they agree.
 */
#include "ui/window_accessible.h"

#include <QLabel>

namespace zelvo::ui {
namespace {

QAccessibleInterface* MakeWindowAccessible(const QString& class_name, QObject* object) {
  if (class_name != QLatin1StringView("QWidget") || !object->isWidgetType()) return nullptr;
  auto* widget = static_cast<QWidget*>(object);
  return widget->isWindow() ? new WindowAccessible(widget) : nullptr;
}

// A picture with no text says nothing a listener needs.
bool Decorative(const QAccessibleInterface* child) {
  const auto* label = qobject_cast<const QLabel*>(child->object());
  return label != nullptr && label->text().isEmpty() && !label->pixmap().isNull();
}

}  // namespace

WindowAccessible::WindowAccessible(QWidget* window)
    : QAccessibleWidget(window, QAccessible::Window) {}

QList<QAccessibleInterface*> WindowAccessible::Children() const {
  QList<QAccessibleInterface*> children;
  // The base class is named outright because the overrides here call Children() and would recurse.
  // If the base has a picture at 0, its child 1 becomes 0.
  const int all = QAccessibleWidget::childCount();
  for (int i = 0; i < all; ++i) {
    QAccessibleInterface* child = QAccessibleWidget::child(i);
    if (child != nullptr && !Decorative(child)) children.append(child);
  }
  return children;
}

int WindowAccessible::childCount() const { return static_cast<int>(Children().size()); }

QAccessibleInterface* WindowAccessible::child(int index) const {
  const QList<QAccessibleInterface*> children = Children();
  return index >= 0 && index < children.size() ? children.at(index) : nullptr;
}

int WindowAccessible::indexOfChild(const QAccessibleInterface* child) const {
  // Gives -1 for a child left out; the cast only lets the pointer be compared.
  return static_cast<int>(Children().indexOf(const_cast<QAccessibleInterface*>(child)));
}

void InstallWindowAccessibility() { QAccessible::installFactory(MakeWindowAccessible); }

}  // namespace zelvo::ui
