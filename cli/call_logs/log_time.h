#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The moments call logs keep, as text.
namespace zelvo::cli {

// A moment written as ISO 8601, "2026-12-17T23:58:30.123456Z", in microseconds since
// 1970, UTC: a "T" or a blank between date and time, any fraction of a second, and "Z"
// or an offset such as "+09:00". One without either is local time, read by the user's
// time zone. nullopt for any other text.
std::optional<int64_t> IsoMicroseconds(std::string_view text);

// Unix seconds written in decimal, as "1797551910"; nullopt for any other text.
std::optional<int64_t> UnixSeconds(std::string_view text);

// The seconds from one moment to a later one, a part of a second counting as a whole
// one, as a call's length is billed; 0 when end is not after start.
int64_t SecondsBetween(int64_t start_microseconds, int64_t end_microseconds);

// The whole second a moment lies in.
int64_t SecondOf(int64_t microseconds);

}  // namespace zelvo::cli
