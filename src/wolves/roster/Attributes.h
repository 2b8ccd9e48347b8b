#pragma once

namespace engine {
class Random;
}

namespace Kestrune {

// A wolf's four numbers, grown by a random step per level.
class Attributes {
public:
    struct StatIncreaseRange {
        int Min;
        int Max;  // inclusive
    };
    // clang-format off
    static constexpr StatIncreaseRange HealthIncreasePerLevel  {10, 20};
    static constexpr StatIncreaseRange AttackIncreasePerLevel  {5,  10};
    static constexpr StatIncreaseRange SpeedIncreasePerLevel   {3,  7};
    static constexpr StatIncreaseRange HuntingIncreasePerLevel {6,  12};
    // clang-format on

    // All four from zero, then `level` growth steps.
    explicit Attributes(int level);
    // The same, drawn from `source` instead of the game's shared source.
    Attributes(int level, engine::Random& source);
    Attributes(int health, int attack, int speed, int hunting)
        : Health(health), Attack(attack), Speed(speed), Hunting(hunting) {}
    Attributes(const Attributes&) = default;
    Attributes& operator=(const Attributes&) = default;

    // One growth step, drawn in the order Health, Attack, Speed, Hunting.
    void LevelUpAttributes();
    void LevelUpAttributes(engine::Random& source);

    friend bool operator==(const Attributes&, const Attributes&) = default;

    int Health = 0;
    int Attack = 0;
    int Speed = 0;
    int Hunting = 0;
};

}  // namespace Kestrune
