#pragma once

#include <array>
#include <string_view>

#include "core/util/IntIdEventArgs.h"
#include "engine/Event.h"

namespace Kestrune {

// The player's loyalty (VIP) points, saved, and the loyalty level 0 to 9 they fall into. One bank per
// main scene, owned by its LoyaltyPointsUIParent; the store grants points through it.
class LoyaltyPointsBank {
public:
    static constexpr std::string_view LOYALTY_POINTS_KEY = "LoyaltyPoints";

    // Loads the points; a saved value outside 0 to the top of the curve loads held into it (logged).
    LoyaltyPointsBank();
    LoyaltyPointsBank(const LoyaltyPointsBank&) = delete;
    LoyaltyPointsBank& operator=(const LoyaltyPointsBank&) = delete;

    int LoyaltyLevel() const { return loyaltyLevel_; }
    int LoyaltyPoints() const { return loyaltyPoints_; }
    static int MaxLoyaltyPoints();
    static int MaxLoyaltyLevel();

    // A negative amount is ignored; 0 goes through (saved, and LoyaltyPointsChanged raised).
    void GrantPoints(int pointsToAdd);
    // The console's jump to the first points of a level; a level outside 0 to 9 is held into it (logged).
    void SetLoyaltyLevel(int level);

    int CalculateLoyaltyLevel() const;
    int CalcLowerLoyaltyPointBound() const;
    int CalcUpperLoyaltyPointBound() const;

    engine::Event<LoyaltyPointsBank, LoyaltyPointsBank&> LoyaltyPointsChanged;
    engine::Event<LoyaltyPointsBank, LoyaltyPointsBank&, const IntIdEventArgs&>
        LoyaltyLevelChanged;  // the id is the new level

private:
    void SavePoints(int points);

    int loyaltyLevel_ = 0;
    int loyaltyPoints_ = 0;
    const std::array<int, 10>& loyaltyLevelBounds_;
};

}  // namespace Kestrune
