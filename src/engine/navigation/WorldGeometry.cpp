/*
 * Reads a world description from JSON, checks it, and turns it into the triangles, volumes and
 * links a navigation mesh is built from. Load parses the file and hands it to FromJson, which
 * passes one Reader through the nested lists; ToNavMeshSource then works from the stored result.
 * The Reader keeps the first fault and lets reading go on with default values, so checks that
 * compare values ask Failed() first, and FromJson decides at its end whether to return the world.
 * Areas are read before the entries that refer to them by name.
 */
#include "engine/navigation/WorldGeometry.h"

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/AssetFields.h"
#include "engine/Log.h"
#include "engine/navigation/NavMeshAreas.h"

namespace engine {

namespace {
using nlohmann::json;
using Kind = AssetFields::Kind;

// Reads fields while remembering the first problem, so the loader reports one clear line.
class Reader {
public:
    explicit Reader(std::string_view origin) : origin_(origin) {}

    bool Failed() const { return !error_.empty(); }
    // Later problems are dropped, since they may only follow from the default value that the first
    // one left behind.
    void Fail(const std::string& field, const std::string& problem) {
        if (error_.empty()) error_ = AssetFields::Line(origin_, field, problem);
    }
    const std::string& Error() const { return error_; }

    // The field, or null: a missing required one is logged as not being of `kind`.
    const json* Member(const json& object, const std::string& path, const char* key, Kind kind,
                       bool required = true) {
        if (!object.is_object()) {
            Fail(path, AssetFields::Not(Kind::Object));
            return nullptr;
        }
        auto it = object.find(key);
        if (it == object.end()) {
            // Null alone does not mean failure: an optional field that is absent also gives null,
            // but records no error.
            if (required) Fail(Join(path, key), AssetFields::MissingOrNot(kind));
            return nullptr;
        }
        return &*it;
    }
    // A value of another kind: "missing or not KIND" where the field is required, else "not KIND".
    void WrongKind(const std::string& path, const char* key, Kind kind, bool required) {
        Fail(Join(path, key), required ? AssetFields::MissingOrNot(kind) : AssetFields::Not(kind));
    }
    std::string Text(const json& object, const std::string& path, const char* key, bool required = true) {
        const json* v = Member(object, path, key, Kind::Text, required);
        if (!v) return {};
        if (!v->is_string()) {
            WrongKind(path, key, Kind::Text, required);
            return {};
        }
        if (v->get_ref<const std::string&>().empty()) {
            Fail(Join(path, key), "must be a non-empty text");
            return {};
        }
        return v->get<std::string>();
    }
    // The fallback stands in for an absent key only. A key that is present must hold a non-empty
    // text, so "area": "" is an error and not the same as leaving it out.
    std::string OptionalText(const json& object, const std::string& path, const char* key,
                             std::string fallback) {
        if (!Member(object, path, key, Kind::Text, false)) return fallback;
        return Text(object, path, key, false);
    }
    // Giving a fallback is what makes the field optional. A required field that is missing returns
    // 0 with the error recorded.
    float Number(const json& object, const std::string& path, const char* key,
                 std::optional<float> fallback = {}) {
        const json* v = Member(object, path, key, Kind::Number, !fallback);
        if (!v) return fallback.value_or(0);
        // The kind is tested first because get<double>() throws on a value that is not a number.
        if (!v->is_number() || !std::isfinite(v->get<double>())) {
            WrongKind(path, key, Kind::Number, !fallback);
            return 0;
        }
        return v->get<float>();
    }
    bool Flag(const json& object, const std::string& path, const char* key, bool fallback) {
        const json* v = Member(object, path, key, Kind::Boolean, false);
        if (!v) return fallback;
        if (!v->is_boolean()) {
            WrongKind(path, key, Kind::Boolean, false);
            return fallback;
        }
        return v->get<bool>();
    }
    template <int N>
    glm::vec<N, float> Vector(const json& object, const std::string& path, const char* key) {
        glm::vec<N, float> out(0);
        const std::string expected = "missing or not a list of " + std::to_string(N) + " numbers";
        // Asked for as optional although the list is required: an absent one then reaches the
        // message below, which names the length, such as "missing or not a list of 2 numbers" for
        // N = 2.
        const json* v = Member(object, path, key, Kind::List, false);
        if (!v || !v->is_array() || v->size() != N) {
            Fail(Join(path, key), expected);
            return out;
        }
        for (int i = 0; i < N; ++i) {
            const json& e = (*v)[std::size_t(i)];
            if (!e.is_number() || !std::isfinite(e.get<double>())) {
                Fail(Join(path, key), expected);
                return out;
            }
            out[i] = e.get<float>();
        }
        return out;
    }
    // Calls `each` with every element and its path until a fault is recorded; after an earlier
    // fault it calls it for none. An empty list passes, so a caller that needs entries must check
    // for them itself.
    template <class F>
    void List(const json& object, const std::string& path, const char* key, bool required, F&& each) {
        const json* v = Member(object, path, key, Kind::List, required);
        if (!v) return;
        if (!v->is_array()) {
            WrongKind(path, key, Kind::List, required);
            return;
        }
        // The paths nest: the third point of the first area is handed on as "areas[0].points[2]",
        // and its name is reported as "areas[0].points[2].name".
        for (std::size_t i = 0; i < v->size() && !Failed(); ++i)
            each((*v)[i], Join(path, key) + "[" + std::to_string(i) + "]");
    }
    // At the root the path is empty and the key stands alone, without a leading dot.
    static std::string Join(const std::string& path, const char* key) {
        return path.empty() ? key : path + "." + key;
    }

private:
    std::string origin_;
    std::string error_;
};

// A braced list is evaluated from left to right, so with several faults the name is reported
// before the position and the position before the facing.
WorldGeometry::Point ReadPoint(Reader& r, const json& j, const std::string& path) {
    return {r.Text(j, path, "name"), r.Vector<3>(j, path, "position"), r.Number(j, path, "facing", 0.0f)};
}

WorldGeometry::Region ReadRegion(Reader& r, const json& j, const std::string& path) {
    WorldGeometry::Region region{r.Text(j, path, "name"), r.Vector<2>(j, path, "min"),
                                 r.Vector<2>(j, path, "max")};
    // After a fault min and max may still be zero, and comparing them would mean nothing. Equal
    // edges are refused too: min (0, 0) with max (10, 0) has no depth.
    if (!r.Failed() && (region.min.x >= region.max.x || region.min.y >= region.max.y))
        r.Fail(path + ".max", "must lie beyond min on both axes");
    return region;
}

WorldGeometry::Box ReadBox(Reader& r, const json& j, const std::string& path) {
    WorldGeometry::Box box;
    box.name = r.Text(j, path, "name");
    box.area = r.OptionalText(j, path, "area", "");
    box.center = r.Vector<2>(j, path, "center");
    box.size = r.Vector<2>(j, path, "size");
    box.rotation = r.Number(j, path, "rotation", 0.0f);
    box.height = r.Number(j, path, "height");
    // The second test asks Failed() again, so a bad size is reported ahead of a bad height.
    if (!r.Failed() && (box.size.x <= 0 || box.size.y <= 0)) r.Fail(path + ".size", "must be positive");
    if (!r.Failed() && box.height <= 0) r.Fail(path + ".height", "must be positive");
    return box;
}

// Lays four corners flat at height y; the second component of a Vector2 is the world's z. `c` must
// hold at least four corners.
void Quad(NavMeshSource& s, const std::vector<Vector2>& c, float y, int area) {
    s.AddQuad({c[0].x, y, c[0].y}, {c[1].x, y, c[1].y}, {c[2].x, y, c[2].y}, {c[3].x, y, c[3].y}, area);
}

// For min (0, 0) and max (2, 1) the corners are (0, 0), (0, 1), (2, 1), (2, 0). Reversing the
// order would turn the ground's faces downwards.
std::vector<Vector2> Rectangle(const Vector2& min, const Vector2& max) {
    // Wound so the walkable face points up under Recast's convention.
    return {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
}

// The top is box.height as an absolute y, not a height above the area's ground, and the bottom is
// fixed at y = -1.
NavMeshSource::Volume ToVolume(const WorldGeometry::Box& box) {
    return {box.name, box.Outline(), -1.0f, box.height};
}
}  // namespace

// Turns the corners about the box's own centre, then moves them into place. With size (4, 2),
// rotation 90 and centre (0, 0), the corner (-2, -1) lands on (-1, 2); a positive angle carries +z
// towards +x. A pure turn keeps Rectangle's winding, so a rock's top still faces up.
std::vector<Vector2> WorldGeometry::Box::Outline() const {
    const float c = std::cos(rotation * math::kDeg2Rad);
    const float s = std::sin(rotation * math::kDeg2Rad);
    const Vector2 h = 0.5f * size;
    std::vector<Vector2> corners;
    for (const Vector2& local : Rectangle(-h, h))
        corners.push_back(center + Vector2(local.x * c + local.y * s, -local.x * s + local.y * c));
    return corners;
}

// Gives the first match by exact name, or null. The pointer leads into `points` and ends with any
// change that moves or removes the elements.
const WorldGeometry::Point* WorldGeometry::Area::FindPoint(std::string_view pointName) const {
    for (const auto& p : points)
        if (p.name == pointName) return &p;
    return nullptr;
}

const WorldGeometry::Region* WorldGeometry::Area::FindRegion(std::string_view regionName) const {
    for (const auto& r : regions)
        if (r.name == regionName) return &r;
    return nullptr;
}

// FromJson also calls this on the half-read world, to find repeated names and unknown references.
const WorldGeometry::Area* WorldGeometry::FindArea(std::string_view areaName) const {
    for (const auto& a : areas)
        if (a.name == areaName) return &a;
    return nullptr;
}

std::optional<WorldGeometry> WorldGeometry::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("World asset missing: " + file.string());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, a syntax error or an empty file gives a discarded value, which is
    // tested below.
    const json parsed = json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) {
        Log::Error("World asset malformed: " + file.string() + ": not valid JSON");
        return std::nullopt;
    }
    return FromJson(parsed, file.string());
}

