#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "wolves/roster/ChestType.h"
#include "wolves/roster/Rarity.h"

namespace Kestrune {

// One wolf kind of the catalogue. Everything but the saved unlocked flag is fixed at construction.
class CharacterData {
public:
    static constexpr float SELL_VALUE_PERCENT = 0.2f;
    static constexpr std::string_view UNLOCKED_PREFIX = "Unlocked_";

    CharacterData(int id, std::string_view name, Kestrune::Rarity rarity, int baseGoldCost, int baseGemCost,
                  bool loyalty, int loyaltyLevel, float addDelayTime, bool isQuestWolf, bool isEventWolf);
    CharacterData(const CharacterData&) = delete;
    CharacterData& operator=(const CharacterData&) = delete;

    int ID() const { return id_; }
    const std::string& Name() const { return name_; }
    Kestrune::Rarity Rarity() const { return rarity_; }
    // Created empty for every kind; nothing fills or reads it.
    const std::vector<ChestType>& ChestsFoundWithin() const { return chestsFoundWithin_; }
    int BaseGoldCost() const { return baseGoldCost_; }
    int BaseGemCost() const { return baseGemCost_; }
    bool Loyalty() const { return loyalty_; }
    int LoyaltyLevel() const { return loyaltyLevel_; }
    const std::string& SpriteIconName() const { return spriteIconName_; }
    float AddDelayTime() const { return addDelayTime_; }
    bool IsQuestWolf() const { return isQuestWolf_; }
    bool IsEventWolf() const { return isEventWolf_; }

    // Reads the saved flag (second store, "Unlocked_" + id) and caches it.
    bool Unlocked();
    // Saves the flag; every write of true raises CharacterUnlocked, also for a kind already unlocked.
    void SetUnlocked(bool value);
    std::string UnlockedKey() const;

    int SellPrice() const;

    engine::Event<CharacterData, CharacterData&> CharacterUnlocked;

private:
    int id_;
    std::string name_;
    Kestrune::Rarity rarity_;
    std::vector<ChestType> chestsFoundWithin_;
    int baseGoldCost_;
    int baseGemCost_;
    bool loyalty_;
    int loyaltyLevel_;
    std::string spriteIconName_;
    float addDelayTime_;
    bool isQuestWolf_;
    bool isEventWolf_;
    bool unlocked_ = false;
};

}  // namespace Kestrune
