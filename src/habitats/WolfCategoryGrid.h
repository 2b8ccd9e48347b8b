#pragma once

#include "engine/Object.h"
#include "habitats/WolfCategory.h"

namespace engine::ui {
class Grid;
}

namespace Kestrune {

// One shop page: which category it shows and the grid that lays out its panels.
struct WolfCategoryGrid {
    WolfCategory category = WolfCategory::POPULAR;
    engine::Ref<engine::ui::Grid> wolfCategoryGrid;
};

}  // namespace Kestrune
