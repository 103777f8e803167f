#include "ui/qt_spin_edit.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>
#include <QValidator>

#include "core/spin_entry.h"
#include "ui/fitted_text.h"
#include "ui/spin_accessible.h"

namespace zelvo::ui {
namespace {

constexpr int kRepeatDelayMs = 400;
constexpr int kRepeatIntervalMs = 80;

// The two halves of the spin field's button: the upper adds one, the lower takes one,
// and keep doing so while held down.
class SpinButtons final : public QWidget {
 public:
  explicit SpinButtons(QtSpinEdit* field) : QWidget(field), field_(field) {
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::ArrowCursor);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    const int half = height() / 2;
    DrawHalf(painter, QRect(0, 0, width(), half), QStyle::PE_IndicatorArrowUp, held_ > 0);
    DrawHalf(painter, QRect(0, half, width(), height() - half), QStyle::PE_IndicatorArrowDown,
             held_ < 0);
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() != Qt::LeftButton) return;
    field_->setFocus(Qt::MouseFocusReason);
    held_ = event->position().y() < height() / 2 ? 1 : -1;
    field_->StepBy(held_);
    update();
    if (repeat_ == nullptr) {  // made on first use, to keep start-up lean
      repeat_ = new QTimer(this);
      connect(repeat_, &QTimer::timeout, this, [this] {
        repeat_->setInterval(kRepeatIntervalMs);
        field_->StepBy(held_);
      });
    }
    repeat_->start(kRepeatDelayMs);
  }

  void mouseReleaseEvent(QMouseEvent*) override {
    held_ = 0;
    if (repeat_ != nullptr) repeat_->stop();
    update();
  }

 private:
  void DrawHalf(QPainter& painter, const QRect& rect, QStyle::PrimitiveElement arrow,
                bool pressed) {
    QStyleOption option;
    option.initFrom(this);
    option.rect = rect;
    option.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonBevel, &option, &painter, this);
    option.rect = rect.adjusted(3, 1, -3, -1);
    style()->drawPrimitive(arrow, &option, &painter, this);
  }

  QtSpinEdit* field_;
  QTimer* repeat_ = nullptr;
  int held_ = 0;  // +1 or -1 while a half is held down
};

// The line edit validates every change of its text, however it is made, so the entry
// filter sees keys, input-method commits, pastes, drops and middle-click pastes alike.
// The text before an edit always passed the filter; what the edit inserted ends at the
// cursor, and is filtered as one entry, so that blanks around a pasted number drop and
// a typed blank refuses. A refusal undoes the edit whole.
class EntryFilter final : public QValidator {
 public:
  using QValidator::QValidator;

  void Accepted(const QString& text) { before_ = text; }

  State validate(QString& input, int& pos) const override {
    const std::string separator = locale().decimalPoint().toStdString();
    const QString after = input.mid(pos);
    if (!before_.endsWith(after)) return WholeText(input, pos, separator);
    const QString kept = before_.left(before_.size() - after.size());
    qsizetype start = 0;
    while (start < pos && start < kept.size() && kept[start] == input[start]) ++start;
    const auto taken = SpinEntry(input.mid(start, pos - start).toStdString(), separator);
    if (!taken) return Invalid;
    const QString inserted = QString::fromStdString(*taken);
    input = input.left(start) + inserted + after;
    pos = static_cast<int>(start + inserted.size());
    return Acceptable;
  }

 private:
  // An edit that is no insertion at the cursor (an undo, a drag inside the field): the
  // whole text goes through the filter, either side of the cursor.
  static State WholeText(QString& input, int& pos, const std::string& separator) {
    const auto left = SpinEntry(input.left(pos).toStdString(), separator);
    const auto right = SpinEntry(input.mid(pos).toStdString(), separator);
    if (!left || !right) return Invalid;
    const QString taken_left = QString::fromStdString(*left);
    input = taken_left + QString::fromStdString(*right);
    pos = static_cast<int>(taken_left.size());
    return Acceptable;
  }

  QString before_;  // the text as last accepted
};

}  // namespace

