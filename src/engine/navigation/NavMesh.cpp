/*
 * Builds a single-tile navigation mesh with Recast and answers path and position queries on it
 * with Detour. Build turns triangles into a heightfield, regions, contours and polygons, then
 * writes area flags on the polygons and packs them into Detour data. Queries select polygons by
 * those flags through MakeFilter. Blockades are polygons of their own that start closed, and
 * SetBlockadeOpen opens or closes them by changing flags, without a rebuild.
 */
#include "engine/navigation/NavMesh.h"

#include <DetourCommon.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <chrono>
#include <cmath>

#include "engine/Log.h"
#include "engine/navigation/NavMeshAreas.h"

namespace engine {

namespace {
// Recast keeps 0 for "not walkable", so navigation area n is Recast area n + 1; each blockade
// gets an id of its own from kBlockadeBase so its polygons never merge with the ground around.
constexpr unsigned char kBlockadeBase = 8;
// Ids run from 8 to 61, below Recast's 63 for plain walkable ground. The 55th blockade gets id 8
// again, and Build then tells the sharers apart by their outlines.
constexpr unsigned char kBlockadeIds = 54;
// A route through more polygons than this is cut short and reported as partial.
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 256;
// Half sizes of the box searched around a path's ends: 2 units sideways, 4 up and down.
constexpr float kEndpointExtents[3] = {2.0f, 4.0f, 2.0f};

// Owns Recast's intermediate results, so every early return in Build frees them; the free
// functions accept null.
struct RecastParts {
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcContourSet* contours = nullptr;
    rcPolyMesh* polys = nullptr;
    rcPolyMeshDetail* detail = nullptr;
    ~RecastParts() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeContourSet(contours);
        rcFreePolyMesh(polys);
        rcFreePolyMeshDetail(detail);
    }
};

bool Failed(const char* step) {
    Log::Error(std::string("Navigation mesh build failed: ") + step);
    return false;
}

// Recast expects three floats per point. An outline's y is world z, and the height range goes to
// Recast separately.
std::vector<float> VolumeVertices(const NavMeshSource::Volume& v) {
    std::vector<float> out;
    for (const Vector2& p : v.outline) out.insert(out.end(), {p.x, v.bottom, p.y});
    return out;
}

// A point is inside when it lies on the same side of all edges, whichever way the outline winds; a
// point on an edge counts as inside. For the square (0,0), (2,0), (2,2), (0,2), the point (1,1)
// gives 2 on all edges, while (3,1) gives 2 on the first and -2 on the second, so it is outside.
bool InsideConvex(const std::vector<Vector2>& outline, float x, float z) {
    bool positive = false, negative = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2& a = outline[i];
        const Vector2& b = outline[(i + 1) % outline.size()];
        const float cross = (b.x - a.x) * (z - a.y) - (b.y - a.y) * (x - a.x);
        positive |= cross > 0;
        negative |= cross < 0;
    }
    return !(positive && negative);
}

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}
}  // namespace

NavMesh::~NavMesh() {
    // The query refers to the mesh, so it goes first. Either may be null when Build stopped early.
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
}

void NavMesh::MakeFilter(int areaMask, dtQueryFilter& filter) {
    // Bit n of the mask admits area n, matching the flags Build writes; a mask of -1 admits all 15
    // low bits.
    filter.setIncludeFlags(static_cast<unsigned short>(areaMask & 0x7fff));
    // Exclusion beats inclusion in Detour, so a closed blockade stays closed even to a mask of all
    // areas.
    filter.setExcludeFlags(kDisabledFlag);
}

