#pragma once

#include <functional>
#include <string>

// The few control operations the form's logic uses. The window binds them to real
// widgets; mem_controls.h has in-memory twins for tests and windowless runs.
namespace zelvo {

// Anything the form can find by name.
class Component {
 public:
  virtual ~Component() = default;
};

class StringGrid : public Component {
 public:
  virtual std::string Cell(int ACol, int ARow) const = 0;
  virtual void SetCell(int ACol, int ARow, const std::string& text) = 0;
  virtual void SetColWidth(int ACol, int width) = 0;
  // Keeps the current row. Raises OnSelectCell first and moves only if the handler
  // leaves CanSelect true, then scrolls the new current cell into view. Does nothing
  // when ACol is already current.
  virtual void SetCol(int ACol) = 0;
  // The first non-fixed column shown. Does nothing when already in place.
  virtual void SetLeftCol(int ACol) = 0;
  virtual int Tag() const = 0;
};

using SelectCellEvent =
    std::function<void(StringGrid& Sender, int ACol, int ARow, bool& CanSelect)>;

class SpinEdit : public Component {
 public:
  // The text parsed as a decimal integer; see the implementations for unparsable text.
  virtual int Value() const = 0;
  // Clamps into MinValue..MaxValue first; raises OnChange only if the text changes.
  virtual void SetValue(int value) = 0;
};

class Label : public Component {
 public:
  virtual void SetCaption(const std::string& caption) = 0;
};

class Form {
 public:
  virtual ~Form() = default;
  // The form's control of that name, or null.
  virtual Component* FindComponent(const std::string& name) = 0;
  virtual void Close() = 0;
};

}  // namespace zelvo
