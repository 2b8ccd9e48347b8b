#pragma once

#include <memory>

#include "engine/Event.h"
#include "ui/framework/UIParent.h"

namespace Kestrune {

class IntIdEventArgs;
class LoyaltyPointsBank;

// The main scene's loyalty panel group. It creates and owns the one loyalty bank of the scene (others
// reach it through Bank()) and unlocks the loyalty wolf kinds of every level reached, at each start
// and at each level-up.
class LoyaltyPointsUIParent : public UIParent {
public:
    LoyaltyPointsUIParent();
    ~LoyaltyPointsUIParent() override;

    // None before the group's creation step.
    LoyaltyPointsBank* Bank() const { return bank_.get(); }

    // Unlocks every loyalty kind of that level or below (each raises its CharacterUnlocked).
    static void GrantLoyaltyLevelRewards(int level);
    void OnLoyaltyLevelChanged(LoyaltyPointsBank& bank, const IntIdEventArgs& args);

    void OnCreate() override;

private:
    std::unique_ptr<LoyaltyPointsBank> bank_;
    engine::Connection levelChanged_;
};

}  // namespace Kestrune
