#pragma once

namespace Kestrune {

class BattleEntityController;
class CharacterEntity;

// Makes the overlays over a combatant that joins a side (its bars and floating text), and hands them
// to its controller with `InitializeOverlays`.
class IBattleOverlayManager {
public:
    virtual ~IBattleOverlayManager() = default;
    // `wolf` is null for an animal.
    virtual void CreateOverlays(BattleEntityController& combatant, const CharacterEntity* wolf) = 0;
};

}  // namespace Kestrune
