#include "wolves/Attributes.h"

#include <limits>

#include "engine/Random.h"

namespace Kestrune {

namespace {
int Draw(Attributes::StatIncreaseRange range) {
    // The engine's integer range excludes its maximum; the growth ranges include it.
    return engine::Random::Shared().Range(range.Min, range.Max + 1);
}

// A saved value may already sit at the top of the range; growth stops there instead of wrapping.
void Grow(int& value, int step) {
    value = value > std::numeric_limits<int>::max() - step ? std::numeric_limits<int>::max() : value + step;
}
}  // namespace

Attributes::Attributes(int level) {
    for (int i = 0; i < level; ++i) LevelUpAttributes();
}

void Attributes::LevelUpAttributes() {
    Grow(Health, Draw(HealthIncreasePerLevel));
    Grow(Attack, Draw(AttackIncreasePerLevel));
    Grow(Speed, Draw(SpeedIncreasePerLevel));
    Grow(Hunting, Draw(HuntingIncreasePerLevel));
}

}  // namespace Kestrune
