#pragma once

namespace Kestrune {

// The gem price of finishing a timer at once. It lives here, below the wolves' tuning tables, so the
// timers of core can price their skips; `DifficultyCurves::CalcGemSkipCost` is the same rule.
class GemSkipCost {
public:
    // `minutes` is the timer's total length.
    static int ForMinutes(float minutes);
};

}  // namespace Kestrune
