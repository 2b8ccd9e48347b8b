/*
 * Keeps a count per card ability in memory and writes each change straight to the second
 * preference store, under the ability's name. The constructor fills the map for the card abilities
 * only, so adding or removing any other ability does nothing.
 */
#include "abilities/AbilityCardBank.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/Log.h"
#include "platform/PreferenceStores.h"

namespace Kestrune {

AbilityCardBank::AbilityCardBank() {
    auto& store = platform::Prefs::Second();
    for (Abilities ability : CARD_ABILITIES) {
        std::string key(AbilityName(ability));
        int count = store.GetInt(key, 0);
        if (count < 0) {
            engine::Log::Error("Negative card count " + std::to_string(count) + " saved for " + key +
                               ", reading it as 0");
            // Only the count in memory is corrected; the stored value stays until the next Save.
            count = 0;
        }
        abilityCards_.emplace(ability, count);
    }
}

void AbilityCardBank::AddBaseAbilityCards() {
    auto& store = platform::Prefs::Second();
    for (Abilities ability : startingCards) {
        // The test is for the key, not the count. A player who has used up a card has 0 stored and
        // gets no new starting cards.
        if (!store.HasKey(AbilityName(ability))) AddCard(ability, STARTING_AMOUNT);
    }
}

void AbilityCardBank::AddCard(Abilities abilityCardKey, int num) {
    auto it = abilityCards_.find(abilityCardKey);
    if (it == abilityCards_.end()) return;
    if (num < 0) {
        engine::Log::Error("Refused to add " + std::to_string(num) + " cards of " +
                           std::string(AbilityName(abilityCardKey)));
        return;
    }
    // Saturate rather than wrap: a count never turns negative.
    int room = std::numeric_limits<int>::max() - it->second;
    it->second += std::min(num, room);
    Save(abilityCardKey, it->second);
}

void AbilityCardBank::RemoveCard(Abilities abilityCardKey) {
    auto it = abilityCards_.find(abilityCardKey);
    if (it == abilityCards_.end()) return;
    it->second = std::max(0, it->second - 1);
    Save(abilityCardKey, it->second);
}

bool AbilityCardBank::DoesAbilityUseCards(Abilities ability) {
    return std::find(CARD_ABILITIES.begin(), CARD_ABILITIES.end(), ability) != CARD_ABILITIES.end();
}

// An ability without cards gives -1, which keeps it apart from one whose cards have run out, at 0.
int AbilityCardBank::GetNumberOfAbilityCards(Abilities ability) const {
    auto it = abilityCards_.find(ability);
    return it == abilityCards_.end() ? -1 : it->second;
}

void AbilityCardBank::Save(Abilities ability, int count) {
    platform::Prefs::Second().SetInt(AbilityName(ability), count);
}

}  // namespace Kestrune
