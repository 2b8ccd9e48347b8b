#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine::ui {
class TypewriterEffect;
}

namespace Kestrune {

// An animated ellipsis ("Loading..."): the label is typed out again every few seconds.
class DotDotDot : public engine::Component {
public:
    static constexpr double REPEAT_SECONDS = 3.0;
    static constexpr float CHARS_PER_SECOND = 3.0f;

    engine::Ref<engine::ui::TypewriterEffect> typewriter;

    void OnBegin() override;

private:
    engine::Routine Repeat();
};

}  // namespace Kestrune
