#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
class Slider;
}  // namespace engine::ui

namespace Kestrune {

class DynamicLocalizedUILabel;
class GemSpendEventArgs;
class TimeDelay;

// The timed-action bar: countdown, progress, skip cost, description and the skip button.
class TimeDelayUI : public engine::Component {
public:
    static constexpr const char* SKIP_SOURCE = "AddingWolfTimerSkipped";

    engine::Ref<TimeDelay> timeDelayRef;
    engine::Ref<engine::ui::Label> countdownLabel;
    engine::Ref<engine::ui::Slider> timerSlider;
    engine::Ref<engine::ui::Label> skipCostLabel;
    engine::Ref<DynamicLocalizedUILabel> descriptionLabel;

    // Once per shown timed action: when its wait is over or it was skipped.
    engine::Event<TimeDelayUI> TimeDelayFinished;
    engine::Event<TimeDelayUI, TimeDelayUI&, const GemSpendEventArgs&> TimeDelaySkipped;

    // Shows a timed action and refreshes at once; none only forgets the one shown.
    void SetTimeDelay(TimeDelay* timeDelay);
    void SetDescriptionTerm(std::string_view descriptionTerm);
    // The skip button.
    void SkipTimeDelayPressed();

    void OnFrame() override;

private:
    void Refresh();
    void RaiseFinishedOnce();

    bool finishedRaised_ = false;
};

}  // namespace Kestrune
