#pragma once

#include "core/form1.h"
#include "core/form1_layout.h"
#include "core/mem_controls.h"

namespace zelvo {

// The main window's controls in memory, laid out and wired as the real window's are,
// with the form's logic on top: a whole run of the program without a windowing system.
class WindowlessForm1 {
 public:
  explicit WindowlessForm1(TForm1Services services);
  WindowlessForm1(const WindowlessForm1&) = delete;
  WindowlessForm1& operator=(const WindowlessForm1&) = delete;

  MemForm Self;
  MemLabel Label2{"0"};
  MemLabel Label3{"0"};
  MemSpinEdit SpinEdit1{kSpinEdit1Rules, kSpinEdit1Value};
  MemSpinEdit SpinEdit2{kSpinEdit2Rules, kSpinEdit2Value};
  MemStringGrid gd1{1};
  MemStringGrid gd2{2};
  MemStringGrid gd3{3};
  TForm1 Logic;
};

}  // namespace zelvo
