#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "wolves/roster/Rarity.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace Kestrune {

class DynamicLocalizedUILabel;
class WolfRarityColorsSO;

// One card of the glossary grids (a wolf kind or an ability): icon, name, rarity in its colour, a
// bottom line, a grey cover for locked entries and a selection frame.
class InfoCard : public engine::Component {
public:
    engine::Ref<DynamicLocalizedUILabel> rarityLabel;
    engine::Ref<engine::ui::Label> bottomLabel;
    engine::Ref<engine::ui::Sprite> icon;
    engine::Ref<DynamicLocalizedUILabel> nameLabel;
    std::shared_ptr<const WolfRarityColorsSO> wolfRarityColorSO;
    engine::Ref<engine::ui::Sprite> greyForegroundSprite;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Sprite> cardSelectedSprite;

    engine::Event<InfoCard> OnClicked;

    void OnCreate() override;

    void ChangeIcon(std::string_view spriteName);
    void ChangeIconAtlas(std::string_view atlas);
    void ChangeNameLabel(std::string_view nameTerm);
    void SetBottomLabelText(std::string_view text);
    void ChangeRarityLabel(Rarity rarity);
    void ToggleRarityLabel(bool toggle);
    void ToggleGreyForeground(bool toggle);
    void ToggleSelectedSprite(bool toggle);
};

}  // namespace Kestrune
