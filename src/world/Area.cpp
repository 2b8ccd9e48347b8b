#include "world/Area.h"

namespace Kestrune {

const AreaRow& Area::Row(EnvironmentArea area) {
    for (const AreaRow& row : AREA_TABLE)
        if (row.area == area) return row;
    return AREA_TABLE[0];  // every declared area has a row; only a bad cast lands here
}

engine::GameObject* Area::NodeOf(const EnvironmentAreaTransformDictionary& map, EnvironmentArea area) {
    const auto found = map.find(area);
    return found == map.end() ? nullptr : found->second.Get();
}

}  // namespace Kestrune
