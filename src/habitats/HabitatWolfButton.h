#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace Kestrune {

class CharacterData;
class CharacterEntity;
class LevelStars;
class TimeDelay;
class TimeDelayUI;

// One button of the habitat screen's wolf row: a wolf with its level and evolution stars, or the wolf
// on its way with its timer bar.
class HabitatWolfButton : public engine::Component {
public:
    // Editor data.
    engine::Ref<engine::ui::Sprite> levelSprite;
    engine::Ref<engine::ui::Label> levelLabel;
    engine::Ref<LevelStars> evolutionStars;
    engine::Ref<engine::ui::Sprite> wolfSprite;
    engine::Ref<TimeDelayUI> timeDelayBar;
    engine::Color selectedColorTint{1, 1, 1, 1};
    engine::Color unselectedColorTint{0.6f, 0.6f, 0.6f, 1};
    engine::Color labelUnselectedColor{0.6f, 0.6f, 0.6f, 1};
    engine::Ref<engine::GameObject> selectedObject;

    // None for the arrival button.
    std::shared_ptr<CharacterEntity> Wolf;

    void SetWolf(std::shared_ptr<CharacterEntity> character);
    void SetAddingWolf(const CharacterData& wolfData, TimeDelay* timeDelay);
    void Select(bool selected);
    bool Selected() const { return selected_; }
    // Looked up again on every read.
    engine::ui::Button* Button() const;

private:
    engine::ui::Sprite* ButtonSprite() const;
    bool selected_ = false;
};

}  // namespace Kestrune
