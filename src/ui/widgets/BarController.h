#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

class BarDisplay;
class CharacterEntity;
class IWolfExperienceSource;

// Binds one experience bar and one level label to the shown wolf (the selected one at the start).
class BarController : public engine::Component {
public:
    engine::Ref<engine::ui::Label> horseLevel;
    engine::Ref<BarDisplay> xpBar;
    // Weak: a wolf sold while the bar shows it leaves the bar empty, never dangling.
    std::weak_ptr<CharacterEntity> currentCharacter;

    bool CanUpdateDisplay() const { return canUpdateDisplay_; }
    void SetCanUpdateDisplay(bool value);

    void UpdateHorseXPDisplay(CharacterEntity& character);
    void UpdateHorseLevelDisplay(CharacterEntity& character, int newLevel);
    void SetCurrentHorse(const std::shared_ptr<CharacterEntity>& character);

    void OnBegin() override;

private:
    IWolfExperienceSource* Source() const;
    void RefreshBar();
    void ShowLevel(int level);

    engine::Ref<engine::Component> oversightModel;  // the hub, which implements the source
    bool canUpdateDisplay_ = true;
    engine::Connection xpChanged_;
    engine::Connection levelChanged_;
};

}  // namespace Kestrune
