#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "progress/child_progress.h"

namespace lv {

// The device's local date of a clock of the day (seconds since 1970), as the store keeps days:
// "2026-12-30".
std::string localDay(std::int64_t secondsSince1970);

// Seconds played on the day of `now` and in its week (Monday to that day, local time).
struct PlayedSoFar {
    std::int64_t today = 0;
    std::int64_t thisWeek = 0;
};
PlayedSoFar playedSoFar(const std::vector<PlayedDay>& days, std::int64_t now);

}  // namespace lv
