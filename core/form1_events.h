#pragma once

#include "core/controls.h"
#include "core/form1.h"

namespace zelvo {

// Routes the controls' events to the form's handlers, as the window's layout does: the
// three grids share gd1SelectCell, each spin field has its own change handler.
template <typename Grid, typename Spin>
void ConnectEvents(TForm1& form, Grid& gd1, Grid& gd2, Grid& gd3, Spin& SpinEdit1,
                   Spin& SpinEdit2) {
  const auto select = [&form](StringGrid& sender, int col, int row, bool& can_select) {
    form.gd1SelectCell(sender, col, row, can_select);
  };
  for (Grid* grid : {&gd1, &gd2, &gd3}) grid->OnSelectCell = select;
  SpinEdit1.OnChange = [&form] { form.SpinEdit1Change(); };
  SpinEdit2.OnChange = [&form] { form.SpinEdit2Change(); };
}

}  // namespace zelvo
