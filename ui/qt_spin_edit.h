#pragma once

#include <QLineEdit>
#include <QMenu>
#include <functional>

#include "core/controls.h"
#include "core/spin_rules.h"

namespace zelvo::ui {

// An edit field with a pair of up/down buttons on its right edge. It edits as a line
// edit does, but whatever is typed, committed by an input method, pasted or dropped
// goes through the entry filter of core/spin_entry.h; what it refuses beeps and is
// dropped whole. A value typed outside the range stays as typed until the focus moves to
// another control of the window, which clamps it; one too wide for the field is drawn
// smaller, down to the smallest legible size, and beyond that shows as "##" once the
// field is left, never cut short.
class QtSpinEdit final : public QLineEdit, public SpinEdit {
 public:
  static constexpr int kButtonWidth = 15;
  static constexpr int kButtonHeight = 17;

  QtSpinEdit(QWidget* parent, SpinRules rules, int value);

  int Value() const override;
  void SetValue(int value) override;
  void StepBy(int delta) { SetValue(Value() + delta); }
  QWidget* Buttons() const { return buttons_; }
  const SpinRules& Rules() const { return rules_; }

  std::function<void()> OnChange;  // on every change of the text
  std::function<void()> Beep;      // for refused input; tests count the beeps
  // Adds the window's own entries to the field's edit menu.
  std::function<void(QMenu&)> ExtendMenu;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  // Whether the entry filter would refuse what the key types. Such a key never reaches
  // the line edit, which would insert it and take it out again, and a screen reader
  // would hear both.
  bool Refuses(const QKeyEvent& event) const;
  QRect TextArea() const;  // where the line edit draws its text
  void FitFont();

  SpinRules rules_;
  QWidget* buttons_;
  bool too_wide_ = false;  // even at the smallest size
};

}  // namespace zelvo::ui
