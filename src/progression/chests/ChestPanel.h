#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "wolves/roster/Rarity.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace Kestrune {

class DynamicLocalizedUILabel;

// One chest of the chest shop: its name, rarity line, price and the buy and contents buttons.
class ChestPanel : public engine::Component {
public:
    static constexpr float BUTTON_REST_SECONDS = 4.0f;

    engine::Ref<DynamicLocalizedUILabel> chestNameLabel;
    engine::Ref<DynamicLocalizedUILabel> chestDescLabel;
    engine::Ref<engine::ui::Sprite> raritySprite;
    engine::Ref<engine::ui::Button> viewContentsButton;
    engine::Ref<engine::ui::Button> buyChestButton;
    engine::Ref<engine::ui::Label> gemCostLabel;
    engine::Ref<engine::GameObject> chestModelPos, wolfModelPos;
    engine::Ref<engine::GameObject> gemSprite, videoSprite;

    void OnBegin() override;
    void SetGemCost(int gems);
    void SetChestName(std::string_view term);
    void SetRarity(Rarity rarity);
    void SetupRewardedAdPanel(int adsRequired, int adsWatched);
};

}  // namespace Kestrune
