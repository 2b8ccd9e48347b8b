/*
 * Holds the fixed values of one wolf kind and keeps its unlocked flag in the second preference
 * store, under a key that ends in the kind's id.
 */
#include "wolves/roster/CharacterData.h"

#include "platform/PreferenceStores.h"

namespace Kestrune {

// Event kinds share one icon; the others derive theirs from the id, so kind 12 gets
// "WolfSprite12".
CharacterData::CharacterData(int id, std::string_view name, Kestrune::Rarity rarity, int baseGoldCost,
                             int baseGemCost, bool loyalty, int loyaltyLevel, float addDelayTime,
                             bool isQuestWolf, bool isEventWolf)
    : id_(id),
      name_(name),
      rarity_(rarity),
      baseGoldCost_(baseGoldCost),
      baseGemCost_(baseGemCost),
      loyalty_(loyalty),
      loyaltyLevel_(loyaltyLevel),
      spriteIconName_(isEventWolf ? std::string("icon_rareity_5") : "WolfSprite" + std::to_string(id)),
      addDelayTime_(addDelayTime),
      isQuestWolf_(isQuestWolf),
      isEventWolf_(isEventWolf) {}

std::string CharacterData::UnlockedKey() const {
    return std::string(UNLOCKED_PREFIX) + std::to_string(id_);
}

bool CharacterData::Unlocked() {
    // Read from the store on every call; a kind with no saved entry counts as locked.
    unlocked_ = platform::Prefs::Second().GetBool(UnlockedKey(), false);
    return unlocked_;
}

void CharacterData::SetUnlocked(bool value) {
    // Store and cache are written before the event, so a handler that asks for the flag already
    // finds it set.
    platform::Prefs::Second().SetBool(UnlockedKey(), value);
    unlocked_ = value;
    if (value) CharacterUnlocked.Raise(*this);
}

int CharacterData::SellPrice() const {
    // Single precision, truncated toward zero, as the prices were always computed.
    float price = static_cast<float>(baseGoldCost_) * SELL_VALUE_PERCENT;
    // A cost of 5003 comes to about 1000.6 and sells for 1000.
    return static_cast<int>(price);
}

}  // namespace Kestrune
