#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace platform {

// The position synchroniser of a networked object: the owner's copy sends its pose to the others each
// frame, and the other copies take the last pose that arrived.
class RoomTransformView : public engine::Component {
public:
    static constexpr const char* POSE_RPC = "RoomTransformPose";

    void OnBegin() override;
    void OnLateFrame() override;

private:
    engine::Vector3 sentPosition_{0, 0, 0};
    engine::Quaternion sentRotation_{1, 0, 0, 0};
    bool sent_ = false;
};

}  // namespace platform
