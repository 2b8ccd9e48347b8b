/*
 * Keeps the points as the one saved value and derives the level from them by searching the curve
 * of level bounds. The constructor raises nothing, so whoever needs the starting level has to read
 * it. Later changes save first and then raise events that carry the bank itself. The two bound
 * methods frame the current points for a bar on the same curve.
 */
#include "wolves/levels/LoyaltyPointsBank.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

int LoyaltyPointsBank::MaxLoyaltyPoints() {
    return DifficultyCurves::LoyaltyLevelCurve.back();
}

int LoyaltyPointsBank::MaxLoyaltyLevel() {
    return static_cast<int>(DifficultyCurves::LoyaltyLevelCurve.size()) - 1;
}

LoyaltyPointsBank::LoyaltyPointsBank() : loyaltyLevelBounds_(DifficultyCurves::LoyaltyLevelCurve) {
    const int stored = platform::Prefs::Second().GetInt(LOYALTY_POINTS_KEY, 0);
    // The held value is not written back here; the store keeps the old number until the next
    // SavePoints.
    loyaltyPoints_ = std::clamp(stored, 0, MaxLoyaltyPoints());
    if (loyaltyPoints_ != stored) {
        engine::Log::Error("Saved " + std::string(LOYALTY_POINTS_KEY) + " " + std::to_string(stored) +
                           " is outside 0.." + std::to_string(MaxLoyaltyPoints()) + "; loaded as " +
                           std::to_string(loyaltyPoints_));
    }
    loyaltyLevel_ = CalculateLoyaltyLevel();
}

void LoyaltyPointsBank::SavePoints(int points) {
    loyaltyPoints_ = points;
    platform::Prefs::Second().SetInt(LOYALTY_POINTS_KEY, loyaltyPoints_);
}

void LoyaltyPointsBank::GrantPoints(int pointsToAdd) {
    if (pointsToAdd < 0) return;
    const int oldLevel = loyaltyLevel_;
    // Summed wide so a huge grant caps instead of wrapping.
    const std::int64_t sum = static_cast<std::int64_t>(loyaltyPoints_) + pointsToAdd;
    SavePoints(static_cast<int>(std::clamp<std::int64_t>(sum, 0, MaxLoyaltyPoints())));
    // Raised before loyaltyLevel_ moves: a listener already gets bounds worked out from the new
    // points, while LoyaltyLevel() still returns the old level.
    LoyaltyPointsChanged.Raise(*this);
    const int newLevel = CalculateLoyaltyLevel();
    if (newLevel == oldLevel) return;
    loyaltyLevel_ = newLevel;
    LoyaltyLevelChanged.Raise(*this, IntIdEventArgs(newLevel));
    // Once more, so the bar redraws on the new level's bounds.
    LoyaltyPointsChanged.Raise(*this);
}

void LoyaltyPointsBank::SetLoyaltyLevel(int level) {
    const int held = std::clamp(level, 0, MaxLoyaltyLevel());
    if (held != level)
        engine::Log::Error("Loyalty level " + std::to_string(level) + " is outside 0.." +
                           std::to_string(MaxLoyaltyLevel()) + "; set to " + std::to_string(held));
    // Unlike a grant, this can lower the points, and both events go out even when the level stays
    // the same.
    SavePoints(loyaltyLevelBounds_[static_cast<std::size_t>(held)]);
    LoyaltyPointsChanged.Raise(*this);
    loyaltyLevel_ = held;
    LoyaltyLevelChanged.Raise(*this, IntIdEventArgs(held));
}

int LoyaltyPointsBank::CalculateLoyaltyLevel() const {
    // The level is the index of the last bound not above the points. If the bounds began 0, 10,
    // 30, then 10 points would find 30 at index 2 and give level 1, so a level starts exactly on
    // its bound.
    const auto firstAbove =
        std::upper_bound(loyaltyLevelBounds_.begin(), loyaltyLevelBounds_.end(), loyaltyPoints_);
    if (firstAbove == loyaltyLevelBounds_.end()) return MaxLoyaltyLevel();
    return std::max(0, static_cast<int>(firstAbove - loyaltyLevelBounds_.begin()) - 1);
}

int LoyaltyPointsBank::CalcLowerLoyaltyPointBound() const {
    if (loyaltyPoints_ < 0) return 0;
    // At the top level the bar spans the last step of the curve, so it reads full instead of 0 of 0.
    const int level = std::min(CalculateLoyaltyLevel(), MaxLoyaltyLevel() - 1);
    return loyaltyLevelBounds_[static_cast<std::size_t>(level)];
}

int LoyaltyPointsBank::CalcUpperLoyaltyPointBound() const {
    if (loyaltyPoints_ < 0) return 0;
    const auto firstAbove =
        std::upper_bound(loyaltyLevelBounds_.begin(), loyaltyLevelBounds_.end(), loyaltyPoints_);
    // At the top no bound lies above the points, so the last one serves as the upper end and the
    // bar reads full.
    return firstAbove == loyaltyLevelBounds_.end() ? loyaltyLevelBounds_.back() : *firstAbove;
}

}  // namespace Kestrune
