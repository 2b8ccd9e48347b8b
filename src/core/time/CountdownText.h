#pragma once

#include <chrono>
#include <string>

namespace Kestrune {

// The countdown texts shared by timed actions, countdowns and the timed-action bar.
class CountdownText {
public:
    CountdownText() = delete;

    using Span = std::chrono::microseconds;

    // " days ", " hours ", " minutes ", " seconds".
    static std::string Long(Span span);
    // "2d 5h 30m ", "5h 3m 9s", "12m 0s"; "0m 0s" once the span is not above zero.
    static std::string Short(Span span);
    // The bar: hours never fold into days ("26h 5m 9s"), no hours part below one hour.
    static std::string Bar(Span span);

    // Components of a span, each truncated toward zero as a duration's fields are.
    static int Days(Span span);
    static int Hours(Span span);    // -23..23
    static int Minutes(Span span);  // -59..59
    static int Seconds(Span span);  // -59..59
    static double TotalMinutes(Span span);
};

}  // namespace Kestrune
