#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class CountdownTimer;
class DynamicLocalizedUILabel;

// Shows a countdown on a localized label every frame, through the parameters "DAYS", "HOURS",
// "MINUTES" and "SECONDS" of preTextTerm. It never owns the countdown it shows.
class CountdownTimerUI : public engine::Component {
public:
    engine::Ref<DynamicLocalizedUILabel> timerDisplay;
    std::string preTextTerm;

    // None stops the updates.
    void SetCountdownTimer(std::weak_ptr<const CountdownTimer> ct) { countdownTimer = std::move(ct); }

    void OnFrame() override;

private:
    std::weak_ptr<const CountdownTimer> countdownTimer;
};

}  // namespace Kestrune
