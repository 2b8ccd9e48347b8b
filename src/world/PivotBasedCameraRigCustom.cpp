/*
 * Finds the rig's camera and pivot on creation, then each late frame makes sure there is a target
 * before the derived class's FollowTarget moves the rig.
 */
#include "world/PivotBasedCameraRigCustom.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"

namespace Kestrune {

namespace {

// Searches depth first: a child's whole branch comes before its next sibling. The root itself is
// not tested.
engine::GameObject* FirstCamera(engine::Transform& root) {
    for (engine::Transform* child : root.Children()) {
        if (child->Owner().GetComponent<engine::Camera>()) return &child->Owner();
        if (engine::GameObject* found = FirstCamera(*child)) return found;
    }
    return nullptr;
}

}  // namespace

void PivotBasedCameraRigCustom::OnCreate() {
    if (!m_Cam) m_Cam = FirstCamera(OwnerTransform());
    if (!m_Pivot && m_Cam && m_Cam->transform.Parent()) m_Pivot = &m_Cam->transform.Parent()->Owner();
}

engine::Transform& PivotBasedCameraRigCustom::Cam() {
    return m_Cam ? m_Cam->transform : OwnerTransform();
}

engine::Transform& PivotBasedCameraRigCustom::Pivot() {
    return m_Pivot ? m_Pivot->transform : OwnerTransform();
}

void PivotBasedCameraRigCustom::OnLateFrame() {
    // The search repeats each frame until an active target is found. FollowTarget runs either way,
    // so implementations must cope with a null target.
    if (autoTargetPlayer && (!target || !target->ActiveInHierarchy()))
        if (engine::Engine* engine = engine::Engine::Current())
            if (engine::GameObject* player = engine->FindWithTag("Player")) SetTarget(player);
    FollowTarget(engine::Time::DeltaTime());
}

}  // namespace Kestrune
