/*
 * Turns calendar dates into microsecond ticks and back, and reads and writes the saved text form.
 * Both directions go through a day count from 1970, which DAYS_TO_1970 shifts to the start of year
 * 1. FromCivil checks the fields before computing, Parse leaves the range checks to it, and
 * additions clamp at both ends, so ticks stay between 0 and MAX_TICKS.
 */
#include "platform/DateTime.h"

#include <cmath>
#include <cstdio>

namespace platform {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date, after H. Hinnant's civil-date algorithms.
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day comes last.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years always have 146097 days. 1970-01-01 gives era 4 and day 135080 within it, 719468
    // in total, hence 0 after the shift.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

// The inverse of DaysFromCivil, with the same March-based year.
void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the following calendar year, undoing the step taken in
    // DaysFromCivil.
    year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (month <= 2));
}

// 719162 days, from 0001-01-01 to 1970-01-01.
const std::int64_t DAYS_TO_1970 = -DaysFromCivil(1, 1, 1);

// The month must already be 1 to 12, since it indexes the table; 1900 gets 28 days in February,
// 2000 gets 29.
int DaysInMonth(int year, int month) {
    static constexpr int DAYS[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : DAYS[month - 1];
}

}  // namespace

std::optional<DateTime> DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                                            int microsecond) {
    // The month is tested before DaysInMonth is called, and the order matters.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || microsecond < 0 ||
        microsecond >= MICROS_PER_SECOND) {
        return std::nullopt;
    }
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DAYS_TO_1970;
    return DateTime(days * MICROS_PER_DAY + hour * MICROS_PER_HOUR + minute * MICROS_PER_MINUTE +
                    second * MICROS_PER_SECOND + microsecond);
}

void DateTime::Civil(int& year, int& month, int& day) const {
    CivilFromDays(ticks_ / MICROS_PER_DAY - DAYS_TO_1970, year, month, day);
}

int DateTime::Year() const {
    int y, m, d;
    Civil(y, m, d);
    return y;
}
int DateTime::Month() const {
    int y, m, d;
    Civil(y, m, d);
    return m;
}
int DateTime::Day() const {
    int y, m, d;
    Civil(y, m, d);
    return d;
}

DateTime DateTime::AddMicroseconds(std::int64_t amount) const {
    // Compares with the room left instead of adding first, so the sum cannot overflow.
    if (amount > 0 && amount > MAX_TICKS - ticks_) return FromTicks(MAX_TICKS);
    if (amount < 0 && amount < -ticks_) return FromTicks(0);
    return FromTicks(ticks_ + amount);
}

DateTime DateTime::AddScaled(double amount, std::int64_t unit) const {
    // NaN leaves the time unchanged; infinities end in the clamps below.
    if (std::isnan(amount)) return *this;
    const long double micros = std::round(static_cast<long double>(amount) * unit);
    // Clamped before the cast, because converting a value outside the integer's range is
    // undefined.
    if (micros > static_cast<long double>(MAX_TICKS)) return FromTicks(MAX_TICKS);
    if (micros < -static_cast<long double>(MAX_TICKS)) return FromTicks(0);
    return AddMicroseconds(static_cast<std::int64_t>(micros));
}

std::string DateTime::ToText() const {
    int y, m, d;
    Civil(y, m, d);
    char text[24];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", m, d, y, Hour(), Minute(), Second());
    return text;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    static constexpr std::string_view SHAPE = "00/00/0000 00:00:00";
    // Equal length is what lets the loop index both strings.
    if (text.size() != SHAPE.size()) return std::nullopt;
    for (std::size_t i = 0; i < SHAPE.size(); ++i) {
        const bool digitWanted = SHAPE[i] == '0';
        const bool isDigit = text[i] >= '0' && text[i] <= '9';
        if (digitWanted ? !isDigit : text[i] != SHAPE[i]) return std::nullopt;
    }
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) value = value * 10 + (text[i] - '0');
        return value;
    };
    // The text puts the month first, FromCivil the year. "02/30/2024 10:00:00" fits the shape but
    // is refused there.
    return FromCivil(number(6, 4), number(0, 2), number(3, 2), number(11, 2), number(14, 2), number(17, 2));
}

}  // namespace platform
