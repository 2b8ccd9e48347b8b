#pragma once

#include "qte/BarQTE.h"

namespace Kestrune::QTE {

// Tapping fills the bar; each tap sets the filling speed, which decays. A bar filled before
// `duration` is over succeeds (1 of 1); otherwise it fails (0 of 1) once the time is up. Either
// way it reports once.
class FillBarQTE : public BarQTE {
public:
    float decay = 1.0f;
    float forcePerClick = 0.5f;
    float currentSpeed = 0;
    float duration = 4.0f;
    float time = 0;

    std::shared_ptr<QuickTimeEventScriptiable> Clone() const override;
    const char* KindName() const override { return "FillBar"; }
    std::string Describe() const override;

    void Run() override;
    void SetupBar() override;
    virtual void ResetSlide();

    float FillCompletion() const;
    // The fill sprite's width for a fill fraction of a bar that wide: whole units, cut down.
    static float FillWidth(float completion, float barWidth);

private:
    bool reported_ = false;
};

}  // namespace Kestrune::QTE
