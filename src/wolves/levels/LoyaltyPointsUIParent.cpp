/*
 * Creates the scene's loyalty bank and turns its level into unlocked characters, once at creation
 * and again on each level event.
 */
#include "wolves/levels/LoyaltyPointsUIParent.h"

#include "core/util/IntIdEventArgs.h"
#include "wolves/levels/LoyaltyPointsBank.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {

LoyaltyPointsUIParent::LoyaltyPointsUIParent() = default;
LoyaltyPointsUIParent::~LoyaltyPointsUIParent() = default;

void LoyaltyPointsUIParent::OnCreate() {
    bank_ = std::make_unique<LoyaltyPointsBank>();
    levelChanged_ = bank_->LoyaltyLevelChanged.Subscribe(
        [this](LoyaltyPointsBank& bank, const IntIdEventArgs& args) { OnLoyaltyLevelChanged(bank, args); });
    // The bank sets its loaded level in its constructor, before the subscription exists, so that
    // level's unlocks are granted here by hand.
    GrantLoyaltyLevelRewards(bank_->LoyaltyLevel());
    UIParent::OnCreate();
}

void LoyaltyPointsUIParent::OnLoyaltyLevelChanged(LoyaltyPointsBank&, const IntIdEventArgs& args) {
    GrantLoyaltyLevelRewards(args.ID);
}

void LoyaltyPointsUIParent::GrantLoyaltyLevelRewards(int level) {
    for (int i = 0; i < CharacterDataContainer::GetNumOfCharacters(); ++i) {
        CharacterData& kind = CharacterDataContainer::GetCharacterDataAtIndex(i);
        // Compares with "at most" rather than "equal", so a grant that jumps several levels skips
        // no character in between.
        if (kind.Loyalty() && kind.LoyaltyLevel() <= level) kind.SetUnlocked(true);
    }
}

}  // namespace Kestrune
