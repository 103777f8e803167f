#include "core/windowless_form1.h"

namespace zelvo {

WindowlessForm1::WindowlessForm1(TForm1Services services)
    : Logic(TForm1Controls{Self, SpinEdit1, SpinEdit2, Label2, Label3}, std::move(services)) {
  Self.Add("Label2", Label2);
  Self.Add("Label3", Label3);
  Self.Add("SpinEdit1", SpinEdit1);
  Self.Add("SpinEdit2", SpinEdit2);
  Self.Add("gd1", gd1);
  Self.Add("gd2", gd2);
  Self.Add("gd3", gd3);
  const auto select = [this](StringGrid& sender, int col, int row, bool& can_select) {
    Logic.gd1SelectCell(sender, col, row, can_select);
  };
  gd1.OnSelectCell = select;
  gd2.OnSelectCell = select;
  gd3.OnSelectCell = select;
  SpinEdit1.OnChange = [this] { Logic.SpinEdit1Change(); };
  SpinEdit2.OnChange = [this] { Logic.SpinEdit2Change(); };
}

}  // namespace zelvo
