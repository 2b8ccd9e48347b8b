#pragma once

#include "engine/Component.h"
#include "engine/ExecutionOrder.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Kestrune {

// A camera rig: this object follows a target, a pivot child tilts and turns, and the camera sits on
// the pivot at a distance. Without a target (or with an inactive one) it looks for the object tagged
// "Player" first, when automatic targeting is on; the follow step runs after all frame updates.
class PivotBasedCameraRigCustom : public engine::Component {
public:
    static constexpr int EXECUTION_ORDER = engine::ExecutionOrder::CAMERA;

    // Editor data; when missing, the first camera among the children and that camera's parent.
    engine::Ref<engine::GameObject> m_Cam;
    engine::Ref<engine::GameObject> m_Pivot;
    bool autoTargetPlayer = true;

    engine::GameObject* Target() const { return target.Get(); }
    virtual void SetTarget(engine::GameObject* newTarget) { target = newTarget; }

    void OnCreate() override;
    void OnLateFrame() override;

protected:
    virtual void FollowTarget(float deltaTime) = 0;
    // The rig's camera and pivot transforms; the rig's own when they are missing.
    engine::Transform& Cam();
    engine::Transform& Pivot();

    engine::Ref<engine::GameObject> target;
};

}  // namespace Kestrune
