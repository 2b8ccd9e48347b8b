#pragma once

#include "qte/BarQTE.h"

namespace Kestrune::QTE {

// A needle runs along the bar; a tap stops it, and the closer to the target the better. Success
// when 1 - |needle - target| reaches percentToSucceed, less difficultyMultiplier x (1 - difficulty).
// A needle that runs off the end comes back with a new speed and reports nothing.
class SlideBarQTE : public BarQTE {
public:
    float barPosition = 0.5f;
    float percentToSucceed = 0.9f;
    float speedMin = 0.5f;
    float speedMax = 0.8f;
    float difficultyMultiplier = 0.3f;
    float barSpeed = 0;

    std::shared_ptr<QuickTimeEventScriptiable> Clone() const override;
    const char* KindName() const override { return "SlideBar"; }
    std::string Describe() const override;

    void Initialise(QTEHandler& eventHandler) override;
    void Run() override;
    void SimulateEventSuccessIfSuccesful() override;
    void SetupBar() override;
    virtual void ResetSlide();

    void SlidingBarDone();
    void RestoreNeedle();
    // The closeness a tap needs at the handler's difficulty.
    float SuccessThreshold() const;
    float NeedleCompletion() const;

protected:
    // Shared by the slide kinds: tap or move on, while interaction is on.
    bool TappedThisFrame() const;
    void PlaceNeedle(float completion);
};

}  // namespace Kestrune::QTE
