#include "battle/IBattleCombatant.h"

#include <unordered_set>

namespace Kestrune {

namespace {
// Bounded by the combatant slots ever used, since component slots are reused.
std::unordered_set<const IBattleCombatant*>& Gone() {
    static std::unordered_set<const IBattleCombatant*> gone;
    return gone;
}
}  // namespace

bool IBattleCombatant::IsGone(const IBattleCombatant* combatant) {
    return combatant == nullptr || Gone().contains(combatant);
}

void IBattleCombatant::Register(const IBattleCombatant* combatant) {
    Gone().erase(combatant);
}

void IBattleCombatant::Unregister(const IBattleCombatant* combatant) {
    Gone().insert(combatant);
}

}  // namespace Kestrune
