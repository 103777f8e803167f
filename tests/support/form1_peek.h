/*
 * Opens a TForm1's private fields to tests through const accessors, which needs the form to name
 * this struct a friend.
 */
#pragma once

#include "core/form1.h"

namespace zelvo {

// Read access to the form's private state, for tests only.
struct TForm1Peek {
  // A reference, so it shows current values; the form must outlive it.
  const TForm1& form;
  int Years(int k) const { return form.Years.at(k); }
  int Months(int k) const { return form.Months.at(k); }
  int Days(int k) const { return form.Days.at(k); }
  int Offsets(int i) const { return form.Offsets.at(i); }
  int RangeStart() const { return form.RangeStart; }
  int RangeEnd() const { return form.RangeEnd; }
  int32_t TodayBase() const { return form.TodayBase; }
  static int MonthLength(int month, int year) {
    return zelvo::MonthLength(static_cast<uint16_t>(month), static_cast<uint16_t>(year));
  }
};

}  // namespace zelvo
