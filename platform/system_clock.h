#pragma once

#include "core/date.h"

namespace zelvo {

// Today's date in the local time zone.
class SystemClock final : public Clock {
 public:
  TDate Today() const override;
};

}  // namespace zelvo
