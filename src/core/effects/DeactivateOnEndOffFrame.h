#pragma once

#include "engine/Component.h"

namespace Kestrune {

// Shown for its first frame only (a one-frame flash), then its object is switched off.
class DeactivateOnEndOffFrame : public engine::Component {
public:
    void OnBegin() override;
};

}  // namespace Kestrune
