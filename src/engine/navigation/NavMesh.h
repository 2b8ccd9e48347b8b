#pragma once

#include <DetourNavMesh.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/navigation/NavMeshSource.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace engine {

// A navigation mesh built with Recast from a NavMeshSource, queried with Detour. Blockades are
// built closed: their polygons are left out of every query until opened.
class NavMesh {
public:
    static constexpr unsigned short kDisabledFlag = 0x8000;

    // None (and a logged error naming the failed step) when the source gives no mesh.
    static std::unique_ptr<NavMesh> Build(const NavMeshSource& source,
                                          const NavMeshBuildSettings& settings = {});
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The nearest point of the mesh within maxDistance of the point, over the areas of the mask.
    std::optional<Vector3> SamplePosition(const Vector3& point, float maxDistance, int areaMask) const;
    NavMeshPath CalculatePath(const Vector3& from, const Vector3& to, int areaMask) const;

    // False for an unknown blockade name.
    bool SetBlockadeOpen(std::string_view name, bool open);
    std::optional<bool> IsBlockadeOpen(std::string_view name) const;
    std::vector<std::string> BlockadeNames() const;

    int PolygonCount() const;
    double BuildMilliseconds() const { return buildMilliseconds_; }
    const NavMeshBuildSettings& Settings() const { return settings_; }

    dtNavMesh& Detour() const { return *mesh_; }
    dtNavMeshQuery& Query() const { return *query_; }
    static void MakeFilter(int areaMask, dtQueryFilter& filter);

private:
    struct Blockade {
        std::string name;
        std::vector<dtPolyRef> polygons;
        bool open = false;
    };
    NavMesh() = default;

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    std::vector<Blockade> blockades_;
    NavMeshBuildSettings settings_;
    double buildMilliseconds_ = 0;
};

}  // namespace engine