std::optional<WorldGeometry> WorldGeometry::FromJson(const json& j, std::string_view origin) {
    Reader r(origin);
    WorldGeometry world;
    // Comes first so that the report names "(root)". The List calls below fail on such a value as
    // well, but with an empty path, and the Reader ignores them.
    if (!j.is_object()) r.Fail("(root)", AssetFields::Not(Kind::Object));
    if (!r.Failed()) world.name = r.Text(j, "", "name");
    r.List(j, "", "areas", true, [&](const json& a, const std::string& path) {
        Area area;
        area.name = r.Text(a, path, "name");
        // A missing ground is recorded by Member itself; the block is skipped and the area keeps
        // its zero extents until the world is dropped at the end.
        if (const json* ground = r.Member(a, path, "ground", Kind::Object)) {
            area.groundMin = r.Vector<2>(*ground, path + ".ground", "min");
            area.groundMax = r.Vector<2>(*ground, path + ".ground", "max");
            if (!r.Failed() && (area.groundMin.x >= area.groundMax.x || area.groundMin.y >= area.groundMax.y))
                r.Fail(path + ".ground.max", "must lie beyond min on both axes");
        }
        area.height = r.Number(a, path, "height", 0.0f);
        r.List(a, path, "points", false,
               [&](const json& p, const std::string& at) { area.points.push_back(ReadPoint(r, p, at)); });
        r.List(a, path, "regions", false,
               [&](const json& g, const std::string& at) { area.regions.push_back(ReadRegion(r, g, at)); });
        // Has to run before the push_back below, or the area would find itself and count as a
        // repeat.
        if (!r.Failed() && world.FindArea(area.name))
            r.Fail(path + ".name", "repeats the area '" + area.name + "'");
        world.areas.push_back(std::move(area));
    });
    if (!r.Failed() && world.areas.empty()) r.Fail("areas", "must hold at least one area");
    // Usable only once the areas are read, which the order of calls here ensures wherever "areas"
    // stands in the file. An empty name means the entry belongs to no area and passes.
    auto knownArea = [&](const std::string& area, const std::string& path) {
        if (!r.Failed() && !area.empty() && !world.FindArea(area))
            r.Fail(path + ".area", "names no area: '" + area + "'");
    };
    // The key is required, but an empty list is accepted.
    r.List(j, "", "playerSpawnPoints", true, [&](const json& p, const std::string& at) {
        world.playerSpawnPoints.push_back(ReadPoint(r, p, at));
    });
    r.List(j, "", "grounds", false, [&](const json& g, const std::string& path) {
        Ground ground;
        ground.name = r.Text(g, path, "name");
        ground.area = r.OptionalText(g, path, "area", "");
        ground.min = r.Vector<2>(g, path, "min");
        ground.max = r.Vector<2>(g, path, "max");
        ground.height = r.Number(g, path, "height", 0.0f);
        const std::string navArea = r.OptionalText(g, path, "navArea", "Walkable");
        // Turns the name into its number, so "FlyOver" becomes 3. Unknown names give -1 and are
        // refused just below, since the number later serves as a triangle's area.
        ground.navArea = NavMeshAreas::GetAreaFromName(navArea);
        if (!r.Failed() && ground.navArea < 0)
            r.Fail(path + ".navArea", "names no navigation area: '" + navArea + "'");
        if (!r.Failed() && (ground.min.x >= ground.max.x || ground.min.y >= ground.max.y))
            r.Fail(path + ".max", "must lie beyond min on both axes");
        knownArea(ground.area, path);
        world.grounds.push_back(std::move(ground));
    });
    // Reads one list of boxes. Blockades need an area because
    // NavigationWorld::SetAreaBlockadesOpen picks them by it; rocks and obstacles may do without.
    auto boxes = [&](const char* key, std::vector<Box>& into, bool needArea) {
        r.List(j, "", key, false, [&](const json& b, const std::string& path) {
            Box box = ReadBox(r, b, path);
            if (!r.Failed() && needArea && box.area.empty()) r.Fail(path + ".area", "is missing");
            knownArea(box.area, path);
            into.push_back(std::move(box));
        });
    };
    boxes("rocks", world.rocks, false);
    boxes("obstacles", world.obstacles, false);
    boxes("blockades", world.blockades, true);
    r.List(j, "", "jumpLinks", false, [&](const json& l, const std::string& path) {
        Link link;
        link.name = r.Text(l, path, "name");
        link.area = r.OptionalText(l, path, "area", "");
        link.start = r.Vector<3>(l, path, "start");
        link.end = r.Vector<3>(l, path, "end");
        link.radius = r.Number(l, path, "radius", 1.0f);
        link.bidirectional = r.Flag(l, path, "bidirectional", true);
        const std::string navArea = r.OptionalText(l, path, "navArea", "Walkable");
        link.navArea = NavMeshAreas::GetAreaFromName(navArea);
        // Stricter than for grounds: "Not Walkable" is a known name and fine for a ground, but a
        // link cannot lie in it.
        if (!r.Failed() && (link.navArea < 0 || link.navArea == NavMeshAreas::kNotWalkable))
            r.Fail(path + ".navArea", "names no navigation area a link can lie in: '" + navArea + "'");
        if (!r.Failed() && link.radius <= 0) r.Fail(path + ".radius", "must be positive");
        knownArea(link.area, path);
        world.jumpLinks.push_back(std::move(link));
    });
    // The one place where a fault is logged. The world may be half filled by now, so none of it is
    // returned.
    if (r.Failed()) {
        Log::Error(r.Error());
        return std::nullopt;
    }
    return world;
}