QtSpinEdit::QtSpinEdit(QWidget* parent, SpinRules rules, int value)
    : QLineEdit(parent),
      Beep([] { QApplication::beep(); }),
      rules_(rules),
      buttons_(new SpinButtons(this)) {
  // Before the first change of the text, which a screen reader may already hear of. Qt
  // keeps a factory once, however often it is installed.
  InstallSpinAccessibility();
  auto* filter = new EntryFilter(this);
  filter->setLocale(locale());
  connect(this, &QLineEdit::textChanged, filter, &EntryFilter::Accepted);
  setValidator(filter);
  setText(QString::number(rules_.Clamp(value)));
  setTextMargins(0, 0, kButtonWidth, 0);
  connect(this, &QLineEdit::textChanged, this, [this] {
    NotifyValueChanged(*this);  // before the handler, whose totals are spoken after it
    if (OnChange) OnChange();
    FitFont();
  });
  connect(this, &QLineEdit::inputRejected, this, [this] { Beep(); });
}

QRect QtSpinEdit::TextArea() const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  constexpr int kTextMargin = 2;  // the line edit's own, either side of its text
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &panel, this)
      .marginsRemoved(textMargins())
      .adjusted(kTextMargin, 0, -kTextMargin, 0);
}

void QtSpinEdit::FitFont() {
  const QFont own = parentWidget() != nullptr ? parentWidget()->font() : QApplication::font();
  // The line edit keeps a pixel for its cursor beside the text, and scrolls the text
  // rather than let the cursor out.
  constexpr int kCursorWidth = 1;
  const FittedText fit = FitText(own, text(), TextArea().width() - kCursorWidth);
  // Beyond the smallest size the text scrolls as it is edited; once the field is left,
  // the sign shows instead (see paintEvent). The tooltip shows it whole.
  too_wide_ = fit.too_wide;
  QFont shown = fit.font;
  if (fit.too_wide) shown.setPixelSize(kSmallestTextPixels);
  setFont(fit.Reduced() ? shown : QFont());
  setToolTip(fit.Reduced() ? text() : QString());
}

void QtSpinEdit::paintEvent(QPaintEvent* event) {
  QLineEdit::paintEvent(event);
  if (!too_wide_ || hasFocus()) return;
  // What a field shows when left: the sign, never the part of a number it last scrolled to.
  QPainter painter(this);
  const QRect area = TextArea();
  painter.fillRect(area, palette().base());
  painter.setPen(palette().text().color());
  painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, QString::fromLatin1(kTooWideSign));
}

int QtSpinEdit::Value() const { return rules_.ValueOf(text().toStdString()); }

void QtSpinEdit::SetValue(int value) {
  const QString clamped = QString::number(rules_.Clamp(value));
  if (clamped != text()) setText(clamped);
}

void QtSpinEdit::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Up:
      StepBy(1);
      return;
    case Qt::Key_Down:
      StepBy(-1);
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      event->ignore();  // for the window's default and cancel buttons
      return;
    case Qt::Key_F10:
      if (event->modifiers() == Qt::ShiftModifier) {  // the edit menu, as the Menu key
        const QPoint at = cursorRect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, mapToGlobal(at));
        QApplication::sendEvent(this, &menu);
        return;
      }
      QLineEdit::keyPressEvent(event);
      return;
    default:
      if (Refuses(*event)) {
        Beep();
        return;
      }
      QLineEdit::keyPressEvent(event);  // what it inserts goes through the entry filter
  }
}

bool QtSpinEdit::Refuses(const QKeyEvent& event) const {
  const QString typed = event.text();
  if (typed.isEmpty() || !typed.at(0).isPrint() ||
      (event.modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
    return false;  // a key that types nothing, or a shortcut
  }
  QString after = text();
  const int at = hasSelectedText() ? selectionStart() : cursorPosition();
  after.replace(at, static_cast<int>(selectedText().size()), typed);
  int position = at + static_cast<int>(typed.size());
  return validator()->validate(after, position) == QValidator::Invalid;
}

void QtSpinEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  menu->setAttribute(Qt::WA_DeleteOnClose);
  if (ExtendMenu) ExtendMenu(*menu);
  menu->popup(event->globalPos());
}

void QtSpinEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // Only a move to another control of this window clamps (a click on OK moves none). Hiding
  // or closing the window, or switching to another, leaves the number as typed, so that
  // Enter saves what the window shows. The focus widget is already the new one here.
  const QWidget* next = QApplication::focusWidget();
  if (next == nullptr || next == this || next->window() != window()) return;
  const int value = Value();
  if (rules_.Clamp(value) != value) SetValue(value);
}

void QtSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  buttons_->setGeometry(width() - kButtonWidth - 2, 2, kButtonWidth, kButtonHeight);
  FitFont();
}

}  // namespace zelvo::ui
