#pragma once

#include "abilities/AnimalType.h"
#include "abilities/Personality.h"
#include "abilities/PreyType.h"
#include "tutorial/cutscenes/CharacterType.h"
#include "wolves/roster/ICharModelDataKey.h"

namespace Kestrune {

namespace Dialogue {
struct Character;
}

// One row of the cast: what is built for a cast id (a catalogue wolf at a level and personality, a
// fighting animal or a prey animal) and who speaks when it talks. A wolf row is the key of its body.
class CharacterInformation : public ICharModelDataKey {
public:
    // An animal when `animalType` is set, else prey when `preyType` is set, else a wolf.
    constexpr CharacterInformation(AnimalType animalType, PreyType preyType,
                                   const Dialogue::Character* character, Kestrune::Personality personality)
        : dialogueIdentity(character),
          charType(animalType != AnimalType::Null ? CharacterType::ANIMAL
                   : preyType != PreyType::Null   ? CharacterType::PREY
                                                  : CharacterType::WOLF),
          animalType(animalType),
          preyType(preyType),
          personality(personality) {}
    constexpr CharacterInformation(int charDataID, int characterLevel, Kestrune::Personality personality,
                                   const Dialogue::Character* character, bool levelRelativeToPlayer)
        : dialogueIdentity(character),
          charType(CharacterType::WOLF),
          charDataID(charDataID),
          personality(personality),
          characterLevel(characterLevel),
          levelRelativeToPlayer(levelRelativeToPlayer) {}

    int CharID() const override { return charDataID; }
    int Level() const override { return characterLevel; }
    void SetLevel(int level) { characterLevel = level; }
    Kestrune::Personality Personality() const override { return personality; }

    const Dialogue::Character* dialogueIdentity = nullptr;  // none: this actor never speaks
    CharacterType charType = CharacterType::WOLF;
    AnimalType animalType = AnimalType::Null;
    PreyType preyType = PreyType::Null;
    int charDataID = 0;
    Kestrune::Personality personality = Kestrune::Personality::Alpha;
    int characterLevel = 0;
    bool levelRelativeToPlayer = false;
};

}  // namespace Kestrune
