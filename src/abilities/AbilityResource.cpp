/*
 * Turns fixed tables of abilities, wolf kinds, personalities and prey into one shared Catalogue on
 * first use. Get() builds that instance, and the public methods read from it, so the references
 * and pointers they hand out stay valid until static destruction. The catalogue owns the
 * prototypes, while its database lists them in table order through plain pointers. AbilitySet puts
 * the claw in slot 0 itself, so the wolf and personality tables leave it out.
 */
#include "abilities/AbilityResource.h"

#include <memory>
#include <string>
#include <string_view>

#include "engine/Log.h"

namespace Kestrune {

namespace {

using enum Abilities;
// Upper-case names keep the class column apart from the ability keys: Heal, Shield and Poison
// exist in both enums, so a second using enum for AbilityClass would clash with the one above.
constexpr auto MELEE = AbilityClass::Melee;
constexpr auto BREATH = AbilityClass::Breath;
constexpr auto RAY = AbilityClass::Ray;
constexpr auto RANGED = AbilityClass::Ranged;
constexpr auto LEADER = AbilityClass::Leader;
constexpr auto HEAL = AbilityClass::Heal;
constexpr auto SHIELD = AbilityClass::Shield;
constexpr auto POISON = AbilityClass::Poison;

using FX = ParticleEffects;

constexpr bool QTE = true;
constexpr bool NO_QTE = false;

// Rows are filled by position, so a new or moved field needs the same change in each row of the
// table. The string_views point at literals, which live as long as the program.
struct AbilityRow {
    Abilities key;
    AbilityClass abilityClass;
    std::string_view name;
    ParticleEffects effect;
    // Lower and upper bound, handed to the Ability as one pair; for Thunder Ray that is 10 and 40.
    // The Heal and Protect rows use the same two fields, with 20 and 40.
    float minDamage;
    float maxDamage;
    bool qte;
    std::string_view trigger;
};

// Catalogue order (the order screens list them in).
// clang-format off
constexpr std::array<AbilityRow, ABILITY_KIND_COUNT> ABILITY_TABLE{{
    // Key             Class    Name                 Effect                  Range    QTE      Trigger
    {ClawAttack,      MELEE,   "Claw Attack",       FX::ClawAttack,         5,  10,  QTE,     "attack2"},
    {Heal,            HEAL,    "Heal",              FX::Heal,               20, 40,  NO_QTE,  "ranged"},
    {Shield,          SHIELD,  "Protect",           FX::Shield,             20, 40,  NO_QTE,  "ranged"},
    {LeaderHowl,      LEADER,  "Flanking Attack",   FX::LeaderHowl,         10, 20,  QTE,     "ranged"},
    {Poison,          POISON,  "Poison Attack",     FX::Poison,             10, 20,  NO_QTE,  "attack2"},
    {ThunderRay,      RAY,     "Thunder Ray",       FX::ThunderRay,         10, 40,  QTE,     "ranged"},
    {EarthBlast,      RANGED,  "Earth Blast",       FX::EarthBlast,         20, 30,  NO_QTE,  "ranged"},
    {FireRay,         RAY,     "Fire Ray",          FX::FireRay,            15, 35,  QTE,     "ranged"},
    {ArrowAttack,     RANGED,  "Raining Arrows",    FX::ArrowAttack,        30, 40,  NO_QTE,  "ranged"},
    {FireBreath,      BREATH,  "Fire Breath",       FX::FireBreath,         20, 50,  NO_QTE,  "ranged"},
    {FlamingRain,     RANGED,  "Fiery Rain",        FX::FlamingRain,        30, 60,  NO_QTE,  "ranged"},
    {RockAttack,      RANGED,  "Rock attack",       FX::RockAttack,         40, 50,  NO_QTE,  "ranged"},
    {FrostBreath,     BREATH,  "Cold Breath",       FX::FrostBreath,        20, 70,  NO_QTE,  "ranged"},
    {BlueFire,        RANGED,  "Blue Fire Attack",  FX::BlueFire,           50, 60,  NO_QTE,  "ranged"},
    {IceCrystalBlast, RANGED,  "Crystal Ice Blast", FX::IceCrystalBlast,    40, 70,  NO_QTE,  "ranged"},
    {ThunderBlast,    RANGED,  "Thunder Blast",     FX::ThunderBlast,       60, 70,  NO_QTE,  "ranged"},
    {VolcanoBlast,    RANGED,  "Volcano Blast",     FX::VolcanoBlast,       50, 80,  NO_QTE,  "ranged"},
}};

struct WolfAbilityRow {
    int kind;
    Abilities first;
    Abilities second;
};

// Kind numbers have gaps (4 is followed by 11, 62 by 71), so they are looked up as keys, not used
// as an index. Two kinds may share a pair, as 34 and 59 do, but a kind number must stay unique:
// the map keeps the first row and silently drops a later one.
constexpr std::array<WolfAbilityRow, 44> WOLF_ABILITY_TABLE{{
    {0,   ThunderRay,      EarthBlast},
    {1,   EarthBlast,      FireRay},
    {2,   ThunderRay,      FireBreath},
    {3,   EarthBlast,      ArrowAttack},
    {4,   ThunderRay,      ArrowAttack},
    {11,  ArrowAttack,     FrostBreath},
    {12,  EarthBlast,      FireBreath},
    {13,  FireBreath,      ArrowAttack},
    {14,  ArrowAttack,     ThunderBlast},
    {15,  FireRay,         FlamingRain},
    {16,  ThunderRay,      FireRay},
    {17,  FireRay,         ArrowAttack},
    {18,  ArrowAttack,     RockAttack},
    {19,  FireBreath,      VolcanoBlast},
    {20,  FireRay,         FireBreath},
    {21,  FireBreath,      FrostBreath},
    {22,  FireRay,         FrostBreath},
    {23,  FireBreath,      FlamingRain},
    {24,  FrostBreath,     RockAttack},
    {25,  FlamingRain,     RockAttack},
    {26,  ArrowAttack,     FlamingRain},
    {27,  FireRay,         RockAttack},
    {28,  FrostBreath,     FlamingRain},
    {31,  FrostBreath,     IceCrystalBlast},
    {32,  FrostBreath,     BlueFire},
    {33,  RockAttack,      BlueFire},
    {34,  RockAttack,      IceCrystalBlast},
    {35,  FlamingRain,     BlueFire},
    {36,  FlamingRain,     IceCrystalBlast},
    {37,  BlueFire,        IceCrystalBlast},
    {51,  FlamingRain,     VolcanoBlast},
    {52,  ThunderRay,      BlueFire},
    {53,  EarthBlast,      FrostBreath},
    {54,  RockAttack,      VolcanoBlast},
    {55,  EarthBlast,      RockAttack},
    {56,  ThunderRay,      ThunderBlast},
    {57,  EarthBlast,      IceCrystalBlast},
    {58,  FlamingRain,     ThunderBlast},
    {59,  RockAttack,      IceCrystalBlast},
    {60,  IceCrystalBlast, VolcanoBlast},
    {61,  BlueFire,        ThunderBlast},
    {62,  VolcanoBlast,    ThunderBlast},
    {71,  BlueFire,        ThunderBlast},
    {104, IceCrystalBlast, BlueFire},
}};

struct PersonalityAbilityRow {
    Personality personality;
    Abilities ability;
};

// Each Personality value has a row. None of these four abilities occurs in the wolf table, so a
// wolf's three keys never repeat; with a repeated key, AbilitySet::GetAbilityLevel would report
// just the first slot.
constexpr std::array<PersonalityAbilityRow, 4> PERSONALITY_ABILITY_TABLE{{
    {Personality::Alpha,  LeaderHowl},
    {Personality::Beta,   Shield},
    {Personality::Omega,  Heal},
    {Personality::Hunter, Poison},
}};
// clang-format on

struct Catalogue {
    // Each prototype sits in its own allocation, so the pointers in database stay good while this
    // vector grows.
    std::vector<std::unique_ptr<Ability>> prototypes;
    std::vector<const Ability*> database;
    std::map<Personality, Abilities> personalityAbilities;
    std::map<int, std::array<Abilities, 2>> wolfAbilitySets;
    // Two or three abilities per animal, without the claw. AnimalType::Null has no entry, so a
    // lookup must allow for a miss.
    std::map<AnimalType, std::vector<Abilities>> preyAbilitySets;

