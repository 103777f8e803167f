#pragma once

#include <compare>

namespace zelvo {

// A calendar date in the proleptic Gregorian calendar.
struct TDate {
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31

  // Field by field, which is calendar order.
  friend auto operator<=>(const TDate&, const TDate&) = default;
};

// Source of today's local date. The form asks it once, at start-up; tests hand in a
// fixed one so that they run at any date without touching the system clock.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual TDate Today() const = 0;
};

class FixedClock final : public Clock {
 public:
  explicit FixedClock(TDate today) : today_(today) {}
  TDate Today() const override { return today_; }

 private:
  TDate today_;
};

}  // namespace zelvo
