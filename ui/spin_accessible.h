#pragma once

#include <QAccessibleWidget>

namespace zelvo::ui {

class QtSpinEdit;

// A spin field as screen readers read spin buttons: its text, which can be edited, and
// its value with its range and step, so that a reader speaks the whole value on focus
// and each new value after Up, Down or typing. The text has one run of attributes over
// its whole length: a reader splits a line by the runs, and empty runs, as Qt's own
// line edit reports, cost the value its last character.
class SpinAccessible final : public QAccessibleWidget,
                             public QAccessibleTextInterface,
                             public QAccessibleEditableTextInterface,
                             public QAccessibleValueInterface {
 public:
  explicit SpinAccessible(QtSpinEdit* field);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QString text(QAccessible::Text type) const override;
  QAccessible::State state() const override;

  // QAccessibleTextInterface
  void selection(int index, int* start, int* end) const override;
  int selectionCount() const override;
  void addSelection(int start, int end) override;
  void removeSelection(int index) override;
  void setSelection(int index, int start, int end) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int start, int end) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int, int) override {}  // the whole value always shows
  QString attributes(int offset, int* start, int* end) const override;

  // QAccessibleEditableTextInterface
  void deleteText(int start, int end) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int start, int end, const QString& text) override;

  // QAccessibleValueInterface
  QVariant currentValue() const override;
  void setCurrentValue(const QVariant& value) override;
  QVariant maximumValue() const override;
  QVariant minimumValue() const override;
  QVariant minimumStepSize() const override { return 1; }

 private:
  QtSpinEdit* Field() const;
};

// Lets Qt make a SpinAccessible for each spin field when a screen reader first asks.
void InstallSpinAccessibility();
// Tells a screen reader the field's new value; costs nothing while none listens.
void NotifyValueChanged(QtSpinEdit& field);

}  // namespace zelvo::ui
