/*
 * Presents a spin field to screen readers as a spin box with text, editing and value interfaces.
 * The installed factory picks out the spin fields and wraps each one. The wrapper keeps no state
 * of its own: it reads and changes the field directly. A reader's text edits all end in
 * replaceText, and its new values go to the field's SetValue. News travels the other way through
 * NotifyValueChanged.
 */
#include "ui/spin_accessible.h"

#include <QFontInfo>

#include "ui/qt_spin_edit.h"

namespace zelvo::ui {
namespace {

QAccessibleInterface* MakeSpinAccessible(const QString& class_name, QObject* object) {
  // The spin field has no meta-object of its own, so Qt names it by its base class.
  if (class_name != QLatin1StringView("QLineEdit")) return nullptr;
  // A plain line edit arrives under the same class name; the cast tells it apart, and null leaves
  // it to Qt's own handling.
  auto* field = dynamic_cast<QtSpinEdit*>(object);
  return field == nullptr ? nullptr : new SpinAccessible(field);
}

}  // namespace

SpinAccessible::SpinAccessible(QtSpinEdit* field)
    : QAccessibleWidget(field, QAccessible::SpinBox) {}

QtSpinEdit* SpinAccessible::Field() const { return static_cast<QtSpinEdit*>(widget()); }

// The caller gets a bare void pointer, so each case must cast to its interface first: the bases
// lie at different addresses within the object, and a plain this would hand out the wrong one.
void* SpinAccessible::interface_cast(QAccessible::InterfaceType type) {
  switch (type) {
    case QAccessible::TextInterface:
      return static_cast<QAccessibleTextInterface*>(this);
    case QAccessible::EditableTextInterface:
      return static_cast<QAccessibleEditableTextInterface*>(this);
    case QAccessible::ValueInterface:
      return static_cast<QAccessibleValueInterface*>(this);
    default:
      return QAccessibleWidget::interface_cast(type);
  }
}

QString SpinAccessible::text(QAccessible::Text type) const {
  if (type == QAccessible::Value) return Field()->text();
  return QAccessibleWidget::text(type);
}

QAccessible::State SpinAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = true;
  state.selectableText = true;
  return state;
}

void SpinAccessible::selection(int index, int* start, int* end) const {
  *start = *end = 0;
  // With nothing selected the field gives -1 as the start, so both ends stay 0 instead.
  if (index != 0 || !Field()->hasSelectedText()) return;
  *start = Field()->selectionStart();
  *end = Field()->selectionEnd();
}

int SpinAccessible::selectionCount() const { return Field()->hasSelectedText() ? 1 : 0; }

void SpinAccessible::addSelection(int start, int end) { setSelection(0, start, end); }

void SpinAccessible::removeSelection(int index) {
  if (index == 0) Field()->deselect();
}

void SpinAccessible::setSelection(int index, int start, int end) {
  // The field takes a length, not an end: 1 to 3 selects two characters.
  if (index == 0) Field()->setSelection(start, end - start);
}

int SpinAccessible::cursorPosition() const { return Field()->cursorPosition(); }

void SpinAccessible::setCursorPosition(int position) { Field()->setCursorPosition(position); }

QString SpinAccessible::text(int start, int end) const {
  return Field()->text().mid(start, end - start);
}

int SpinAccessible::characterCount() const { return static_cast<int>(Field()->text().size()); }

QRect SpinAccessible::characterRect(int offset) const {
  // The text starts at the left of the field's text area, one character after another.
  const QString text = Field()->text();
  if (offset < 0 || offset >= text.size()) return {};
  const QFontMetrics metrics = Field()->fontMetrics();
  const QRect area = Field()->contentsRect();
  const int x = area.left() + metrics.horizontalAdvance(text.left(offset));
  // Centres the line: an area 17 high and a font 13 high leave 2 above it.
  const int top = area.top() + (area.height() - metrics.height()) / 2;
  const QRect local(x, top, metrics.horizontalAdvance(text.at(offset)), metrics.height());
  return QRect(Field()->mapToGlobal(local.topLeft()), local.size());
}

int SpinAccessible::offsetAtPoint(const QPoint& point) const {
  return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
}

QString SpinAccessible::attributes(int offset, int* start, int* end) const {
  // One run over the whole text, never empty: the field has a single font.
  *start = 0;
  *end = characterCount();
  // The offset just past the last character still counts, as the cursor can stand there: for "12",
  // 2 gives the run 0 to 2, while 3 gives -1 for both ends.
  if (offset < 0 || offset > *end) *start = *end = -1;
  const QFontInfo font(Field()->font());
  return QStringLiteral("font-family:\"%1\";font-size:%2pt;")
      .arg(font.family())
      .arg(font.pointSizeF());
}

void SpinAccessible::deleteText(int start, int end) { replaceText(start, end, {}); }

void SpinAccessible::insertText(int offset, const QString& text) {
  replaceText(offset, offset, text);
}

void SpinAccessible::replaceText(int start, int end, const QString& text) {
  // As if typed over the selection, so that the entry filter judges it.
  Field()->setSelection(start, end - start);
  // Inserting replaces whatever is selected, so an empty text deletes the range, and an empty
  // range, which only moves the cursor, makes this a plain insertion.
  Field()->insert(text);
}

QVariant SpinAccessible::currentValue() const { return Field()->Value(); }

void SpinAccessible::setCurrentValue(const QVariant& value) { Field()->SetValue(value.toInt()); }

QVariant SpinAccessible::maximumValue() const { return Field()->Rules().MaxValue; }

QVariant SpinAccessible::minimumValue() const { return Field()->Rules().MinValue; }

void InstallSpinAccessibility() { QAccessible::installFactory(MakeSpinAccessible); }

void NotifyValueChanged(QtSpinEdit& field) {
  // Call this after the change, as the event carries the value read here.
  if (!QAccessible::isActive()) return;
  QAccessibleValueChangeEvent changed(&field, field.Value());
  QAccessible::updateAccessibility(&changed);
}

}  // namespace zelvo::ui
