#pragma once

#include <QString>
#include <cstdint>

#include "core/date.h"

// The values the commands take, read from their arguments. Each raises UsageError,
// naming the argument, for text that is not what it must be.
namespace zelvo::cli {

// A decimal integer with an optional sign. A number beyond 64 bits counts as the nearest
// one within: either is far past what the diary can hold, so the total saved is the same.
int64_t MinutesArgument(const QString& text);

// A day as YYYY-MM-DD.
TDate DateArgument(const QString& text);

}  // namespace zelvo::cli
