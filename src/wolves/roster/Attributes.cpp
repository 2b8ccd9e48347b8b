#include "wolves/roster/Attributes.h"

#include <limits>

#include "engine/Random.h"

namespace Kestrune {

namespace {
int Draw(Attributes::StatIncreaseRange range, engine::Random& source) {
    // The engine's integer range excludes its maximum; the growth ranges include it.
    return source.Range(range.Min, range.Max + 1);
}

// A saved value may already sit at the top of the range; growth stops there instead of wrapping.
void Grow(int& value, int step) {
    value = value > std::numeric_limits<int>::max() - step ? std::numeric_limits<int>::max() : value + step;
}
}  // namespace

Attributes::Attributes(int level) : Attributes(level, engine::Random::Shared()) {}

Attributes::Attributes(int level, engine::Random& source) {
    for (int i = 0; i < level; ++i) LevelUpAttributes(source);
}

void Attributes::LevelUpAttributes() {
    LevelUpAttributes(engine::Random::Shared());
}

void Attributes::LevelUpAttributes(engine::Random& source) {
    Grow(Health, Draw(HealthIncreasePerLevel, source));
    Grow(Attack, Draw(AttackIncreasePerLevel, source));
    Grow(Speed, Draw(SpeedIncreasePerLevel, source));
    Grow(Hunting, Draw(HuntingIncreasePerLevel, source));
}

}  // namespace Kestrune
