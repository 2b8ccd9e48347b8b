#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/GemSpendEventArgs.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/chests/ChestModelKind.h"
#include "wolves/roster/ChestType.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class ScrollView;
}  // namespace ui
}  // namespace engine

namespace Kestrune {

class CharModelDataKey;
class ChestPanel;

// The chest tab of the shop: one panel per rarity chest in a scrolling grid. A purchase scrolls to its
// panel, pays the gems and opens the chest; a bonus chest comes for a number of watched ads when ads
// and the remote switch allow it.
class ChestPanelSpawner : public engine::Component {
public:
    static constexpr std::string_view AD_COUNTER_KEY = "RewardedVideoGachaChestCounter";
    static constexpr double PURCHASE_DELAY = 0.5;
    static constexpr std::string_view AD_PLACEMENT = "GachaChestAd";
    static constexpr int FLYING_TIME = 30;
    static constexpr int FLYING_FORWARD_SPEED = 4;
    static constexpr float WINGED_WOLF_SHIFT = 0.15f;

    std::string chestPanelTemplate;  // prefab name
    engine::Color heroChestPanelColor{1.0f, 0.82f, 0.35f, 1.0f};
    engine::Ref<engine::GameObject> chestGrid;
    engine::Ref<engine::ui::ScrollView> childCenterer;
    std::vector<ChestType> chestByPanelOrder{ChestType::HERO, ChestType::RARE, ChestType::MIGHTY,
                                             ChestType::ENDANGERED, ChestType::COMMON};
    // Read from the rewarded ads before the first frame, with the remote values "GachaChestAd_bool" and
    // "AdsRequiredForGachaChest"; an absent count leaves the bonus chest off.
    bool adsEnabled = false;
    bool gachaChestAd = false;
    std::optional<int> adsRequiredForGachaChest;
    ChestType currentlyCenteredOnChest = ChestType::COMMON;
    // The panel of the purchase under way.
    int selectedPanel = 0;
    // Editor data the shop does not use.
    std::function<void()> CenterOnChestHandler;

    engine::Event<ChestPanelSpawner, ChestType> ViewChestContentButtonPressed;
    engine::Event<ChestPanelSpawner, ChestPanelSpawner&, const GemSpendEventArgs&> ChestBought;

    void OnBegin() override;
    bool BonusChestOffered() const;
    const std::vector<engine::Ref<ChestPanel>>& Panels() const { return panels_; }

    void GoToChestPanel(int panelIndex);
    void GoToChestPanel(ChestType chestType);
    // Refused while another purchase is under way.
    void PurchaseChestAtPanel(int panelIndex);
    void PurchaseChestOnSelectedPanel(engine::GameObject& centred);
    // A completed ad of the bonus chest's panel.
    void AdCompleted(int panelIndex);
    void GiveChestAtPanel(int panelIndex);
    void GiveChestOnSelectedPanel(engine::GameObject& centred);
    void RaiseViewChestContentButtonPressed(ChestType chestType);
    // Blocks the button for a moment (a contents press blocks its panel's buy button).
    void MomentarilyDisableButton(engine::ui::Button* button);
    // Remembers the chest of the panel the scroll view centred.
    void StoreCenteredOnChest(engine::GameObject& centred);
    // The chest's display wolf on the panel, in flight when its kind has wings.
    void SpawnWolfModelToPanel(const CharModelDataKey& key, ChestPanel& panel);
    bool PurchasePending() const { return pending_.has_value(); }

private:
    struct Purchase {
        ChestType chest;
        bool free;
    };

    void BuildPanel(ChestType chest, int position);
    void PlaceChestModel(ChestModelKind kind, ChestPanel& panel);
    // False (and logged) while another purchase is under way.
    bool Select(Purchase purchase, int panelIndex);
    engine::Routine PurchaseChestWithDelay();
    engine::Routine PurchaseChestWithDelayFree();
    void Complete(const Purchase& purchase);

    std::vector<engine::Ref<ChestPanel>> panels_;
    std::optional<Purchase> pending_;
    engine::Connection centred_;
    engine::Connection centredChest_;
};

}  // namespace Kestrune
