#pragma once

#include "qte/SlideBarQTE.h"

namespace Kestrune::QTE {

// The slide bar whose needle sweeps right and left between the ends until a tap; judged as the
// slide bar.
class BackFourthQTE : public SlideBarQTE {
public:
    float progressOfSlider = 0;  // bar lengths travelled; from the asset, kept between taps

    std::shared_ptr<QuickTimeEventScriptiable> Clone() const override;
    const char* KindName() const override { return "BackAndForth"; }

    void Run() override;

    // Where a needle that has travelled `progress` bar lengths stands.
    static float NeedleAt(float progress);
};

}  // namespace Kestrune::QTE
