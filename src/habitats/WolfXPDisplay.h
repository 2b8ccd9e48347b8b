#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

class BarDisplay;
class CharacterEntity;
class IHabitatHub;

// A wolf's experience bar with its level, its level cap and a note once the cap is reached. It follows
// the hub's selected wolf until the habitat screen gives it another; news of other wolves is ignored.
class WolfXPDisplay : public engine::Component {
public:
    // Editor data.
    engine::Ref<engine::ui::Label> wolfLevelLabel;
    engine::Ref<engine::ui::Label> maxLevelLabel;
    engine::Ref<engine::ui::Label> evoLimitReachedLabel;
    // The hub; found in the scene when left unset.
    engine::Ref<engine::Component> oversightModel;

    void Initialise();
    void SetCurrentWolf(std::shared_ptr<CharacterEntity> character);
    void UpdateWolfXPDisplay(const CharacterEntity& character);
    void UpdateWolfLevelDisplay(const CharacterEntity& character, int newLevel);
    bool WolfIsMaxLevel() const;
    const std::shared_ptr<CharacterEntity>& CurrentCharacter() const { return currentCharacter; }

    void OnBegin() override;

private:
    IHabitatHub* Hub();

    bool initialised = false;
    engine::Ref<BarDisplay> xpBar;
    std::shared_ptr<CharacterEntity> currentCharacter;
    std::vector<engine::Connection> connections;
};

}  // namespace Kestrune
