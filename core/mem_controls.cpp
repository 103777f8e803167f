/*
 * Models the window's controls in plain memory, firing the same kind of events a user's actions
 * would. In the grid, selections go through MoveTo, which asks the handler, stores the cell and
 * then scrolls. The spin edit keeps only its text and derives the value from it on demand; edits
 * after construction end in SetText, which raises OnChange.
 */
#include "core/mem_controls.h"

#include <stdexcept>

#include "core/spin_entry.h"

namespace zelvo {

size_t MemStringGrid::Index(int ACol, int ARow) {
  if (ACol < 0 || ACol >= kColCount || ARow < 0 || ARow >= kRowCount) {
    throw std::out_of_range("grid cell out of range");
  }
  // Row by row: column 2 of row 1 is 1 * 33 + 2 = 35. Checking each coordinate keeps column 33 of
  // row 0 from landing on row 1.
  return static_cast<size_t>(ARow * kColCount + ACol);
}

void MemStringGrid::SetCell(int ACol, int ARow, const std::string& text) {
  cells_[Index(ACol, ARow)] = text;
}

void MemStringGrid::MoveTo(int ACol, int ARow) {
  bool can_select = true;
  // Asked before col_ and row_ change, so the handler still sees the old selection and can veto
  // the move.
  if (OnSelectCell) OnSelectCell(*this, ACol, ARow, can_select);
  if (!can_select) return;
  col_ = ACol;
  row_ = ARow;
  ScrollIntoView();
}

void MemStringGrid::SetCol(int ACol) {
  if (ACol == col_) return;
  MoveTo(ACol, row_);
}

void MemStringGrid::Select(int ACol, int ARow) {
  if (ACol < 1 || ACol >= kColCount || ARow < 1 || ARow >= kRowCount) return;
  MoveTo(ACol, ARow);
}

void MemStringGrid::SetLeftCol(int ACol) {
  if (ACol == left_col_) return;
  left_col_ = ACol;
}

int MemStringGrid::LastVisibleCol() const {
  int right = col_widths_[0] + 1;  // the fixed column and its line
  int last = 0;
  for (int c = left_col_; c < kColCount; ++c) {
    right += col_widths_[c];
    // With all widths at 16, column 32 ends at 560 and just fits in 561; the line after a column
    // does not count against it.
    if (right > kClientWidth) break;
    last = c;
    right += 1;  // grid line
  }
  return last;
}

void MemStringGrid::ScrollIntoView() {
  if (col_ < left_col_) left_col_ = col_;
  while (col_ > LastVisibleCol() && left_col_ < col_) ++left_col_;
}

MemSpinEdit::MemSpinEdit(int min_value, int max_value, int value, std::optional<int> unparsed_value)
    : MemSpinEdit(SpinRules{min_value, max_value, unparsed_value.value_or(min_value)}, value) {}

MemSpinEdit::MemSpinEdit(SpinRules rules, int value)
    : rules_(rules), text_(std::to_string(rules.Clamp(value))) {}

int MemSpinEdit::Value() const { return rules_.ValueOf(text_); }

void MemSpinEdit::SetValue(int value) { SetText(std::to_string(rules_.Clamp(value))); }

void MemSpinEdit::SetText(const std::string& text) {
  if (text == text_) return;
  // Stored before OnChange runs, so a handler that calls Value gets the new one.
  text_ = text;
  if (OnChange) OnChange();
}

void MemSpinEdit::Type(const std::string& characters) {
  size_t at = 0;
  while (at < characters.size()) {
    // One UTF-8 character: its lead byte and the continuation bytes after it.
    size_t end = at + 1;
    while (end < characters.size() &&
           (static_cast<unsigned char>(characters[end]) & 0xC0) == 0x80) {
      ++end;
    }
    Paste(characters.substr(at, end - at));
    at = end;
  }
}

void MemSpinEdit::Paste(const std::string& text) {
  const std::optional<std::string> taken = SpinEntry(text, kDecimalSeparator);
  if (!taken) {
    ++beeps_;
    return;
  }
  SetText(text_ + *taken);
}

void MemSpinEdit::Blur() {
  const int value = Value();
  // Text whose value is in range stays exactly as typed and raises no OnChange.
  if (rules_.Clamp(value) != value) SetValue(value);
}

Component* MemForm::FindComponent(const std::string& name) {
  const auto it = components_.find(name);
  return it == components_.end() ? nullptr : it->second;
}

}  // namespace zelvo
