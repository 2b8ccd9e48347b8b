#include "services/social/MoreGamesTab.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/ui/Grid.h"
#include "services/social/GamePromoDisplay.h"
#include "services/social/MoreGamesData.h"

namespace Kestrune {

void MoreGamesTab::InitialiseGamesGrid() {
    engine::ui::Grid* grid = gamesGrid.Get();
    if (!grid) {
        engine::Log::Error("MoreGamesTab: no grid to list the games in");
        return;
    }
    std::vector<engine::GameObject*> leftovers;
    for (engine::Transform* child : grid->Owner().transform.Children()) leftovers.push_back(&child->Owner());
    for (engine::GameObject* child : leftovers) {
        // Out of the grid at once: the panels below take their places in this frame.
        child->transform.SetParent(nullptr);
        child->OwnerEngine().Destroy(child);
    }
    for (const GamePromoInfo& game : MoreGamesData::Games()) SpawnGamePromoPanel(game);
    grid->Reposition();
}

void MoreGamesTab::SpawnGamePromoPanel(const GamePromoInfo& game) {
    engine::GameObject* panel = engine::Prefabs::Instantiate(gamePromoTemplate, &gamesGrid->Owner());
    GamePromoDisplay* display = panel ? panel->GetComponent<GamePromoDisplay>() : nullptr;
    if (!display) {
        engine::Log::Error("MoreGamesTab: the promo panel \"" + gamePromoTemplate + "\" could not be made");
        return;
    }
    // Named after its game, so each panel has a path of its own.
    panel->SetName(game.IconName);
    display->SetGameDetails(game);
}

}  // namespace Kestrune
