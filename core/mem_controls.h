#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "core/controls.h"
#include "core/spin_rules.h"

// In-memory controls that behave as the window's real ones do. They are the reference
// the real controls are tested against, and they let the form run without a window.
namespace zelvo {

class MemStringGrid final : public StringGrid {
 public:
  static constexpr int kColCount = 33;
  static constexpr int kRowCount = 3;
  static constexpr int kDefaultColWidth = 16;
  static constexpr int kClientWidth = 561;  // inside the 2-pixel border of a 565-wide grid

  explicit MemStringGrid(int tag) : tag_(tag) { col_widths_.fill(kDefaultColWidth); }

  std::string Cell(int ACol, int ARow) const override { return cells_.at(Index(ACol, ARow)); }
  void SetCell(int ACol, int ARow, const std::string& text) override;
  void SetColWidth(int ACol, int width) override { col_widths_.at(ACol) = width; }
  void SetCol(int ACol) override;
  void SetLeftCol(int ACol) override;
  int Tag() const override { return tag_; }

  // A user's click on a cell, or an arrow key that moves onto it. Fixed cells (row 0,
  // column 0) cannot be selected.
  void Select(int ACol, int ARow);

  int Col() const { return col_; }
  int Row() const { return row_; }
  int LeftCol() const { return left_col_; }
  int ColWidth(int ACol) const { return col_widths_.at(ACol); }
  // The last column shown whole, with LeftCol as the first non-fixed one.
  int LastVisibleCol() const;

  SelectCellEvent OnSelectCell;

 private:
  static size_t Index(int ACol, int ARow);
  void MoveTo(int ACol, int ARow);
  void ScrollIntoView();

  int tag_;
  std::array<std::string, kColCount * kRowCount> cells_{};
  std::array<int, kColCount> col_widths_{};
  int col_ = 1;
  int row_ = 1;
  int left_col_ = 1;
};

class MemSpinEdit final : public SpinEdit {
 public:
  // unparsed_value is the value of text that is no integer; by default MinValue.
  MemSpinEdit(int min_value, int max_value, int value,
              std::optional<int> unparsed_value = std::nullopt);
  explicit MemSpinEdit(SpinRules rules, int value);

  int Value() const override;
  void SetValue(int value) override;

  const std::string& Text() const { return text_; }
  // Replaces the whole text, as an edit by the user does.
  void SetText(const std::string& text);
  // Types each character (UTF-8) in turn at the end, as the user does: each goes through
  // the entry filter of spin_entry.h, and each it refuses beeps.
  void Type(const std::string& characters);
  // An input method's commit or a paste at the end: taken whole through the same filter,
  // or refused whole with one beep.
  void Paste(const std::string& text);
  void StepBy(int delta) { SetValue(Value() + delta); }  // up/down buttons and keys
  // Focus moving to another control clamps the value into the range; while focused, and
  // when the window is hidden or left, any value typed holds.
  void Blur();
  int Beeps() const { return beeps_; }

  std::function<void()> OnChange;

 private:
  static constexpr char kDecimalSeparator[] = ".";  // of the C locale: no locale here

  SpinRules rules_;
  std::string text_;
  int beeps_ = 0;
};

class MemLabel final : public Label {
 public:
  explicit MemLabel(std::string caption = "") : caption_(std::move(caption)) {}
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  const std::string& Caption() const { return caption_; }

 private:
  std::string caption_;
};

class MemForm final : public Form {
 public:
  void Add(const std::string& name, Component& component) { components_[name] = &component; }
  Component* FindComponent(const std::string& name) override;
  void Close() override { closed_ = true; }
  bool Closed() const { return closed_; }

 private:
  std::map<std::string, Component*> components_;
  bool closed_ = false;
};

}  // namespace zelvo
