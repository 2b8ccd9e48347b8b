#include "qte/BackFourthQTE.h"

#include <cmath>

#include "engine/Time.h"

namespace Kestrune::QTE {

std::shared_ptr<QuickTimeEventScriptiable> BackFourthQTE::Clone() const {
    return std::make_shared<BackFourthQTE>(*this);
}

float BackFourthQTE::NeedleAt(float progress) {
    const float lap = std::floor(progress);
    const float along = progress - lap;
    // Even laps run right, odd laps left; written so the needle stands at 1 at the turn itself.
    return static_cast<long long>(lap) % 2 == 0 ? along : 1 - along;
}

void BackFourthQTE::Run() {
    if (!allowEventInteraction) return;
    if (TappedThisFrame()) {
        SlidingBarDone();
        return;
    }
    progressOfSlider += barSpeed * engine::Time::UnscaledDeltaTime();
    PlaceNeedle(NeedleAt(progressOfSlider));
}

}  // namespace Kestrune::QTE
