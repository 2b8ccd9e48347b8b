#pragma once

#include "app/neighbours/LoyaltyPointsBank.h"
#include "engine/Component.h"

namespace Kestrune {

// Stand-in for the loyalty screen: only the bank the console grants points to.
class LoyaltyPointsUIParent : public engine::Component {
public:
    LoyaltyPointsBank* Bank() { return &bank_; }

private:
    LoyaltyPointsBank bank_;
};

}  // namespace Kestrune
