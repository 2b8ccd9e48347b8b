#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/navigation/NavMeshAreas.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/OffMeshLinkData.h"

namespace engine {

class NavigationWorld;

// Moves its object over the scene's navigation mesh (see NavigationWorld) towards a destination:
// it accelerates up to its speed, brakes to stop at its stopping distance, and turns towards
// where it goes at its angular speed. Paths are planned at once, so a path is pending only while
// a new destination waits for the agent to leave a jump link.
//
// At a jump link the agent raises OffMeshLinkReached and stands on the link. With automatic
// traversal it crosses the link itself at its speed; otherwise it waits there until the game has
// run its own jump and calls CompleteOffMeshLink.
//
// With position updates off the agent only simulates: NextPosition is where it would put the
// object, which the caller then places itself.
class NavMeshAgent : public Component {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float Speed() const { return speed_; }
    void SetSpeed(float speed) { speed_ = std::max(0.0f, speed); }
    float Acceleration() const { return acceleration_; }
    void SetAcceleration(float acceleration) { acceleration_ = std::max(0.0f, acceleration); }
    float AngularSpeed() const { return angularSpeed_; }  // degrees per second
    void SetAngularSpeed(float degrees) { angularSpeed_ = std::max(0.0f, degrees); }
    float StoppingDistance() const { return stoppingDistance_; }
    void SetStoppingDistance(float distance) { stoppingDistance_ = std::max(0.0f, distance); }
    bool AutoBraking() const { return autoBraking_; }
    void SetAutoBraking(bool on) { autoBraking_ = on; }
    float Radius() const { return radius_; }
    void SetRadius(float radius) { radius_ = std::max(0.0f, radius); }
    float Height() const { return height_; }
    void SetHeight(float height) { height_ = std::max(0.0f, height); }
    // How far above the mesh the object stands, in its own units: scaled by the object's height scale.
    float BaseOffset() const { return baseOffset_; }
    void SetBaseOffset(float offset) { baseOffset_ = offset; }
    // NavMeshAreas bits the agent may cross; a change replans the current path.
    int AreaMask() const { return areaMask_; }
    void SetAreaMask(int mask);
    bool UpdatePosition() const { return updatePosition_; }
    void SetUpdatePosition(bool on) { updatePosition_ = on; }
    bool UpdateRotation() const { return updateRotation_; }
    void SetUpdateRotation(bool on) { updateRotation_ = on; }
    // Kept for callers that switch it; the agent never tilts its object.
    bool UpdateUpAxis() const { return updateUpAxis_; }
    void SetUpdateUpAxis(bool on) { updateUpAxis_ = on; }
    bool AutoTraverseOffMeshLink() const { return autoTraverse_; }
    void SetAutoTraverseOffMeshLink(bool on) { autoTraverse_ = on; }

    bool IsOnNavMesh() const { return onMesh_; }
    // False, and nothing changes, for a point with no mesh near it or an agent off the mesh.
    bool SetDestination(const Vector3& target);
    Vector3 Destination() const { return destination_; }
    bool HasPath() const { return hasPath_; }
    bool PathPending() const { return pathPending_; }
    NavMeshPathStatus PathStatus() const { return status_; }
    // Along the path (an estimate past the corners it looks ahead to); 0 without a path.
    float RemainingDistance() const { return hasPath_ ? remaining_ : 0; }
    Vector3 SteeringTarget() const { return steeringTarget_; }
    Vector3 Velocity() const { return velocity_; }
    Vector3 DesiredVelocity() const { return desiredVelocity_; }
    Vector3 NextPosition() const { return position_ + Offset(); }
    // Moves the simulated position over the mesh towards the point (it cannot leave the mesh).
    void SetNextPosition(const Vector3& position);
    bool IsStopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }
    void Stop() { stopped_ = true; }
    void ResetPath();
    // Puts agent and object at the nearest point of the mesh; false when none is near.
    bool Warp(const Vector3& position);

    bool IsOnOffMeshLink() const { return onLink_; }
    OffMeshLinkData CurrentOffMeshLinkData() const { return link_; }
    // Lands the agent at the link's end and lets it walk on.
    void CompleteOffMeshLink();
    Event<NavMeshAgent, NavMeshAgent&, const OffMeshLinkData&> OffMeshLinkReached;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;
    struct Detour;

    void Attach(NavigationWorld* world);
    void Detach();
    void Place();
    bool Plan();
    void UpdateCorners();
    void Step(float dt);
    void EnterLink();
    void ApplyTransform(float dt);
    Vector3 Offset() const;

    std::unique_ptr<Detour> nav_;
    Ref<NavigationWorld> world_;
    float speed_ = 3.5f;
    float acceleration_ = 8;
    float angularSpeed_ = 120;
    float stoppingDistance_ = 0;
    float radius_ = 0.5f;
    float height_ = 2;
    float baseOffset_ = 0;
    int areaMask_ = NavMeshAreas::kAllAreas;
    bool autoBraking_ = true;
    bool updatePosition_ = true;
    bool updateRotation_ = true;
    bool updateUpAxis_ = true;
    bool autoTraverse_ = true;
    bool onMesh_ = false;
    bool hasPath_ = false;
    bool pathPending_ = false;
    bool stopped_ = false;
    bool onLink_ = false;
    bool reachesEnd_ = false;
    NavMeshPathStatus status_ = NavMeshPathStatus::PathInvalid;
    Vector3 position_{0, 0, 0};
    Vector3 destination_{0, 0, 0};
    Vector3 steeringTarget_{0, 0, 0};
    Vector3 velocity_{0, 0, 0};
    Vector3 desiredVelocity_{0, 0, 0};
    float remaining_ = 0;
    OffMeshLinkData link_;
    Vector3 linkFrom_{0, 0, 0};
    float linkProgress_ = 0;
};

}  // namespace engine
