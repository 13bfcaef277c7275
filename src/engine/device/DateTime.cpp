/*
 * Converts between calendar fields, text and a count of seconds since 1970, with chrono doing the
 * calendar work. Parse checks the shape of the text, then the ranges, and only then builds a
 * value, since the constructor checks nothing itself. Formatting and Hour measure from the
 * midnight that Date finds.
 */
#include "engine/device/DateTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>

#include "engine/device/Device.h"

namespace {

constexpr double SECONDS_PER_DAY = TimeSpan::FromDays(1).seconds;
constexpr std::string_view DATE_PATTERN = "0000-00-00";
constexpr std::string_view DATE_TIME_PATTERN = "0000-00-00 00:00:00";

std::chrono::year_month_day CalendarDay(int year, int month, int day) {
    return std::chrono::year(year) / month / day;
}

/// A 0 in the pattern stands for any digit.
bool Matches(std::string_view text, std::string_view pattern) {
    // Texts of another length than the pattern never match.
    return std::ranges::equal(text, pattern, [](char found, char wanted) {
        return wanted == '0' ? found >= '0' && found <= '9' : found == wanted;
    });
}

/// Digits beyond the end of the text read as 0.
int NumberAt(std::string_view text, size_t start, size_t length) {
    int number = 0;
    // Parse has matched the text to a pattern by now, so a field that starts within the text also
    // ends within it.
    if (start < text.size()) std::from_chars(text.data() + start, text.data() + start + length, number);
    return number;
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, double second) {
    const auto days = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    seconds = static_cast<double>(days) * SECONDS_PER_DAY + hour * 3600 + minute * 60 + second;
}

DateTime DateTime::Now() {
    return Device::Get().Now();
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    if (!Matches(text, DATE_PATTERN) && !Matches(text, DATE_TIME_PATTERN)) return std::nullopt;
    const int year = NumberAt(text, 0, 4), month = NumberAt(text, 5, 2), day = NumberAt(text, 8, 2);
    const int hour = NumberAt(text, 11, 2), minute = NumberAt(text, 14, 2), second = NumberAt(text, 17, 2);
    // "2026-02-30" has the right shape but is refused by `ok`.
    if (!CalendarDay(year, month, day).ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second);
}

std::string DateTime::ToString() const {
    // The cast drops fractions of a second. At 33000 seconds into the day the parts are 9, 550 %
    // 60 = 10 and 0, so 09:10:00.
    const int ofDay = static_cast<int>((*this - Date()).seconds);
    return fmt::format("{} {:02}:{:02}:{:02}", ToDateString(), ofDay / 3600, ofDay / 60 % 60, ofDay % 60);
}

std::string DateTime::ToDateString() const {
    // The quotient is whole but for rounding errors, so it is rounded to the nearest day rather
    // than cut off.
    const std::chrono::days days(std::lround(Date().seconds / SECONDS_PER_DAY));
    const std::chrono::year_month_day date{std::chrono::sys_days(days)};
    return fmt::format("{:04}-{:02}-{:02}", int(date.year()), unsigned(date.month()), unsigned(date.day()));
}

DateTime DateTime::Date() const {
    // Rounding down, not towards zero, keeps moments before 1970 right: -1 second belongs to the
    // day that began at -86400, and reads as 23:59:59.
    return DateTime(std::floor(seconds / SECONDS_PER_DAY) * SECONDS_PER_DAY);
}

int DateTime::Hour() const {
    return static_cast<int>((*this - Date()).TotalHours());
}
