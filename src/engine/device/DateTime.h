#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

/// A length of time, which may be negative.
struct TimeSpan {
    double seconds = 0;

    static constexpr TimeSpan FromSeconds(double count) { return {count}; }
    static constexpr TimeSpan FromMinutes(double count) { return {count * 60}; }
    static constexpr TimeSpan FromHours(double count) { return {count * 3600}; }
    static constexpr TimeSpan FromDays(double count) { return {count * 86400}; }

    constexpr double TotalSeconds() const { return seconds; }
    constexpr double TotalMinutes() const { return seconds / 60; }
    constexpr double TotalHours() const { return seconds / 3600; }

    auto operator<=>(const TimeSpan&) const = default;
};

/// A moment as the wall clock shows it: it has no zone, and every day has 24 hours.
class DateTime {
public:
    DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, double second = 0);

    /// The device's local time.
    static DateTime Now();
    /// Reads "2026-03-01 09:00:00" or "2026-03-01". Anything else, or a day that does not exist, gives nothing.
    static std::optional<DateTime> Parse(std::string_view text);

    /// "2026-03-01 09:00:00"
    std::string ToString() const;
    /// "2026-03-01"
    std::string ToDateString() const;

    /// The midnight at which this day began.
    DateTime Date() const;
    int Hour() const;

    DateTime AddSeconds(double count) const { return *this + TimeSpan::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + TimeSpan::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + TimeSpan::FromHours(count); }
    DateTime AddDays(double count) const { return *this + TimeSpan::FromDays(count); }

    DateTime operator+(TimeSpan span) const { return DateTime(seconds + span.seconds); }
    TimeSpan operator-(DateTime earlier) const { return {seconds - earlier.seconds}; }
    auto operator<=>(const DateTime&) const = default;

private:
    explicit DateTime(double seconds) : seconds(seconds) {}

    /// Since 1970-01-01 00:00:00.
    double seconds = 0;
};
