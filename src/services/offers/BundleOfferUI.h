#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "services/offers/ChestOfferUI.h"
#include "services/offers/IOfferChestDisplay.h"

namespace engine::ui {
class Grid;
}

namespace Kestrune {

class WolfDisplaySpawner;
class WolfSpawner;

// The panel of a bundle offer: beside the chest, the chest's first wolf prize standing under
// wolfParent and two grids of reward cards, the other prizes and the ability cards. Hidden cards are
// parked under an inactive holder so their grid lays out only what shows.
class BundleOfferUI : public ChestOfferUI {
public:
    static constexpr const char* CARD_HOLDER_NAME = "BunddleOfferUI_CardHolder";
    static constexpr int DISPLAY_WOLF_LEVEL = 30;
    // Below this aspect ratio (width over height) the resource grid is drawn smaller.
    static constexpr float NARROW_ASPECT = 1.4f;
    static constexpr float NARROW_RESOURCE_SCALE = 0.4f;

    engine::Ref<engine::GameObject> wolfParent;
    engine::Ref<engine::ui::Grid> resourceCardGrid;
    engine::Ref<engine::ui::Grid> abilityCardGrid;
    // The scene's wolf spawner when unset.
    WolfDisplaySpawner* wolfSpawner = nullptr;
    std::string rewardCardTemplate;
    engine::Ref<engine::GameObject> cardHolder;

    void OnCreate() override;
    void OnBegin() override;

    // The wolf's object, or null when none could be made.
    engine::GameObject* SpawnWolfToParent(int wolfID);
    std::vector<engine::Ref<engine::GameObject>> SpawnResourceCards(const std::vector<OfferPrize>& prizes);
    std::vector<engine::Ref<engine::GameObject>> SpawnAbilityCards(const std::vector<OfferPrize>& prizes);
    void ToggleResourceCards(const std::vector<engine::Ref<engine::GameObject>>& cards, bool toggle);
    void ToggleAbilityCards(const std::vector<engine::Ref<engine::GameObject>>& cards, bool toggle);
    void ToggleWolf(engine::GameObject* wolf, bool toggle);
    void DestroyCards(std::vector<engine::Ref<engine::GameObject>>& cards);

private:
    std::vector<engine::Ref<engine::GameObject>> SpawnCards(const std::vector<OfferPrize>& prizes,
                                                            engine::ui::Grid* grid);
    void ToggleCards(const std::vector<engine::Ref<engine::GameObject>>& cards, engine::ui::Grid* grid,
                     bool toggle);
    WolfDisplaySpawner* Spawner() const;

    engine::Ref<WolfSpawner> sceneSpawner_;
};

}  // namespace Kestrune
