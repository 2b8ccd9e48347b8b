#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Grid;
}

namespace Kestrune {

struct GamePromoInfo;

// The menu's promotion tab: one promo panel per advertised game, made once at its begin step, in the
// table's order (whatever the grid held before is removed).
class MoreGamesTab : public engine::Component {
public:
    engine::Ref<engine::ui::Grid> gamesGrid;
    std::string gamePromoTemplate;

    void OnBegin() override { InitialiseGamesGrid(); }
    void InitialiseGamesGrid();
    void SpawnGamePromoPanel(const GamePromoInfo& game);
};

}  // namespace Kestrune
