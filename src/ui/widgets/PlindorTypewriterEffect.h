#pragma once

#include "engine/ui/TypewriterEffect.h"

namespace Kestrune {

// The kit's typewriter, except that being enabled again does not restart the reveal: a label hidden
// and shown again keeps its full text (the kit completes the reveal when the effect is disabled).
class PlindorTypewriterEffect : public engine::ui::TypewriterEffect {
public:
    void OnEnable() override { MarkActive(); }
};

}  // namespace Kestrune
