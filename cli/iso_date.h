#pragma once

#include <QString>
#include <optional>
#include <string>

#include "core/date.h"

namespace zelvo::cli {

// A date written YYYY-MM-DD, strictly: nothing before or after, and a real calendar day.
std::optional<TDate> IsoDateOf(const QString& text);
std::string IsoText(const TDate& date);

}  // namespace zelvo::cli
