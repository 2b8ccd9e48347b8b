#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshAreas.h"
#include "engine/navigation/WorldGeometry.h"

namespace engine {

class Engine;
class NavMeshAgent;

// The scene's navigation: one per scene. It holds the navigation mesh built from the world's
// geometry and moves every enabled NavMeshAgent once a frame, at the start of the frame (with the
// input), by the frame's game time, so components see this frame's positions in OnFrame.
class NavigationWorld : public Component {
public:
    // The world registered as engine::Service<NavigationWorld> when it belongs to `engine` (a world of
    // another engine in the same process is not this one's), or none.
    static NavigationWorld* Of(const Engine& engine);

    // Builds the mesh (replacing any earlier one) and puts every agent back on it.
    bool Build(const NavMeshSource& source, const NavMeshBuildSettings& settings = {});
    // Keeps the geometry for its points and regions; its blockades start closed.
    bool Build(WorldGeometry geometry, const NavMeshBuildSettings& settings = {});
    bool LoadAndBuild(const std::filesystem::path& file, const NavMeshBuildSettings& settings = {});

    NavMesh* Mesh() const { return mesh_.get(); }
    const WorldGeometry* Geometry() const { return geometry_ ? &*geometry_ : nullptr; }

    // Opening a blockade lets paths through it; agents plan anew with their next destination.
    bool SetBlockadeOpen(std::string_view name, bool open);
    // Every blockade of the area named in the geometry; the number changed.
    int SetAreaBlockadesOpen(std::string_view area, bool open);

    std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance,
                                          int areaMask = NavMeshAreas::kAllAreas) const;
    NavMeshPath CalculatePath(const Vector3& from, const Vector3& to,
                              int areaMask = NavMeshAreas::kAllAreas) const;

    std::size_t AgentCount() const;
    Event<NavigationWorld> MeshBuilt;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class NavMeshAgent;
    void Register(NavMeshAgent* agent);
    void Unregister(NavMeshAgent* agent);
    void Step();

    std::unique_ptr<NavMesh> mesh_;
    std::optional<WorldGeometry> geometry_;
    std::vector<NavMeshAgent*> agents_;
    Connection frameInput_;
    bool stepping_ = false;
    bool agentsDirty_ = false;
};

}  // namespace engine
