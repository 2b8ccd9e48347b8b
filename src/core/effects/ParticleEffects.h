/*
 * Numbers the visual effects and gives each number its template name. The enum and the name array
 * are parallel lists joined by position alone: ToParticleEffects checks a raw number against the
 * array's size, and ParticleEffectName uses the enum value as an index.
 */
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Kestrune {

// The visual effects of the game; the value's name is the name of the effect's template.
enum class ParticleEffects {
    // The values run from 0 to 30 without gaps because each is an index into
    // PARTICLE_EFFECT_NAMES. A new effect takes the next value, with its name at the same place in
    // the array and the array's size raised; reordering one list alone would pair effects with the
    // wrong templates.
    FeedParticles = 0,
    WolfLevelUp = 1,
    FoodAppear = 2,
    ShopFlyingParticleEffect = 3,
    BreedParticles = 4,
    PlayerTurnCircle = 5,
    AITurnCircle = 6,
    ClawAttack = 7,
    SmokeHit = 8,
    DeathEffect = 9,
    EnemyDeath = 10,
    PlayerDeath = 11,
    FrostBreath = 12,
    FireBreath = 13,
    FireRay = 14,
    ThunderRay = 15,
    RockAttack = 16,
    IceCrystalBlast = 17,
    BlueFire = 18,
    EarthBlast = 19,
    ThunderBlast = 20,
    VolcanoBlast = 21,
    ArrowAttack = 22,
    FlamingRain = 23,
    LeaderHowl = 24,
    LeaderHowlBonus = 25,
    Heal = 26,
    Shield = 27,
    Poison = 28,
    WolfVanish = 29,
    WolfSpirit = 30,
};

// By value, as the catalogue numbers them.
inline constexpr std::array<std::string_view, 31> PARTICLE_EFFECT_NAMES = {
    "FeedParticles",  "WolfLevelUp",      "FoodAppear",   "ShopFlyingParticleEffect",
    "BreedParticles", "PlayerTurnCircle", "AITurnCircle", "ClawAttack",
    "SmokeHit",       "DeathEffect",      "EnemyDeath",   "PlayerDeath",
    "FrostBreath",    "FireBreath",       "FireRay",      "ThunderRay",
    "RockAttack",     "IceCrystalBlast",  "BlueFire",     "EarthBlast",
    "ThunderBlast",   "VolcanoBlast",     "ArrowAttack",  "FlamingRain",
    "LeaderHowl",     "LeaderHowlBonus",  "Heal",         "Shield",
    "Poison",         "WolfVanish",       "WolfSpirit",
};

constexpr std::optional<ParticleEffects> ToParticleEffects(int value) {
    // Accepts 0 to 30, so -1 and 31 give nullopt. Testing before the cast makes the result a valid
    // index for ParticleEffectName.
    if (value < 0 || value >= static_cast<int>(PARTICLE_EFFECT_NAMES.size())) return std::nullopt;
    return static_cast<ParticleEffects>(value);
}

constexpr std::string_view ParticleEffectName(ParticleEffects effect) {
    // There is no range check, so the value must be one of the enumerators.
    return PARTICLE_EFFECT_NAMES[static_cast<std::size_t>(effect)];
}

}  // namespace Kestrune
