#pragma once

#include "engine/Math.h"
#include "engine/timeline/ClipBehaviour.h"
#include "locomotion/MovementSpeed.h"

namespace Kestrune {

// Walks, runs, warps or turns the bound actor once, on the first frame of its clip.
class AutomaticMovementBehaviour : public engine::ClipBehaviour {
public:
    static constexpr float GROUND_RAY_HEIGHT = 100;
    static constexpr float GROUND_RAY_LENGTH = 150;

    bool warpTo = false;
    float rotation = 0;  // degrees about the vertical, after a warp
    MovementSpeed moveSpeed = MovementSpeed::Walk;
    engine::Vector3 destination{0};
    bool faceDir = false;
    engine::Vector3 dirToFace{0, 0, 1};

    // Puts an authored destination on the ground below it (not for a turn).
    void DropDestinationToGround();
    void ProcessFrame(const engine::ClipFrame& frame) override;
    void OnClipEnd(const engine::ClipFrame& frame) override { ProcessFrame(frame); }

private:
    bool m_FirstFrameHappened = false;
};

}  // namespace Kestrune