std::unique_ptr<NavMesh> NavMesh::Build(const NavMeshSource& source, const NavMeshBuildSettings& s) {
    const auto started = std::chrono::steady_clock::now();
    const int vertexCount = static_cast<int>(source.vertices.size());
    const int triangleCount = static_cast<int>(source.triangles.size() / 3);
    // There must be one area per triangle, as the marking loop below indexes them together.
    if (vertexCount == 0 || triangleCount == 0 || source.triangleAreas.size() != std::size_t(triangleCount)) {
        Failed("no walkable geometry");
        return nullptr;
    }
    std::vector<float> vertices;
    vertices.reserve(source.vertices.size() * 3);
    for (const Vector3& v : source.vertices) vertices.insert(vertices.end(), {v.x, v.y, v.z});

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Rounded to whole cells on the strict side: with cells 0.5 high, a height of 1.8 needs 4
    // cells, while a climb of 0.9 allows 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / cfg.cs);
    cfg.maxSimplificationError = s.maxSimplificationError;
    // Sizes are side lengths in cells and Recast wants areas: 8 becomes 64 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionSize * s.minRegionSize);
    cfg.mergeRegionArea = static_cast<int>(s.mergeRegionSize * s.mergeRegionSize);
    cfg.maxVertsPerPoly = 6;
    cfg.detailSampleDist = cfg.cs * 6;
    cfg.detailSampleMaxError = cfg.ch;
    rcCalcBounds(vertices.data(), vertexCount, cfg.bmin, cfg.bmax);
    // Flat ground would give a box of no height; the margin turns y = 0 into the range -1 to 1.
    cfg.bmin[1] -= 1;
    cfg.bmax[1] += 1;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

    rcContext ctx(false);
    RecastParts parts;
    parts.solid = rcAllocHeightfield();
    if (!parts.solid ||
        !rcCreateHeightfield(&ctx, *parts.solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        Failed("heightfield");
        return nullptr;
    }
    std::vector<unsigned char> areas(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    // This marks the triangles within the slope limit as walkable; steeper ones keep RC_NULL_AREA
    // and are skipped below.
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, vertices.data(), vertexCount,
                            source.triangles.data(), triangleCount, areas.data());
    for (int i = 0; i < triangleCount; ++i) {
        const int area = source.triangleAreas[static_cast<std::size_t>(i)];
        if (areas[std::size_t(i)] == RC_NULL_AREA) continue;
        // Area 6 becomes Recast area 7, the last id below kBlockadeBase. Areas from 7 up would run
        // into the blockade ids, so they are made unwalkable.
        areas[std::size_t(i)] = (area < 0 || area == NavMeshAreas::kNotWalkable || area >= 7)
                                    ? RC_NULL_AREA
                                    : static_cast<unsigned char>(area + 1);
    }
    if (!rcRasterizeTriangles(&ctx, vertices.data(), vertexCount, source.triangles.data(), areas.data(),
                              triangleCount, *parts.solid, cfg.walkableClimb)) {
        Failed("rasterize");
        return nullptr;
    }
    // This filter must run first: it makes low obstacles walkable again, and afterwards it could
    // undo what the ledge and headroom filters removed.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *parts.solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *parts.solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *parts.solid);

    parts.compact = rcAllocCompactHeightfield();
    if (!parts.compact || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb,
                                                     *parts.solid, *parts.compact)) {
        Failed("compact heightfield");
        return nullptr;
    }
    // Obstacles are cut before the erosion, so agents keep their radius away from them too.
    for (const auto& obstacle : source.obstacles) {
        if (obstacle.outline.size() < 3) continue;
        const auto outline = VolumeVertices(obstacle);
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(obstacle.outline.size()), obstacle.bottom,
                             obstacle.top, RC_NULL_AREA, *parts.compact);
    }
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *parts.compact)) {
        Failed("erosion");
        return nullptr;
    }
    // Marked after the erosion, so no unwalkable margin forms around a blockade and an opened one
    // joins the ground beside it. Marking leaves cells that are already unwalkable as they are.
    for (std::size_t i = 0; i < source.blockades.size(); ++i) {
        const auto& blockade = source.blockades[i];
        if (blockade.outline.size() < 3) continue;
        const auto outline = VolumeVertices(blockade);
        rcMarkConvexPolyArea(&ctx, outline.data(), static_cast<int>(blockade.outline.size()), blockade.bottom,
                             blockade.top, static_cast<unsigned char>(kBlockadeBase + i % kBlockadeIds),
                             *parts.compact);
    }
    // The border size is 0 because there are no neighbouring tiles to match.
    if (!rcBuildDistanceField(&ctx, *parts.compact) ||
        !rcBuildRegions(&ctx, *parts.compact, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        Failed("regions");
        return nullptr;
    }
    parts.contours = rcAllocContourSet();
    if (!parts.contours ||
        !rcBuildContours(&ctx, *parts.compact, cfg.maxSimplificationError, cfg.maxEdgeLen, *parts.contours)) {
        Failed("contours");
        return nullptr;
    }
    parts.polys = rcAllocPolyMesh();
    if (!parts.polys || !rcBuildPolyMesh(&ctx, *parts.contours, cfg.maxVertsPerPoly, *parts.polys)) {
        Failed("polygons");
        return nullptr;
    }
    parts.detail = rcAllocPolyMeshDetail();
    if (!parts.detail || !rcBuildPolyMeshDetail(&ctx, *parts.polys, *parts.compact, cfg.detailSampleDist,
                                                cfg.detailSampleMaxError, *parts.detail)) {
        Failed("detail mesh");
        return nullptr;
    }
    rcPolyMesh& pm = *parts.polys;
    // Detour indexes a tile's vertices with 16 bits.
    if (pm.nverts >= 0xffff) {
        Failed("too many vertices for one tile");
        return nullptr;
    }

    auto mesh = std::unique_ptr<NavMesh>(new NavMesh());
    mesh->settings_ = s;
    // Blockades without polygons get an entry too, which keeps these indices equal to those in
    // source.blockades; blockadePolygons relies on that.
    for (const auto& blockade : source.blockades) mesh->blockades_.push_back({blockade.name, {}, false});
    std::vector<std::pair<int, int>> blockadePolygons;  // polygon index, blockade index
    for (int i = 0; i < pm.npolys; ++i) {
        const unsigned char area = pm.areas[i];
        int navArea = area >= 1 && area < kBlockadeBase ? area - 1 : NavMeshAreas::kWalkable;
        if (area >= kBlockadeBase) {
            // The polygon belongs to the blockade of its id whose outline holds its centre.
            const unsigned short* p = &pm.polys[i * 2 * pm.nvp];
            float cx = 0, cz = 0;
            int n = 0;
            // Polygons with fewer than nvp vertices are padded with RC_MESH_NULL_IDX. Vertices are
            // in grid cells, so with bmin at -10 and cells of 0.25, vertex 8 lies at -8.
            for (; n < pm.nvp && p[n] != RC_MESH_NULL_IDX; ++n) {
                cx += pm.bmin[0] + pm.verts[p[n] * 3] * pm.cs;
                cz += pm.bmin[2] + pm.verts[p[n] * 3 + 2] * pm.cs;
            }
            cx /= float(std::max(n, 1));
            cz /= float(std::max(n, 1));
            int owner = -1;
            for (std::size_t b = 0; b < source.blockades.size(); ++b) {
                if (kBlockadeBase + b % kBlockadeIds != area) continue;
                // The first blockade with the id is the fallback when no outline holds the centre.
                if (owner < 0) owner = static_cast<int>(b);
                if (InsideConvex(source.blockades[b].outline, cx, cz)) {
                    owner = static_cast<int>(b);
                    break;
                }
            }
            if (owner >= 0) blockadePolygons.emplace_back(i, owner);
        }
        // Replaces the Recast id with the navigation area, and a blockade id with walkable. Area 2
        // gets flag 4, the bit that MakeFilter tests.
        pm.areas[i] = static_cast<unsigned char>(navArea);
        pm.flags[i] = static_cast<unsigned short>(1u << navArea);
    }

    std::vector<float> linkVerts;
    std::vector<float> linkRadii;
    std::vector<unsigned char> linkDirs, linkAreas;
    std::vector<unsigned short> linkFlags;
    std::vector<unsigned int> linkIds;
    for (std::size_t i = 0; i < source.links.size(); ++i) {
        const auto& link = source.links[i];
        linkVerts.insert(linkVerts.end(),
                         {link.start.x, link.start.y, link.start.z, link.end.x, link.end.y, link.end.z});
        linkRadii.push_back(link.radius);
        linkDirs.push_back(link.bidirectional ? DT_OFFMESH_CON_BIDIR : 0);
        linkAreas.push_back(static_cast<unsigned char>(link.area));
        // Links use the same flag scheme as polygons, so an area mask governs them as well.
        linkFlags.push_back(static_cast<unsigned short>(1u << link.area));
        linkIds.push_back(static_cast<unsigned int>(i));
    }

    // Recast's surfaces lie one to two cells above the geometry they sample; one cell lower puts
    // agents on the ground, and link ends authored on the ground meet the mesh within a climb.
    for (int i = 0; i < parts.detail->nverts; ++i) parts.detail->verts[i * 3 + 1] -= cfg.ch;
    // Polygon vertices are stored relative to these bounds and move with them, while the detail
    // vertices lowered above are absolute heights.
    pm.bmin[1] -= cfg.ch;
    pm.bmax[1] -= cfg.ch;

    dtNavMeshCreateParams params{};
    params.verts = pm.verts;
    params.vertCount = pm.nverts;
    params.polys = pm.polys;
    params.polyAreas = pm.areas;
    params.polyFlags = pm.flags;
    params.polyCount = pm.npolys;
    params.nvp = pm.nvp;
    params.detailMeshes = parts.detail->meshes;
    params.detailVerts = parts.detail->verts;
    params.detailVertsCount = parts.detail->nverts;
    params.detailTris = parts.detail->tris;
    params.detailTriCount = parts.detail->ntris;
    params.offMeshConVerts = linkVerts.data();
    params.offMeshConRad = linkRadii.data();
    params.offMeshConDir = linkDirs.data();
    params.offMeshConAreas = linkAreas.data();
    params.offMeshConFlags = linkFlags.data();
    params.offMeshConUserID = linkIds.data();
    params.offMeshConCount = static_cast<int>(source.links.size());
    // These are in world units, unlike the cell counts in cfg.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentMaxClimb;
    rcVcopy(params.bmin, pm.bmin);
    rcVcopy(params.bmax, pm.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    unsigned char* data = nullptr;
    int dataSize = 0;
    if (!dtCreateNavMeshData(&params, &data, &dataSize)) {
        Failed("navigation data");
        return nullptr;
    }
    mesh->mesh_ = dtAllocNavMesh();
    // After success the tile owns the data and frees it with the mesh; after a failure it is still
    // freed here.
    if (!mesh->mesh_ || dtStatusFailed(mesh->mesh_->init(data, dataSize, DT_TILE_FREE_DATA))) {
        dtFree(data);
        Failed("navigation mesh");
        return nullptr;
    }
    mesh->query_ = dtAllocNavMeshQuery();
    // The node limit bounds a search; one that runs out of nodes yields a partial path.
    if (!mesh->query_ || dtStatusFailed(mesh->query_->init(mesh->mesh_, 4096))) {
        Failed("query");
        return nullptr;
    }
    // The const reference is needed because Detour makes getTile by index public only for a const
    // mesh.
    const dtNavMesh& detour = *mesh->mesh_;
    const dtPolyRef base = detour.getPolyRefBase(detour.getTile(0));
    for (auto [polygon, blockade] : blockadePolygons) {
        // Detour keeps the ground polygons in Recast's order, so the index combined with the
        // tile's base is the reference.
        const dtPolyRef ref = base | static_cast<dtPolyRef>(polygon);
        mesh->blockades_[std::size_t(blockade)].polygons.push_back(ref);
        // Blockades start closed, matching the false stored in their entries.
        mesh->mesh_->setPolyFlags(
            ref, static_cast<unsigned short>((1u << NavMeshAreas::kWalkable) | kDisabledFlag));
    }
    mesh->buildMilliseconds_ =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
    return mesh;
}

int NavMesh::PolygonCount() const {
    const dtMeshTile* tile = static_cast<const dtNavMesh*>(mesh_)->getTile(0);
    // The count includes the polygons Detour adds for links.
    return tile && tile->header ? tile->header->polyCount : 0;
}

std::optional<Vector3> NavMesh::SamplePosition(const Vector3& point, float maxDistance, int areaMask) const {
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    const float extents[3] = {maxDistance, maxDistance, maxDistance};
    const float center[3] = {point.x, point.y, point.z};
    dtPolyRef ref = 0;
    float nearest[3];
    // Finding nothing is not a failure to Detour: it succeeds with a zero reference, hence both
    // tests.
    if (dtStatusFailed(query_->findNearestPoly(center, extents, &filter, &ref, nearest)) || !ref)
        return std::nullopt;
    const Vector3 found = ToVector(nearest);
    // The search box reaches past the radius at its corners: with a limit of 4, a point 3 away in
    // both x and z is 4.24 away and is rejected.
    if (glm::length(found - point) > maxDistance) return std::nullopt;
    return found;
}

NavMeshPath NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask) const {
    NavMeshPath path;
    dtQueryFilter filter;
    MakeFilter(areaMask, filter);
    const float start[3] = {from.x, from.y, from.z};
    const float end[3] = {to.x, to.y, to.z};
    dtPolyRef startRef = 0, endRef = 0;
    float startPoint[3], endPoint[3];
    query_->findNearestPoly(start, kEndpointExtents, &filter, &startRef, startPoint);
    query_->findNearestPoly(end, kEndpointExtents, &filter, &endRef, endPoint);
    // An end with no admitted polygon nearby gives a path without corners.
    if (!startRef || !endRef) return path;
    dtPolyRef polygons[kMaxPathPolygons];
    int count = 0;
    const dtStatus status =
        query_->findPath(startRef, endRef, startPoint, endPoint, &filter, polygons, &count, kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return path;
    // When the goal can't be reached, findPath still succeeds with a route to the polygon nearest
    // to it, so the last polygon is compared as well.
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polygons[count - 1] != endRef;
    float target[3];
    // A partial path ends at the point of its last polygon that is closest to the goal.
    if (partial)
        query_->closestPointOnPoly(polygons[count - 1], endPoint, target, nullptr);
    else
        dtVcopy(target, endPoint);
    float corners[kMaxCorners * 3];
    int cornerCount = 0;
    // Pulls the polygon corridor into straight segments, with the start point as the first corner.
    query_->findStraightPath(startPoint, target, polygons, count, corners, nullptr, nullptr, &cornerCount,
                             kMaxCorners);
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(ToVector(&corners[i * 3]));
    path.status = partial ? NavMeshPathStatus::PathPartial : NavMeshPathStatus::PathComplete;
    return path;
}

bool NavMesh::SetBlockadeOpen(std::string_view name, bool open) {
    bool found = false;
    // No early exit, because blockades may share a name and then switch together.
    for (auto& blockade : blockades_) {
        if (blockade.name != name) continue;
        found = true;
        blockade.open = open;
        const auto flags =
            static_cast<unsigned short>((1u << NavMeshAreas::kWalkable) | (open ? 0 : kDisabledFlag));
        // This replaces the polygon's flags, and later queries see the change through their
        // filter.
        for (dtPolyRef ref : blockade.polygons) mesh_->setPolyFlags(ref, flags);
    }
    return found;
}

std::optional<bool> NavMesh::IsBlockadeOpen(std::string_view name) const {
    // Among blockades of the same name the first one answers.
    for (const auto& blockade : blockades_)
        if (blockade.name == name) return blockade.open;
    return std::nullopt;
}

std::vector<std::string> NavMesh::BlockadeNames() const {
    std::vector<std::string> names;
    for (const auto& blockade : blockades_) names.push_back(blockade.name);
    return names;
}

}  // namespace engine
