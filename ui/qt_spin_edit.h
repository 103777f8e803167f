#pragma once

#include <QLineEdit>
#include <functional>

#include "core/controls.h"
#include "core/spin_rules.h"

namespace zelvo::ui {

// An edit field with a pair of up/down buttons on its right edge. Only digits, signs,
// the locale's decimal separator and control keys can be typed; a value typed outside
// the range stays as typed until the field loses the focus, which clamps it.
class QtSpinEdit final : public QLineEdit, public SpinEdit {
 public:
  static constexpr int kButtonWidth = 15;
  static constexpr int kButtonHeight = 17;

  QtSpinEdit(QWidget* parent, SpinRules rules, int value);

  int Value() const override;
  void SetValue(int value) override;
  void StepBy(int delta) { SetValue(Value() + delta); }
  QWidget* Buttons() const { return buttons_; }

  std::function<void()> OnChange;  // on every change of the text

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  bool Typeable(const QString& text) const;

  SpinRules rules_;
  QWidget* buttons_;
};

}  // namespace zelvo::ui
