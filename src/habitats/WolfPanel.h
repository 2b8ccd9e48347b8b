#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/ui/ClickList.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace Kestrune {

class DisplayHorseAnimator;
class DynamicLocalizedUILabel;

// One wolf kind's panel on a shop page. The setters only fill the panel; the shop decides what shows
// and what the buttons do.
class WolfPanel : public engine::Component {
public:
    static constexpr std::string_view BOUGHT_TINT = "#FFB2FAFF";
    static constexpr std::string_view LOCKED_SPRITE = "isolated_panel_violet";

    engine::Ref<engine::GameObject> ModelSpawnPos;
    engine::Ref<DynamicLocalizedUILabel> wolfNameLabel;
    engine::Ref<DynamicLocalizedUILabel> rarityLabel;
    engine::Ref<engine::ui::Label> costToBuyLabel;
    engine::Ref<engine::ui::Label> loyaltyLevelRequired;
    engine::Ref<engine::ui::Label> gemUnlockCostLabel;
    engine::Ref<engine::ui::Button> buyButton;
    engine::Ref<engine::ui::Button> chestButton;
    engine::Ref<engine::ui::Button> gemUnlockButton;
    engine::Ref<engine::GameObject> loyaltyLevelContent;
    engine::Ref<engine::GameObject> eventWolfContent;
    // The panel's own background; none takes the sprite on the panel's object.
    engine::Ref<engine::ui::Sprite> background;

    int occupyingCharacterID = -1;
    engine::Ref<DisplayHorseAnimator> horseAnimator;
    bool horseAnimatorInitialized = false;
    // The kind's unlock, while the panel waits for it.
    engine::Connection unlockConnection;

    void SetCost(int cost);
    void SetGemCost(int value);
    void SetLoyaltyLevel(int loyaltyLevel);
    void SetHorseName(std::string_view name);
    // A value outside the rarities logs and shows "Crikey".
    void SetRarityLabel(int rarity);
    void SetHorseLocked();
    void AddEventToChestClickButton(engine::ui::ActionKey key, engine::ui::ClickList::Handler action);
    void SetWolfToAnimate(engine::GameObject& animator, bool flyingHorse);

private:
    engine::ui::Sprite* Background();
};

}  // namespace Kestrune
