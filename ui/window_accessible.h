#pragma once

#include <QAccessibleWidget>

namespace zelvo::ui {

// A top-level window as screen readers know windows: a frame named by its title. Pictures
// that only decorate it, such as the banner, are left out of what a reader walks through.
class WindowAccessible final : public QAccessibleWidget {
 public:
  explicit WindowAccessible(QWidget* window);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;

 private:
  QList<QAccessibleInterface*> Children() const;
};

// Lets Qt make a WindowAccessible for each plain top-level widget when a reader asks.
void InstallWindowAccessibility();

}  // namespace zelvo::ui
