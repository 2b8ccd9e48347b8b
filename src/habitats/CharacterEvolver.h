#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class CharacterEntity;
class CharacterManager;
class HabitatController;

// Merges two wolves on the player's data: one survives a stage higher under a new name, the other is
// removed, and quests that held the removed wolf hold the survivor.
class CharacterEvolver : public engine::Component {
public:
    engine::Ref<HabitatController> habitatController;
    // The owned-wolf store; the game's own unless a test gives another.
    CharacterManager* store = nullptr;

    // The survivor, evolved, renumbered and saved.
    std::shared_ptr<CharacterEntity> EvolveNewCharacter(const std::shared_ptr<CharacterEntity>& parent1,
                                                        const std::shared_ptr<CharacterEntity>& parent2);
    static bool QuestsUseCharacter(const CharacterEntity& character);

    void OnBegin() override;

private:
    CharacterManager& Store() const;
    void CreateEvolvedCharacter(CharacterEntity& parentToReplace, CharacterEntity& parentToRemove);
};

}  // namespace Kestrune
