#include "cli/arguments.h"

#include <charconv>
#include <limits>
#include <string>

#include "cli/command_arguments.h"
#include "cli/iso_date.h"
#include "cli/usage_error.h"

namespace zelvo::cli {

int64_t MinutesArgument(const QString& text) {
  const std::string bytes = Bytes(text);
  const bool negative = !bytes.empty() && bytes[0] == '-';
  const size_t digits = !bytes.empty() && (bytes[0] == '-' || bytes[0] == '+') ? 1 : 0;
  const char* first = bytes.data() + digits;
  const char* last = bytes.data() + bytes.size();
  if (first == last || bytes.find_first_not_of("0123456789", digits) != std::string::npos) {
    throw UsageError("'" + bytes + "' is not a whole number of minutes");
  }
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(first, last, magnitude);
  constexpr uint64_t kMaxMagnitude = std::numeric_limits<int64_t>::max();
  if (error == std::errc::result_out_of_range || magnitude > kMaxMagnitude) {
    return negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  }
  const auto value = static_cast<int64_t>(magnitude);
  return negative ? -value : value;
}

TDate DateArgument(const QString& text) {
  const std::optional<TDate> date = IsoDateOf(text);
  if (!date) throw UsageError("'" + Bytes(text) + "' is not a date in the form YYYY-MM-DD");
  return *date;
}

}  // namespace zelvo::cli
