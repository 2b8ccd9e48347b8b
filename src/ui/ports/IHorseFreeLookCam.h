#pragma once

namespace Kestrune {

// The free-look control of the follow-camera rig; switched with SetEnabled on its component.
// Implemented by the subsystem that owns it; the UI manager finds it in the scene.
class IHorseFreeLookCam {
public:
    virtual ~IHorseFreeLookCam() = default;
};

}  // namespace Kestrune
