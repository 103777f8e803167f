/*
 * Gives the form's logic its in-memory controls, registers them by name and connects their events.
 */
#include "core/windowless_form1.h"

#include "core/form1_events.h"

namespace zelvo {

// Logic is declared last, so the controls are constructed before it.
WindowlessForm1::WindowlessForm1(TForm1Services services)
    : Logic(TForm1Controls{Self, SpinEdit1, SpinEdit2, Label2, Label3}, std::move(services)) {
  Self.Add("Label2", Label2);
  Self.Add("Label3", Label3);
  Self.Add("SpinEdit1", SpinEdit1);
  Self.Add("SpinEdit2", SpinEdit2);
  Self.Add("gd1", gd1);
  Self.Add("gd2", gd2);
  Self.Add("gd3", gd3);
  ConnectEvents(Logic, gd1, gd2, gd3, SpinEdit1, SpinEdit2);
}

}  // namespace zelvo
