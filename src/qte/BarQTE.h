#pragma once

#include "qte/QuickTimeEventScriptiable.h"

namespace Kestrune::QTE {

class QTEBarUI;
struct BarComponent;

// Base of the bar kinds: the handler's bar widget, its fades and the tap effects.
class BarQTE : public QuickTimeEventScriptiable {
public:
    static constexpr float TARGET_ROTATION = 0.5f;

    engine::Ref<QTEBarUI> barComponents;

    void Initialise(QTEHandler& eventHandler) override;
    engine::Routine FadeInEvent() override;
    engine::Routine FadeOutEvent() override;
    void PerformOnClickEventEffects(bool wasSuccessful) override;
    virtual void SetupBar() = 0;

    // Puts the part's sprite at `position` along the bar, keeping its height.
    void SetBarSpritePosition(float position, BarComponent& component);

protected:
    // The needle part of the bar widget; null while there is none.
    BarComponent* Needle();
    BarComponent* Target();
    BarComponent* Fill();
    static void ShowSprite(BarComponent* part, bool shown);
    // Fades the bar's background; the fade is over when `fadingEvent` clears.
    void FadeBackground(float from, float to, float duration);
};

}  // namespace Kestrune::QTE
