#include "ui/qt_spin_edit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QTimer>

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

}  // namespace

QtSpinEdit::QtSpinEdit(QWidget* parent, SpinRules rules, int value)
    : QLineEdit(parent), rules_(rules), buttons_(new SpinButtons(this)) {
  setText(QString::number(rules_.Clamp(value)));
  setTextMargins(0, 0, kButtonWidth, 0);
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (OnChange) OnChange();
  });
}

int QtSpinEdit::Value() const { return rules_.ValueOf(text().toStdString()); }

void QtSpinEdit::SetValue(int value) {
  const QString clamped = QString::number(rules_.Clamp(value));
  if (clamped != text()) setText(clamped);
}

bool QtSpinEdit::Typeable(const QString& text) const {
  const QString decimal_point = locale().decimalPoint();
  for (const QChar c : text) {
    const bool control = c.unicode() < 0x20 && c != u'\r';
    const bool digit = c >= u'0' && c <= u'9';
    if (!control && !digit && c != u'+' && c != u'-' && QString(c) != decimal_point) return false;
  }
  return true;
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
    default:
      break;
  }
  if (!Typeable(event->text())) {
    QApplication::beep();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void QtSpinEdit::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  const int value = Value();
  if (rules_.Clamp(value) != value) SetValue(value);
}

void QtSpinEdit::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  buttons_->setGeometry(width() - kButtonWidth - 2, 2, kButtonWidth, kButtonHeight);
}

}  // namespace zelvo::ui
