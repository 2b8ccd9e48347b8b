/*
 * Turns a wolf's experience into a level and that level's bounds by searching an ascending curve,
 * and raises the experience. A level is the number of curve entries at or below the experience, so
 * with a first entry of 0 a fresh wolf is level 1 and the top level equals the curve's size. The
 * instance methods read the bank's own curve, while CalculateWolfLevel reads the tuning curve
 * whatever the bank was built with. IncreaseWolfLevel goes through AddWolfXP, so the evolution
 * cap, the save and the events apply to both.
 */
#include "wolves/levels/XPandLevelBank.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "wolves/roster/CharEntityID.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

XPandLevelBank::XPandLevelBank()
    : wolfLevelBounds_(DifficultyCurves::WolfXPandLevelCurve.begin(),
                       DifficultyCurves::WolfXPandLevelCurve.end()) {}

XPandLevelBank::XPandLevelBank(std::vector<int> levelBounds) : wolfLevelBounds_(std::move(levelBounds)) {
    if (wolfLevelBounds_.size() < 2) {
        engine::Log::Error("A wolf level curve needs two entries at least; the tuning curve is used");
        wolfLevelBounds_.assign(DifficultyCurves::WolfXPandLevelCurve.begin(),
                                DifficultyCurves::WolfXPandLevelCurve.end());
    }
}

// The bounds must ascend. With {0, 100, 250}, 99 gives 1 and 100 gives 2, because upper_bound
// steps past an equal entry; 250 and more give 3, a negative value gives 0.
int XPandLevelBank::CalculateLevel(int xp, std::span<const int> levelBounds) {
    return static_cast<int>(std::upper_bound(levelBounds.begin(), levelBounds.end(), xp) -
                            levelBounds.begin());
}

int XPandLevelBank::CalculateWolfLevel(const CharacterEntity& wolf) {
    return CalculateLevel(wolf.xp(), DifficultyCurves::WolfXPandLevelCurve);
}

int XPandLevelBank::CalculateLowerXPBound(int xp, std::span<const int> levelBounds) {
    if (levelBounds.empty()) return 0;
    const int size = static_cast<int>(levelBounds.size());
    // With {0, 100, 250}, 120 is level 2 and yields 100. At 250 the level equals the size and the
    // result is 100 again, so the bar spans 100 to 250 instead of nothing.
    const int level = CalculateLevel(xp, levelBounds);
    // At the top the bar shows the last level's span; below the first entry, the first level's start.
    if (level >= size) return levelBounds[static_cast<std::size_t>(std::max(size - 2, 0))];
    return levelBounds[static_cast<std::size_t>(std::max(level - 1, 0))];
}

int XPandLevelBank::CalculateUpperXPBound(int xp, std::span<const int> levelBounds) {
    if (levelBounds.empty()) return 0;
    const auto next = std::upper_bound(levelBounds.begin(), levelBounds.end(), xp);
    return next == levelBounds.end() ? levelBounds.back() : *next;
}

int XPandLevelBank::CalcWolfLevel(const CharacterEntity& wolf) const {
    return CalculateLevel(wolf.xp(), wolfLevelBounds_);
}

int XPandLevelBank::CalcWolfLowerXPBound(const CharacterEntity& wolf) const {
    return CalculateLowerXPBound(wolf.xp(), wolfLevelBounds_);
}

int XPandLevelBank::CalcWolfUpperXPBound(const CharacterEntity& wolf) const {
    return CalculateUpperXPBound(wolf.xp(), wolfLevelBounds_);
}

int XPandLevelBank::GetWolfXP(const CharEntityID& id) const {
    const auto wolf = CharacterManager::Instance().GetCharacter(id);
    if (!wolf) {
        engine::Log::Error("No owned wolf at habitat " + std::to_string(id.habitatID) + ", index " +
                           std::to_string(id.index));
        return 0;
    }
    return wolf->xp();
}

int XPandLevelBank::GetXpNeededToLevelWolf(const CharacterEntity& wolf) const {
    const int level = CalcWolfLevel(wolf);
    // Levels count from 1 and entries from 0, so the level is also the index of the next level's
    // first entry. The top level has no such entry, and this return keeps the index in range.
    if (level >= static_cast<int>(wolfLevelBounds_.size())) return 0;
    return wolfLevelBounds_[static_cast<std::size_t>(level)] - wolf.xp();
}

int XPandLevelBank::XpCap(const CharacterEntity& wolf) const {
    const int capLevel = DifficultyCurves::At(DifficultyCurves::WolfLevelLimitPerEvolution, wolf.evolution());
    // Level n starts at entry n - 1, so the cap is the very first experience of the limit level: a
    // limit of 5 reads entry 4. The clamp covers a limit below 1 or beyond the curve.
    const int index = std::clamp(capLevel - 1, 0, static_cast<int>(wolfLevelBounds_.size()) - 1);
    return wolfLevelBounds_[static_cast<std::size_t>(index)];
}

void XPandLevelBank::AddWolfXP(const Wolf& wolf, int xpToAdd) {
    if (!wolf || xpToAdd < 0) return;
    // Must be read before SetXp, as the comparison below is the one sign of a level change.
    const int oldLevel = CalcWolfLevel(*wolf);
    // Summed in 64 bits, since an int could overflow before the clamp brings the sum down to the
    // cap.
    const std::int64_t sum = static_cast<std::int64_t>(wolf->xp()) + xpToAdd;
    wolf->SetXp(static_cast<int>(std::clamp<std::int64_t>(sum, 0, XpCap(*wolf))));
    CharacterManager::Instance().SaveCharacter(wolf);

    const int newLevel = CalcWolfLevel(*wolf);
    const bool levelled = oldLevel != newLevel;
    if (WolfXPValueChanged.HasSubscribers()) {
        WolfXPValueChanged.Raise(wolf, levelled);
        wolf->ProcessCharacterXpChanged(levelled);
    }
    if (levelled) WolfLevelChanged.Raise(wolf, newLevel);
}

void XPandLevelBank::IncreaseWolfLevel(const Wolf& wolf) {
    if (!wolf) return;
    const int level = CalcWolfLevel(*wolf);
    if (level >= static_cast<int>(wolfLevelBounds_.size())) return;
    // With {0, 100, 250} and 120 experience this adds 130 and lands on 250. A wolf already at its
    // evolution's cap is clamped back and gains no level.
    AddWolfXP(wolf, wolfLevelBounds_[static_cast<std::size_t>(level)] - wolf->xp());
}

}  // namespace Kestrune
