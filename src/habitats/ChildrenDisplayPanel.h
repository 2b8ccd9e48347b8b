#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
}  // namespace engine::ui

namespace Kestrune {

class CharacterData;
class DynamicLocalizedUILabel;
class IBreeder;
class LevelStars;

// The wolf two picked parents would give, with the priced action button (breed or evolve).
class ChildrenDisplayPanel : public engine::Component {
public:
    engine::Ref<engine::ui::Label> nameLabel;
    engine::Ref<engine::ui::Sprite> characterSprite;
    engine::Ref<LevelStars> evolutionStars;
    engine::Ref<engine::ui::Button> breedButton;
    engine::Ref<DynamicLocalizedUILabel> buttonLabel;
    engine::Ref<engine::ui::Sprite> orbSprite;
    engine::Ref<engine::ui::Label> costLabel;

    const CharacterData* characterReferenceData = nullptr;
    // Not owned; the screen that owns this panel outlives it.
    IBreeder* currentBreeder = nullptr;

    void SetChildData(const CharacterData& charData, int evolutionLevel, const std::string& charName);
    void SetButtonData(std::string_view buttonTerm, std::string_view spriteName, int cost, IBreeder* breeder);
    void BreedButtonPressed();
    // The price the button shows now.
    int ShownCost() const { return shownCost; }

    void OnBegin() override;

private:
    int shownCost = 0;
};

}  // namespace Kestrune
