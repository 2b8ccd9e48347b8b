/*
 * Keeps the navigation mesh and the list of agents on it, and moves those agents from the engine's
 * FrameInput event. OnCreate claims the service slot, OnEnable subscribes Step, and agents join
 * and leave through Register and Unregister. Build swaps in a finished mesh, places the listed
 * agents on it and then raises MeshBuilt. Agents may leave in the middle of a step, so stepping_
 * and agentsDirty_ put off shrinking the list until the loop has ended.
 */
#include "engine/navigation/NavigationWorld.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/navigation/NavMeshAgent.h"

namespace engine {

NavigationWorld* NavigationWorld::Of(const Engine& engine) {
    NavigationWorld* world = Service<NavigationWorld>::Find();
    if (!world || &world->Owner().OwnerEngine() != &engine) return nullptr;
    return world;
}

void NavigationWorld::OnCreate() {
    if (NavigationWorld* other = Of(Owner().OwnerEngine()); other && other != this) {
        Log::Warning("A second navigation world in '" + Owner().Name() + "' is ignored");
        return;
    }
    // Must come before the loop below: Register turns agents away unless Of() already finds this
    // world.
    Service<NavigationWorld>::Register(this);
    // Agents enabled before the world existed join now.
    for (NavMeshAgent* agent : Owner().OwnerEngine().FindObjectsOfType<NavMeshAgent>())
        if (agent->IsActiveAndEnabled()) Register(agent);
}

void NavigationWorld::OnEnable() {
    frameInput_ = Owner().OwnerEngine().FrameInput.Subscribe([this] { Step(); });
}

void NavigationWorld::OnDisable() {
    frameInput_.Disconnect();
}

void NavigationWorld::OnDestroy() {
    for (NavMeshAgent* agent : agents_)
        if (agent) agent->Detach();
    agents_.clear();
    Service<NavigationWorld>::Unregister(this);
}

// Lists an agent once, however often it is called, but attaches it each time. A world that did not
// get the service slot takes no agents.
void NavigationWorld::Register(NavMeshAgent* agent) {
    if (Of(Owner().OwnerEngine()) != this) return;
    if (std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) agents_.push_back(agent);
    agent->Attach(this);
}

void NavigationWorld::Unregister(NavMeshAgent* agent) {
    auto it = std::find(agents_.begin(), agents_.end(), agent);
    if (it == agents_.end()) return;
    if (stepping_) {
        *it = nullptr;  // the running step skips it; compacted afterwards
        agentsDirty_ = true;
    } else {
        agents_.erase(it);
    }
}

std::size_t NavigationWorld::AgentCount() const {
    // Agents that left during a running step are still null entries here, so size() could count
    // too many.
    return static_cast<std::size_t>(std::count_if(agents_.begin(), agents_.end(), [](auto* a) { return a; }));
}

bool NavigationWorld::Build(const NavMeshSource& source, const NavMeshBuildSettings& settings) {
    auto mesh = NavMesh::Build(source, settings);
    // A failed build returns before anything is replaced, so the earlier mesh stays in use.
    if (!mesh) return false;
    mesh_ = std::move(mesh);
    for (NavMeshAgent* agent : agents_)
        if (agent) agent->Place();
    MeshBuilt.Raise();
    return true;
}

bool NavigationWorld::Build(WorldGeometry geometry, const NavMeshBuildSettings& settings) {
    if (!Build(geometry.ToNavMeshSource(), settings)) return false;
    geometry_ = std::move(geometry);
    return true;
}

bool NavigationWorld::LoadAndBuild(const std::filesystem::path& file, const NavMeshBuildSettings& settings) {
    auto geometry = WorldGeometry::Load(file);
    return geometry && Build(std::move(*geometry), settings);
}

bool NavigationWorld::SetBlockadeOpen(std::string_view name, bool open) {
    if (!mesh_ || !mesh_->SetBlockadeOpen(name, open)) {
        Log::Warning("No blockade named '" + std::string(name) + "' in the navigation mesh");
        return false;
    }
    return true;
}

int NavigationWorld::SetAreaBlockadesOpen(std::string_view area, bool open) {
    // ToVolume passes on a blockade's name but not its area, so the kept geometry is what turns an
    // area into blockade names. Without a mesh or geometry the result is 0.
    if (!mesh_ || !geometry_) return 0;
    int changed = 0;
    for (const auto& blockade : geometry_->blockades)
        if (blockade.area == area && mesh_->SetBlockadeOpen(blockade.name, open)) ++changed;
    return changed;
}

std::optional<Vector3> NavigationWorld::SamplePosition(const Vector3& point, float maxDistance,
                                                       int areaMask) const {
    return mesh_ ? mesh_->SamplePosition(point, maxDistance, areaMask) : std::nullopt;
}

NavMeshPath NavigationWorld::CalculatePath(const Vector3& from, const Vector3& to, int areaMask) const {
    // Without a mesh the default path comes back: PathInvalid, no corners, length 0.
    return mesh_ ? mesh_->CalculatePath(from, to, areaMask) : NavMeshPath{};
}

void NavigationWorld::Step() {
    const float dt = Owner().OwnerEngine().Time().deltaTime;
    if (!mesh_ || dt <= 0) return;
    stepping_ = true;
    // Agents enabled by a callback during the step begin moving next frame.
    const std::size_t count = agents_.size();
    // Goes by index because Register may append during the step and reallocate the vector, which
    // would invalidate iterators.
    for (std::size_t i = 0; i < count; ++i)
        if (NavMeshAgent* agent = agents_[i]) agent->Step(dt);
    stepping_ = false;
    if (agentsDirty_) {
        std::erase(agents_, nullptr);
        agentsDirty_ = false;
    }
}

}  // namespace engine
