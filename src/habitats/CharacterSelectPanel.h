#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "habitats/PanelSelectedEventArgs.h"

namespace engine::ui {
class Button;
class Label;
class Sprite;
class Widget;
}  // namespace engine::ui

namespace Kestrune {

class CharacterEntity;
class CharacterSelectPanel;
class LevelStars;

// One wolf of a picker. A tap flips the selection unless the panel ignores taps; a panel that ignores
// taps shows as disabled unless it is selected, and never reports.
class CharacterSelectPanel : public engine::Component {
public:
    // Parts of the template.
    engine::Ref<engine::ui::Label> nameLabel;
    engine::Ref<engine::ui::Button> selectButton;
    engine::Ref<engine::ui::Label> levelLabel;
    engine::Ref<engine::ui::Label> titleLabel;
    engine::Ref<engine::ui::Sprite> levelSprite;
    engine::Ref<engine::GameObject> selectedSprite;
    engine::Ref<engine::ui::Sprite> characterSprite;
    engine::Ref<engine::GameObject> currentCharacterSprite;  // may be none
    std::vector<engine::Ref<engine::ui::Sprite>> ribbonSprites;
    engine::Ref<LevelStars> evolutionStars;

    engine::Color selectedColour{1.0f, 0.85f, 0.3f, 1.0f};
    engine::Color disabledColour{0.4f, 0.4f, 0.4f, 1.0f};
    engine::Color selectedRibbonColor{1.0f, 0.7f, 0.2f, 1.0f};

    bool IsSelected = false;
    bool IgnoreSelection = false;
    std::shared_ptr<CharacterEntity> character;

    engine::Event<CharacterSelectPanel, CharacterSelectPanel&, const PanelSelectedEventArgs&> PanelSelected;

    void SetPanelData(std::shared_ptr<CharacterEntity> wolf, const std::string& charName);
    void SetSelectedState(bool selected);
    void SetIgnoreSelection(bool ignore);
    void ToggleSelectedState();
    void TogglePanelSelectionLock(bool locked);
    void RaisePanelSelectedEvent(const std::shared_ptr<CharacterEntity>& wolf);
    void UpdateColour();
};

}  // namespace Kestrune
