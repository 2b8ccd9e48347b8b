/*
 * Steers an agent along a Detour path corridor and copies the result to its object. A destination
 * is snapped to the mesh, Plan fills the corridor with polygons, UpdateCorners turns them into the
 * next few turning points, and Step accelerates towards the first of these, moves the corridor and
 * refreshes the corners. The simulated position_ lies on the mesh without the base offset, which
 * is added only when the object is placed. Place or Warp must have set onMesh_ before planning or
 * stepping has any effect. While onLink_ is set, normal walking is suspended until
 * CompleteOffMeshLink.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>
#include <DetourPathCorridor.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavigationWorld.h"

namespace engine {

namespace {
// Sizes both the corridor and Plan's polygon buffer, so change them together.
constexpr int kMaxPath = 512;
constexpr int kMaxCorners = 6;
// Half sizes of the search box, so it spans 4 by 8 by 4 units around the point.
constexpr float kPlaceExtents[3] = {2.0f, 4.0f, 2.0f};
constexpr float kDestinationExtents[3] = {1.5f, 4.0f, 1.5f};
constexpr float kLinkTriggerDistance = 0.5f;

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}
// Ignores height, so a corner slightly above or below the agent still counts as reached.
float FlatDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Vector2(a.x - b.x, a.z - b.z));
}
}  // namespace

// Corridor, filter and the latest corner query. Only the first count entries of the arrays are
// valid, and corner i starts at corners[i * 3].
struct NavMeshAgent::Detour {
    dtPathCorridor corridor;
    dtQueryFilter filter;
    float corners[kMaxCorners * 3];
    unsigned char flags[kMaxCorners];
    dtPolyRef polys[kMaxCorners];
    int count = 0;
};

NavMeshAgent::NavMeshAgent() : nav_(std::make_unique<Detour>()) {
    nav_->corridor.init(kMaxPath);
    NavMesh::MakeFilter(areaMask_, nav_->filter);
}

// Defaulted here because unique_ptr needs the complete Detour type to delete it.
NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
    if (NavigationWorld* world = NavigationWorld::Of(Owner().OwnerEngine())) world->Register(this);
}

void NavMeshAgent::OnDisable() {
    if (NavigationWorld* world = world_.Get()) world->Unregister(this);
    Detach();
}

void NavMeshAgent::Attach(NavigationWorld* world) {
    world_ = Ref<NavigationWorld>(world);
    Place();
}

// Clears the movement state but keeps destination_, so an agent attached again stands still until
// it gets a new destination.
void NavMeshAgent::Detach() {
    world_.Reset();
    onMesh_ = hasPath_ = pathPending_ = onLink_ = false;
    velocity_ = desiredVelocity_ = Vector3(0);
    link_ = {};
}

// State is cleared first, so every early return leaves the agent off the mesh with no path.
void NavMeshAgent::Place() {
    onMesh_ = hasPath_ = pathPending_ = onLink_ = false;
    link_ = {};
    velocity_ = desiredVelocity_ = Vector3(0);
    status_ = NavMeshPathStatus::PathInvalid;
    NavigationWorld* world = world_.Get();
    NavMesh* mesh = world ? world->Mesh() : nullptr;
    if (!mesh) return;
    const Vector3 at = OwnerTransform().Position() - Offset();
    const float point[3] = {at.x, at.y, at.z};
    dtPolyRef ref = 0;
    float nearest[3];
    mesh->Query().findNearestPoly(point, kPlaceExtents, &nav_->filter, &ref, nearest);
    if (!ref) {
        Log::Warning("Navigation agent '" + Owner().Name() + "' is not close enough to the navigation mesh");
        return;
    }
    nav_->corridor.reset(ref, nearest);
    position_ = steeringTarget_ = destination_ = ToVector(nearest);
    onMesh_ = true;
}

void NavMeshAgent::SetAreaMask(int mask) {
    areaMask_ = mask;
    NavMesh::MakeFilter(mask, nav_->filter);
    if (hasPath_ && !onLink_) Plan();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    NavigationWorld* world = world_.Get();
    NavMesh* mesh = world ? world->Mesh() : nullptr;
    if (!mesh || !onMesh_) {
        Log::Warning("Navigation agent '" + Owner().Name() +
                     "' is not on a navigation mesh; destination refused");
        return false;
    }
    const float point[3] = {target.x, target.y, target.z};
    dtPolyRef ref = 0;
    float nearest[3];
    mesh->Query().findNearestPoly(point, kDestinationExtents, &nav_->filter, &ref, nearest);
    if (!ref) return false;
    destination_ = ToVector(nearest);
    // The snapped destination is stored now, and CompleteOffMeshLink plans to it from the landing
    // point.
    if (onLink_) {
        // Planned when the agent lands.
        pathPending_ = true;
        return true;
    }
    return Plan();
}

// Rebuilds the corridor from position_ to destination_. The end polygon is looked up again because
// only the point is stored, and the filter or the open blockades may have changed since.
bool NavMeshAgent::Plan() {
    NavMesh* mesh = world_ ? world_->Mesh() : nullptr;
    pathPending_ = false;
    if (!mesh || !onMesh_) return false;
    dtNavMeshQuery& query = mesh->Query();
    const float end[3] = {destination_.x, destination_.y, destination_.z};
    dtPolyRef endRef = 0;
    float endPoint[3];
    query.findNearestPoly(end, kDestinationExtents, &nav_->filter, &endRef, endPoint);
    dtPolyRef start = nav_->corridor.getFirstPoly();
    const float from[3] = {position_.x, position_.y, position_.z};
    unsigned short flags = 0;
    // The polygon underfoot may no longer pass the filter, for example after a mask change. It
    // needs at least one included flag and no excluded one; otherwise the search starts from the
    // nearest polygon that passes.
    const bool usable = dtStatusSucceed(mesh->Detour().getPolyFlags(start, &flags)) &&
                        (flags & nav_->filter.getIncludeFlags()) && !(flags & nav_->filter.getExcludeFlags());
    if (!usable) {
        float nearest[3];
        query.findNearestPoly(from, kPlaceExtents, &nav_->filter, &start, nearest);
    }
    dtPolyRef path[kMaxPath];
    int count = 0;
    const dtStatus status =
        start && endRef ? query.findPath(start, endRef, from, endPoint, &nav_->filter, path, &count, kMaxPath)
                        : DT_FAILURE;
    if (dtStatusFailed(status) || count == 0) {
        hasPath_ = false;
        status_ = NavMeshPathStatus::PathInvalid;
        return false;
    }
    // The search may end short of the goal polygon. The target then becomes the point of the last
    // reached polygon closest to the destination, so the agent walks as near as it can.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || path[count - 1] != endRef;
    float target[3];
    if (partial)
        query.closestPointOnPoly(path[count - 1], endPoint, target, nullptr);
    else
        dtVcopy(target, endPoint);
    // reset sets the corridor's position, which setCorridor leaves alone, so it has to come first.
    nav_->corridor.reset(start, from);
    nav_->corridor.setCorridor(target, path, count);
    hasPath_ = true;
    status_ = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    UpdateCorners();
    return true;
}

void NavMeshAgent::UpdateCorners() {
    NavMesh* mesh = world_ ? world_->Mesh() : nullptr;
    if (!mesh || !hasPath_) {
        nav_->count = 0;
        remaining_ = 0;
        steeringTarget_ = position_;
        reachesEnd_ = false;
        return;
    }
    nav_->count = nav_->corridor.findCorners(nav_->corners, nav_->flags, nav_->polys, kMaxCorners,
                                             &mesh->Query(), &nav_->filter);
    float remaining = 0;
    Vector3 previous = position_;
    for (int i = 0; i < nav_->count; ++i) {
        const Vector3 corner = ToVector(&nav_->corners[i * 3]);
        remaining += glm::length(corner - previous);
        previous = corner;
    }
    // With no corners left the agent is already at the target. Otherwise the last corner is the
    // path's end only if flagged so; a link or the corner limit can cut the list short.
    reachesEnd_ = nav_->count == 0 || (nav_->flags[nav_->count - 1] & DT_STRAIGHTPATH_END);
    // The unseen rest is measured as a straight line, so the distance can come out too short on a
    // winding path.
    if (!reachesEnd_) remaining += glm::length(ToVector(nav_->corridor.getTarget()) - previous);
    remaining_ = remaining;
    steeringTarget_ = nav_->count > 0 ? ToVector(nav_->corners) : ToVector(nav_->corridor.getTarget());
}

void NavMeshAgent::SetNextPosition(const Vector3& position) {
    NavMesh* mesh = world_ ? world_->Mesh() : nullptr;
    if (!mesh || !onMesh_ || onLink_) return;
    const Vector3 at = position - Offset();
    const float p[3] = {at.x, at.y, at.z};
    nav_->corridor.movePosition(p, &mesh->Query(), &nav_->filter);
    position_ = ToVector(nav_->corridor.getPos());
    UpdateCorners();
}

// Shrinks the corridor to its first polygon rather than emptying it, so it still tracks where the
// agent stands.
void NavMeshAgent::ResetPath() {
    hasPath_ = pathPending_ = false;
    status_ = NavMeshPathStatus::PathInvalid;
    if (onMesh_) nav_->corridor.reset(nav_->corridor.getFirstPoly(), nav_->corridor.getPos());
    UpdateCorners();
}

bool NavMeshAgent::Warp(const Vector3& position) {
    NavMesh* mesh = world_ ? world_->Mesh() : nullptr;
    if (!mesh) return false;
    const float p[3] = {position.x, position.y, position.z};
    dtPolyRef ref = 0;
    float nearest[3];
    mesh->Query().findNearestPoly(p, kPlaceExtents, &nav_->filter, &ref, nearest);
    if (!ref) return false;
    nav_->corridor.reset(ref, nearest);
    position_ = ToVector(nearest);
    onMesh_ = true;
    onLink_ = hasPath_ = pathPending_ = false;
    link_ = {};
    velocity_ = desiredVelocity_ = Vector3(0);
    status_ = NavMeshPathStatus::PathInvalid;
    UpdateCorners();
    OwnerTransform().SetPosition(NextPosition());
    return true;
}

// A base offset of 0.5 on an object with height scale 2 lifts it by 1 unit.
Vector3 NavMeshAgent::Offset() const {
    return Vector3(0, baseOffset_ * OwnerTransform().LossyScale().y, 0);
}

// Moves the corridor past the link at once, so its position is already the far end while position_
// still has to cross. If Detour refuses, onLink_ stays false and Step walks on.
void NavMeshAgent::EnterLink() {
    NavMesh* mesh = world_->Mesh();
    dtPolyRef refs[2];
    float start[3], end[3];
    const dtPolyRef linkRef = nav_->polys[nav_->count - 1];
    if (!nav_->corridor.moveOverOffmeshConnection(linkRef, refs, start, end, &mesh->Query())) return;
    onLink_ = true;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    const int area = dtStatusSucceed(mesh->Detour().getTileAndPolyByRef(linkRef, &tile, &poly))
                         ? poly->getArea()
                         : NavMeshAreas::kWalkable;
    link_ = {true, ToVector(start), ToVector(end), area};
    // Crossing starts where the agent stands, up to the trigger distance from the link's start,
    // which avoids a visible snap.
    linkFrom_ = position_;
    linkProgress_ = 0;
    // Raised last, with all link state set, because a handler may call CompleteOffMeshLink right
    // here.
    OffMeshLinkReached.Raise(*this, link_);
}

void NavMeshAgent::CompleteOffMeshLink() {
    if (!onLink_) return;
    onLink_ = false;
    // Must precede Plan, which starts from position_, and the clearing of link_, which holds the
    // end point.
    position_ = link_.endPos;
    link_ = {};
    if (pathPending_)
        Plan();
    else
        UpdateCorners();
}

void NavMeshAgent::Step(float dt) {
    NavMesh* mesh = world_ ? world_->Mesh() : nullptr;
    if (!mesh || !onMesh_ || dt <= 0) return;
    if (onLink_) {
        if (autoTraverse_) {
            // The minimum length prevents division by zero. At speed 3.5 over 7 units, a step of
            // 0.02 s adds 0.01 progress, so crossing takes 2 seconds.
            const float length = std::max(glm::length(link_.endPos - linkFrom_), 0.01f);
            linkProgress_ = std::min(1.0f, linkProgress_ + speed_ * dt / length);
            const Vector3 before = position_;
            position_ = math::Lerp(linkFrom_, link_.endPos, linkProgress_);
            velocity_ = (position_ - before) / dt;
            if (linkProgress_ >= 1) CompleteOffMeshLink();
        } else {
            velocity_ = Vector3(0);
        }
        ApplyTransform(dt);
        return;
    }
    Vector3 desired(0);
    if (hasPath_ && !stopped_) {
        // Detour cuts the corner list at the first link, so only the last corner can be one.
        if (nav_->count > 0 && (nav_->flags[nav_->count - 1] & DT_STRAIGHTPATH_OFFMESH_CONNECTION) &&
            FlatDistance(position_, ToVector(&nav_->corners[(nav_->count - 1) * 3])) < kLinkTriggerDistance) {
            EnterLink();
            // Checked again because entering can fail, or a handler may already have completed the
            // link; both cases continue with a normal step.
            if (onLink_) {
                ApplyTransform(dt);
                return;
            }
        }
        const float ahead = remaining_ - stoppingDistance_;
        Vector3 toward = steeringTarget_ - position_;
        // Steering is horizontal; the corridor supplies the height when it moves.
        toward.y = 0;
        if (ahead > 1e-3f && glm::length(toward) > 1e-4f) {
            float speed = speed_;
            if (reachesEnd_ && autoBraking_) {
                // The highest speed from which the agent can still stop in the distance left, from
                // v² = 2ad. With acceleration 8 and 0.25 units ahead it is 2; at 1 unit it is 4,
                // so the default speed of 3.5 still applies.
                speed = std::min(speed, std::sqrt(2 * acceleration_ * ahead));
                speed = std::min(speed, ahead / dt);  // never step past the stopping point
            }
            desired = glm::normalize(toward) * speed;
        }
    }
    desiredVelocity_ = desired;
    // Velocity changes by at most acceleration times dt. At 8 and 0.02 s that is 0.16 per step,
    // about 22 steps from rest to 3.5. A stopped agent slows down the same way, since desired is
    // then zero.
    velocity_ = math::MoveTowards(velocity_, desired, acceleration_ * dt);
    if (math::SqrMagnitude(velocity_) > 1e-10f) {
        const Vector3 target = position_ + velocity_ * dt;
        const float p[3] = {target.x, target.y, target.z};
        nav_->corridor.movePosition(p, &mesh->Query(), &nav_->filter);
        // Read back from the corridor, which keeps the move on the mesh, so position_ can differ
        // from the requested target.
        position_ = ToVector(nav_->corridor.getPos());
        UpdateCorners();
    }
    ApplyTransform(dt);
}

void NavMeshAgent::ApplyTransform(float dt) {
    Transform& transform = OwnerTransform();
    if (updatePosition_) transform.SetPosition(NextPosition());
    if (!updateRotation_) return;
    const Vector3 flat(velocity_.x, 0, velocity_.z);
    // Too slow to give a dependable direction, so the object keeps its facing.
    if (glm::length(flat) < 0.1f) return;
    const Quaternion facing = math::LookRotation(flat);
    transform.SetRotation(math::RotateTowards(transform.Rotation(), facing, angularSpeed_ * dt));
}

}  // namespace engine
