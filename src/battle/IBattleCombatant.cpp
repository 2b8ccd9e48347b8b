#include "battle/IBattleCombatant.h"

#include <unordered_set>

namespace Kestrune {

namespace {
// Bounded by the combatant slots ever used, since component slots are reused. Never destroyed, so a
// combatant that outlives static destruction can still sign off.
std::unordered_set<const IBattleCombatant*>& Gone() {
    static auto* gone = new std::unordered_set<const IBattleCombatant*>();
    return *gone;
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