NavMeshSource WorldGeometry::ToNavMeshSource() const {
    NavMeshSource source;
    for (const auto& area : areas)
        Quad(source, Rectangle(area.groundMin, area.groundMax), area.height, NavMeshAreas::kWalkable);
    for (const auto& ground : grounds)
        Quad(source, Rectangle(ground.min, ground.max), ground.height, ground.navArea);
    // Rocks become solid triangles rather than cut volumes: a top and four sides, five quads or
    // ten triangles each. That gives the top a surface of its own to stand on.
    for (const auto& rock : rocks) {
        const auto c = rock.Outline();
        const float base = -1.0f;
        Quad(source, c, rock.height, NavMeshAreas::kWalkable);
        for (std::size_t i = 0; i < 4; ++i) {
            const Vector2& a = c[i];
            // The remainder closes the ring: the last side runs from corner 3 back to corner 0.
            const Vector2& b = c[(i + 1) % 4];
            source.AddQuad({a.x, base, a.y}, {a.x, rock.height, a.y}, {b.x, rock.height, b.y},
                           {b.x, base, b.y}, NavMeshAreas::kWalkable);
        }
    }
    // Obstacles and blockades have the same shape but go into separate lists, because only
    // blockades can be opened later.
    for (const auto& obstacle : obstacles) source.obstacles.push_back(ToVolume(obstacle));
    for (const auto& blockade : blockades) source.blockades.push_back(ToVolume(blockade));
    // The link's `area` is the name of a world area and stays behind; navArea is the number that
    // agents' masks are matched against.
    for (const auto& link : jumpLinks)
        source.links.push_back(
            {link.name, link.start, link.end, link.radius, link.bidirectional, link.navArea});
    return source;
}

}  // namespace engine
