#pragma once

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A local calendar date-time at microsecond ticks, years 1 to 9999. Comparisons compare instants only.
class DateTime {
public:
    // Microseconds from 0001-01-01 00:00:00.
    using Ticks = std::int64_t;
    static constexpr Ticks MAX_TICKS = 315537897599999999;  // 9999-12-31 23:59:59.999999

    constexpr DateTime() = default;
    static constexpr DateTime FromTicks(Ticks ticks) {
        return DateTime(ticks < 0 ? 0 : ticks > MAX_TICKS ? MAX_TICKS : ticks);
    }
    // None for a date or time that does not exist.
    static std::optional<DateTime> FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                                             int second = 0, int microsecond = 0);

    constexpr Ticks GetTicks() const { return ticks_; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(ticks_ / MICROS_PER_HOUR % 24); }
    int Minute() const { return static_cast<int>(ticks_ / MICROS_PER_MINUTE % 60); }
    int Second() const { return static_cast<int>(ticks_ / MICROS_PER_SECOND % 60); }
    int Microsecond() const { return static_cast<int>(ticks_ % MICROS_PER_SECOND); }

    // Negative amounts go back; results stay within years 1 to 9999.
    DateTime AddMicroseconds(std::int64_t amount) const;
    DateTime AddSeconds(double amount) const { return AddScaled(amount, MICROS_PER_SECOND); }
    DateTime AddMinutes(double amount) const { return AddScaled(amount, MICROS_PER_MINUTE); }
    DateTime AddHours(double amount) const { return AddScaled(amount, MICROS_PER_HOUR); }
    DateTime AddDays(double amount) const { return AddScaled(amount, MICROS_PER_DAY); }

    std::chrono::microseconds operator-(const DateTime& other) const {
        return std::chrono::microseconds(ticks_ - other.ticks_);
    }
    constexpr auto operator<=>(const DateTime&) const = default;

    // The saved form, the same in every language: "MM/dd/yyyy HH:mm:ss", 24-hour; sub-seconds are dropped.
    std::string ToText() const;
    // Reads exactly that form; none for anything else, including dates that do not exist.
    static std::optional<DateTime> Parse(std::string_view text);

    static constexpr std::int64_t MICROS_PER_SECOND = 1000000;
    static constexpr std::int64_t MICROS_PER_MINUTE = 60 * MICROS_PER_SECOND;
    static constexpr std::int64_t MICROS_PER_HOUR = 60 * MICROS_PER_MINUTE;
    static constexpr std::int64_t MICROS_PER_DAY = 24 * MICROS_PER_HOUR;

private:
    constexpr explicit DateTime(Ticks ticks) : ticks_(ticks) {}
    DateTime AddScaled(double amount, std::int64_t unit) const;
    void Civil(int& year, int& month, int& day) const;

    Ticks ticks_ = 0;
};

}  // namespace platform
