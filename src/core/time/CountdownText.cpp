/*
 * Turns a span of microseconds into countdown text. Long and Short differ only in the unit table
 * they hand to Format, while Bar builds its own text. All three take minutes and seconds from the
 * same truncating component functions, so a started second is dropped, not rounded up. No clock is
 * read here and no state is kept.
 */
#include "core/time/CountdownText.h"

#include <cmath>

#include "platform/DateTime.h"

namespace Kestrune {

namespace {
using platform::DateTime;

struct Units {
    const char* days;
    const char* hours;
    const char* minutes;
    const char* seconds;
};
constexpr Units LONG_UNITS{" days ", " hours ", " minutes ", " seconds"};
constexpr Units SHORT_UNITS{"d ", "h ", "m ", "s"};

std::string Format(CountdownText::Span span, const Units& units) {
    using std::to_string;
    const auto micros = span.count();
    // Returning early keeps minus signs out of the text, as the components of a negative span are
    // negative too.
    if (micros <= 0) return std::string("0") + units.minutes + "0" + units.seconds;
    const auto wholeDays = micros / DateTime::MICROS_PER_DAY;
    const auto wholeHours = micros / DateTime::MICROS_PER_HOUR;
    const std::string m = to_string(CountdownText::Minutes(span));
    const std::string s = to_string(CountdownText::Seconds(span));
    // From one day up the seconds are left out, and zero hours still print: 1 day and 5 minutes
    // gives "1d 0h 5m ".
    if (wholeDays >= 1)
        return to_string(wholeDays) + units.days + to_string(CountdownText::Hours(span)) + units.hours + m +
               units.minutes;
    if (wholeHours >= 1) return to_string(wholeHours) + units.hours + m + units.minutes + s + units.seconds;
    return m + units.minutes + s + units.seconds;
}
}  // namespace

std::string CountdownText::Long(Span span) {
    return Format(span, LONG_UNITS);
}
std::string CountdownText::Short(Span span) {
    return Format(span, SHORT_UNITS);
}

std::string CountdownText::Bar(Span span) {
    const auto totalHours =
        static_cast<std::int64_t>(std::floor(static_cast<double>(span.count()) / DateTime::MICROS_PER_HOUR));
    std::string text = totalHours > 0 ? std::to_string(totalHours) + "h " : std::string();
    return text + std::to_string(Minutes(span)) + "m " + std::to_string(Seconds(span)) + "s";
}

int CountdownText::Days(Span span) {
    return static_cast<int>(span.count() / DateTime::MICROS_PER_DAY);
}
int CountdownText::Hours(Span span) {
    // Divides first, then takes the rest: 26 whole hours give 26 % 24 = 2.
    return static_cast<int>(span.count() / DateTime::MICROS_PER_HOUR % 24);
}
int CountdownText::Minutes(Span span) {
    return static_cast<int>(span.count() / DateTime::MICROS_PER_MINUTE % 60);
}
int CountdownText::Seconds(Span span) {
    return static_cast<int>(span.count() / DateTime::MICROS_PER_SECOND % 60);
}
double CountdownText::TotalMinutes(Span span) {
    return static_cast<double>(span.count()) / static_cast<double>(DateTime::MICROS_PER_MINUTE);
}

}  // namespace Kestrune
