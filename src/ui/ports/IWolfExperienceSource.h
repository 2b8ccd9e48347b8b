#pragma once

#include <memory>

#include "engine/Event.h"

namespace Kestrune {

class CharacterEntity;

// What the experience bar reads of the player-model hub and its wolf experience bank. The hub
// implements it on its own object, so the shared widgets need none of the wolf code.
class IWolfExperienceSource {
public:
    virtual ~IWolfExperienceSource() = default;

    virtual std::shared_ptr<CharacterEntity> GetSelectedCharacter() = 0;
    virtual int GetCurrentHorseLevel() = 0;
    virtual int CalcWolfLevel(const CharacterEntity& character) = 0;
    virtual float GetWolfXP(const CharacterEntity& character) = 0;
    // Experience at which the wolf's present level starts, and at which the next one starts.
    virtual float GetLevelLowerXpBound(const CharacterEntity& character) = 0;
    virtual float GetLevelUpperXpBound(const CharacterEntity& character) = 0;

    virtual engine::Sink<CharacterEntity&>& WolfXPValueChanged() = 0;
    virtual engine::Sink<CharacterEntity&, int>& WolfLevelChanged() = 0;
};

}  // namespace Kestrune
