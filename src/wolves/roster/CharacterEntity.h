#pragma once

#include <memory>
#include <string>
#include <vector>

#include "abilities/Abilities.h"
#include "abilities/AbilitySet.h"
#include "abilities/Personality.h"
#include "engine/Event.h"
#include "wolves/roster/Attributes.h"
#include "wolves/roster/CharEntityID.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/ICharModelDataKey.h"

namespace Kestrune {

// One wolf: an owned one (with a key) or a generated battle opponent (without). Its level is never
// stored; it follows from its experience. Bodies showing an owned wolf hold it weakly (through
// `weak_from_this`), so a sold wolf is never read through its body.
class CharacterEntity : public ICharModelDataKey, public std::enable_shared_from_this<CharacterEntity> {
public:
    static constexpr int MAX_EVOLUTION_LEVEL = 3;

    // An owned wolf. An empty name becomes a random single name.
    CharacterEntity(std::shared_ptr<CharEntityID> id, CharacterData& kind, Kestrune::Personality personality,
                    int evolution, std::string name, int xp, int likes, Kestrune::Attributes attributes,
                    Kestrune::AbilitySet abilitySet);
    // A generated wolf: no key, no name, level 30.
    CharacterEntity(CharacterData& kind, Kestrune::Personality personality, Kestrune::Attributes attributes,
                    Kestrune::AbilitySet abilitySet);
    CharacterEntity(const CharacterEntity&) = delete;
    CharacterEntity& operator=(const CharacterEntity&) = delete;

    // None for a generated wolf.
    const std::shared_ptr<CharEntityID>& ID() const { return id_; }
    int habitatID() const { return id_ ? id_->habitatID : -1; }

    Kestrune::Personality Personality() const override { return personality_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int xp() const { return xp_; }
    void SetXp(int xp) { xp_ = xp; }
    int evolution() const { return evolution_; }
    // A stage outside 0..3 is refused with a log line.
    void SetEvolution(int evolution);
    int likes() const { return likes_; }
    void SetLikes(int likes) { likes_ = likes; }
    CharacterData& characterData() const { return *characterData_; }
    int CharID() const override { return characterData_->ID(); }

    Kestrune::AbilitySet& AbilitySet() { return abilitySet_; }
    const Kestrune::AbilitySet& AbilitySet() const { return abilitySet_; }
    Kestrune::Attributes& Attributes() { return attributes_; }
    const Kestrune::Attributes& Attributes() const { return attributes_; }
    int health() const { return attributes_.Health; }
    int attack() const { return attributes_.Attack; }
    int speed() const { return attributes_.Speed; }
    int hunting() const { return attributes_.Hunting; }
    void SetHealth(int value) { attributes_.Health = value; }
    void SetAttack(int value) { attributes_.Attack = value; }
    void SetSpeed(int value) { attributes_.Speed = value; }
    void SetHunting(int value) { attributes_.Hunting = value; }

    // The number of wolf experience curve entries at or below `xp`.
    int Level() const override;
    static int LevelForXp(int xp);
    int GetCharacterMaxLevel() const;
    bool IsMaxLevel() const { return Level() >= GetCharacterMaxLevel(); }
    bool IsAdult() const { return Level() > 5; }
    std::vector<int> GetAbilityLevels() const { return abilitySet_.abilityLevels(); }

    void ProcessCharacterXpChanged(bool leveledUp) { OnCharacterChangeXP.Raise(leveledUp); }
    void ProcessLevelUp(bool rewardGained, bool transformationWillOccur) {
        OnLevelUp.Raise(*this, rewardGained, transformationWillOccur);
    }
    // One growth step and the reward of `newLevel` only, however many levels the change spanned.
    void LevelUpCharacter(int newLevel);

    engine::Event<CharacterEntity, CharacterEntity&, bool, bool>
        OnLevelUp;  // wolf, rewardGained, transformationWillOccur
    engine::Event<CharacterEntity, bool> OnCharacterChangeXP;
    engine::Event<CharacterEntity> OnCharacterChangeToAdult;
    engine::Event<CharacterEntity> OnMaxLevelReached;
    engine::Event<CharacterEntity, Abilities> OnAbilityGained;
    engine::Event<CharacterEntity> OnCharacterCosmeticChange;
    engine::Event<CharacterEntity, int, int> AbilityUpgraded;  // slot, its new level

private:
    std::shared_ptr<CharEntityID> id_;
    Kestrune::Personality personality_;
    std::string name_;
    int xp_ = 0;
    int evolution_ = 0;
    int likes_ = 0;
    CharacterData* characterData_;
    Kestrune::AbilitySet abilitySet_;
    Kestrune::Attributes attributes_;
};

}  // namespace Kestrune
