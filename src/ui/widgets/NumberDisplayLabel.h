#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

// A number label that counts from one value to another, taking longer the larger the change is
// relative to where it starts (0.5 s to 5 s).
class NumberDisplayLabel : public engine::Component {
public:
    float minLerpTime = 0.5f;
    float maxLerpTime = 5.0f;
    bool isLerping = false;
    std::int32_t fromValue = 0;
    std::int32_t toValue = 0;

    engine::Event<NumberDisplayLabel> StartedLerping;
    engine::Event<NumberDisplayLabel> StoppedLerping;

    void Initialize(std::int32_t startingValue);
    void UpdateDisplay(std::int32_t from, std::int32_t to, bool instantly);
    void IncrementDisplayOfCurrentValue(std::int32_t increment, bool instantly);

    // The number the label shows now.
    std::int32_t ShownValue() const { return shown_; }
    // How long a count between the two values takes.
    float CountDuration(std::int32_t from, std::int32_t to) const;

    void OnDisable() override;

private:
    engine::Routine Count(float duration);
    void Show(std::int32_t value);
    void EndCount();

    engine::Ref<engine::ui::Label> numberLabel;
    engine::RoutineHandle count_;
    std::int32_t shown_ = 0;
};

}  // namespace Kestrune
