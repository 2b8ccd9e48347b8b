#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "abilities/Personality.h"
#include "core/time/GemSpendEventArgs.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "habitats/WolfCategory.h"
#include "habitats/WolfCategoryGrid.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/Rarity.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class HabitatController;
class IHabitatHub;
class Supply;
class WolfPanel;
class WolfSpawner;

// The wolf shop: fills the shop's pages with one panel per kind and buys (gold) or unlocks (gems)
// a kind, placing the new wolf in a habitat before anything is paid.
class WolfPanelSpawner : public engine::Component {
public:
    static constexpr int GOLD_PER_GEM = 120;
    static constexpr float FILL_DELAY = 0.1f;
    static constexpr int DISPLAY_WOLF_LEVEL = 30;
    static constexpr std::string_view GEM_UNLOCK_SOURCE = "WolfGemUnlocked:";

    // Editor data; the spawner left unset is the scene's.
    engine::Ref<WolfSpawner> horseSpawner;
    std::vector<WolfCategoryGrid> wolfCategoryGrids;
    std::string wolfPanelTemplate;
    // Left unset, each is looked up in the scene.
    engine::Ref<engine::Component> oversightModel;
    engine::Ref<HabitatController> habitatController;

    engine::Event<WolfPanelSpawner, ChestType> ChestButtonPressed;
    engine::Event<WolfPanelSpawner> BredWolfBoughtViaPopup;
    engine::Event<WolfPanelSpawner, WolfPanelSpawner&, const GemSpendEventArgs&> WolfGemUnlocked;

    void SpawnWolfCategoryPanels();
    // True only when the wolf was placed and paid at once.
    bool BuyWolf(CharacterData& wolfData, int evolution, std::optional<Personality> personality);
    void UnlockWolf(int wolfID);
    bool TryToAddWolfToHabitat(CharacterData& wolfData, int evolution,
                               std::optional<Personality> personality);
    // goldSpent is the gold the popup took with its gems.
    void AddWolfFromSpendGemsPopup(CharacterData& wolfData, int goldSpent, int evolution,
                                   std::optional<Personality> personality);
    void RefreshWolfPanel(engine::Ref<WolfPanel> wolfPanel);
    WolfPanel* SpawnWolfPanel(CharacterData& wolfData, const WolfCategoryGrid& categoryGrid);
    void SpawnWolfModelToPanel(int wolfID, WolfPanel& panel);
    void RemovePanelsFromGrid(const WolfCategoryGrid& categoryGrid);
    void RaiseChestButtonPressed(ChestType chestType);

    // Fills the pages at once (the timed filling's body).
    void FillPages();

    WolfPanelSpawner();
    void OnBegin() override;

private:
    IHabitatHub* Hub();
    HabitatController* Controller();
    void ShowPanelParts(WolfPanel& panel, CharacterData& wolfData);
    void BindPanelActions(WolfPanel& panel, CharacterData& wolfData);
    void ListenForUnlock(WolfPanel& panel, CharacterData& wolfData);
    engine::Routine FillAfterDelay();

    std::map<WolfCategory, std::vector<int>> wolfCategoryIDs;
    engine::RoutineHandle fillRoutine;
};

}  // namespace Kestrune
