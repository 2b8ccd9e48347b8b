#include "wolves/Attributes.h"

#include "engine/Random.h"

namespace Kestrune {

namespace {
int Draw(Attributes::StatIncreaseRange range) {
    // The engine's integer range excludes its maximum; the growth ranges include it.
    return engine::Random::Shared().Range(range.Min, range.Max + 1);
}
}  // namespace

Attributes::Attributes(int level) {
    for (int i = 0; i < level; ++i) LevelUpAttributes();
}

void Attributes::LevelUpAttributes() {
    Health += Draw(HealthIncreasePerLevel);
    Attack += Draw(AttackIncreasePerLevel);
    Speed += Draw(SpeedIncreasePerLevel);
    Hunting += Draw(HuntingIncreasePerLevel);
}

}  // namespace Kestrune
