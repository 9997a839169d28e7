#include "scenes/common/played_time.h"

#include <cstdio>
#include <ctime>

namespace lv {

namespace {

std::string dayOf(const std::tm& local) {
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1,
                  local.tm_mday);
    return text;
}

std::tm localTime(std::int64_t seconds) {
    const auto t = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (!localtime_r(&t, &local)) gmtime_r(&t, &local);
    return local;
}

}  // namespace

std::string localDay(std::int64_t secondsSince1970) {
    return dayOf(localTime(secondsSince1970));
}

PlayedSoFar playedSoFar(const std::vector<PlayedDay>& days, std::int64_t now) {
    const std::tm today = localTime(now);
    // Monday is the week's first day; tm_wday counts from Sunday.
    const int sinceMonday = (today.tm_wday + 6) % 7;
    std::tm monday = today;
    monday.tm_mday -= sinceMonday;
    monday.tm_hour = 12;  // noon: no change of clocks moves it to another day
    monday.tm_isdst = -1;
    std::mktime(&monday);
    const std::string todayText = dayOf(today), mondayText = dayOf(monday);
    PlayedSoFar played;
    for (const PlayedDay& day : days) {
        // The texts sort as the dates do.
        if (day.day == todayText) played.today += day.seconds;
        if (day.day >= mondayText && day.day <= todayText) played.thisWeek += day.seconds;
    }
    return played;
}

}  // namespace lv