    Catalogue() {
        for (const AbilityRow& row : ABILITY_TABLE) {
            // Stays empty for all classes but Heal and Shield, which get an explicit target list.
            // It is declared inside the loop, so each row starts afresh after the move below.
            std::optional<std::vector<int>> targets;
            if (row.abilityClass == HEAL || row.abilityClass == SHIELD) {
                targets = std::vector<int>{1, 2, 3};
            }
            // Only these classes act from where the caster stands.
            bool ranged = row.abilityClass == RANGED || row.abilityClass == LEADER ||
                          row.abilityClass == HEAL || row.abilityClass == SHIELD;
            prototypes.push_back(std::make_unique<Ability>(
                row.abilityClass, row.name, std::pair{row.minDamage, row.maxDamage}, ranged, row.trigger,
                row.qte, row.key, row.effect, std::move(targets)));
            database.push_back(prototypes.back().get());
        }
        for (const auto& row : PERSONALITY_ABILITY_TABLE)
            personalityAbilities.emplace(row.personality, row.ability);
        for (const auto& row : WOLF_ABILITY_TABLE)
            wolfAbilitySets.emplace(row.kind, std::array{row.first, row.second});
        // clang-format off
        preyAbilitySets = {
            {AnimalType::Bull,           {ThunderRay, EarthBlast}},
            {AnimalType::GrisslyBear,    {EarthBlast, FireRay}},
            {AnimalType::Rhino,          {ArrowAttack, FireRay}},
            {AnimalType::Jaguar,         {FlamingRain, FireBreath, Shield}},
            {AnimalType::PolarBear,      {FrostBreath, RockAttack, IceCrystalBlast}},
            {AnimalType::Crocodile,      {BlueFire, FlamingRain, Heal}},
            {AnimalType::Elephant,       {BlueFire, RockAttack, Shield}},
            {AnimalType::Tiger,          {ThunderBlast, VolcanoBlast, Heal}},
            {AnimalType::DoomshroudWolf, {FireBreath, ArrowAttack, Poison}},
            {AnimalType::ArcticWolf,     {IceCrystalBlast, FrostBreath, LeaderHowl}},
        };
        // clang-format on
    }
};

// A function-local static is built at the first call, and the language guarantees that concurrent
// first calls build it once.
const Catalogue& Get() {
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

const std::vector<const Ability*>& AbilityResource::AbilityDatabase() {
    return Get().database;
}

// Compares keys in a linear scan over the 17 prototypes. The same key gives the same pointer on
// each call, so callers may keep it, as AbilityInfoTab does with its selection.
const Ability* AbilityResource::GetAbility(Abilities key) {
    for (const Ability* ability : Get().database) {
        if (ability->AbilityKey() == key) return ability;
    }
    return nullptr;
}

const std::map<Personality, Abilities>& AbilityResource::PersonalityAbilities() {
    return Get().personalityAbilities;
}

const std::map<int, std::array<Abilities, 2>>& AbilityResource::WolfAbilitySets() {
    return Get().wolfAbilitySets;
}

const std::map<AnimalType, std::vector<Abilities>>& AbilityResource::PreyAbilitySets() {
    return Get().preyAbilitySets;
}

// Kind 12 with Beta gives EarthBlast, FireBreath, Shield. The two lookups fail independently: kind
// 5 has no row, so Beta then yields just Shield, at index 0 instead of 2, and two misses yield an
// empty list. Callers must not assume three entries or a fixed place for the personality's
// ability.
std::vector<Abilities> AbilityResource::GetAbilitiesForWolf(int characterID, Personality personality) {
    const Catalogue& catalogue = Get();
    std::vector<Abilities> abilities;
    auto kind = catalogue.wolfAbilitySets.find(characterID);
    if (kind == catalogue.wolfAbilitySets.end()) {
        engine::Log::Error("Missing ability set for wolf character " + std::to_string(characterID));
    } else {
        abilities.insert(abilities.end(), kind->second.begin(), kind->second.end());
    }
    auto own = catalogue.personalityAbilities.find(personality);
    if (own == catalogue.personalityAbilities.end()) {
        engine::Log::Error("Missing ability for personality " + std::string(PersonalityName(personality)));
    } else {
        abilities.push_back(own->second);
    }
    return abilities;
}

}  // namespace Kestrune
