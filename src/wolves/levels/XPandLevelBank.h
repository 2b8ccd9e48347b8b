#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/Event.h"

namespace Kestrune {

class CharacterEntity;
class CharEntityID;

// The one place that adds experience to a wolf: caps it by the wolf's evolution, saves the wolf and
// tells whether it levelled. The static helpers turn experience into levels and level bounds.
class XPandLevelBank {
public:
    using Wolf = std::shared_ptr<CharacterEntity>;

    // The wolf experience curve of the tuning tables.
    XPandLevelBank();
    // Another curve (at least two ascending entries, the first 0).
    explicit XPandLevelBank(std::vector<int> levelBounds);
    XPandLevelBank(const XPandLevelBank&) = delete;
    XPandLevelBank& operator=(const XPandLevelBank&) = delete;

    const std::vector<int>& wolfLevelBounds() const { return wolfLevelBounds_; }

    int CalcWolfLevel(const CharacterEntity& wolf) const;
    int CalcWolfLowerXPBound(const CharacterEntity& wolf) const;
    int CalcWolfUpperXPBound(const CharacterEntity& wolf) const;
    // 0, logged, when no owned wolf has that id.
    int GetWolfXP(const CharEntityID& id) const;
    int GetXpNeededToLevelWolf(const CharacterEntity& wolf) const;
    // Negative amounts are ignored; the experience is held into 0 .. the cap of the wolf's evolution.
    void AddWolfXP(const Wolf& wolf, int xpToAdd);
    void IncreaseWolfLevel(const Wolf& wolf);

    static int CalculateLevel(int xp, std::span<const int> levelBounds);
    static int CalculateWolfLevel(const CharacterEntity& wolf);
    static int CalculateLowerXPBound(int xp, std::span<const int> levelBounds);
    static int CalculateUpperXPBound(int xp, std::span<const int> levelBounds);

    engine::Event<XPandLevelBank, const Wolf&, bool> WolfXPValueChanged;  // the wolf, whether it levelled
    engine::Event<XPandLevelBank, const Wolf&, int> WolfLevelChanged;     // the wolf, its new level

private:
    int XpCap(const CharacterEntity& wolf) const;

    std::vector<int> wolfLevelBounds_;
};

}  // namespace Kestrune
