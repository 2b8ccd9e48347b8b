/*
 * Pins down the ability tables: the catalogue and its order, the sets that wolves get from kind
 * and personality, and the sets of the animals. The expected sizes and orders are written out, so
 * adding or moving an ability, kind or animal means changing them here as well.
 */
#include <gtest/gtest.h>

#include <set>

#include "abilities/AbilityResource.h"
#include "support/LogCapture.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {
namespace {

TEST(AbilityResourceTest, DatabaseHoldsEveryAbilityInCatalogueOrder) {
    const auto& database = AbilityResource::AbilityDatabase();
    ASSERT_EQ(database.size(), 17u);
    EXPECT_EQ(database.front()->AbilityKey(), Abilities::ClawAttack);
    EXPECT_EQ(database[1]->AbilityKey(), Abilities::Heal);
    EXPECT_EQ(database.back()->AbilityKey(), Abilities::VolcanoBlast);
    // Collecting the keys in a set shows that none repeats: 17 entries must leave 17 distinct
    // keys.
    std::set<Abilities> keys;
    for (const Ability* ability : database) {
        keys.insert(ability->AbilityKey());
        // The sprite is tied to the key's name, not to the displayed one, which can differ, as
        // "Cold Breath" does for FrostBreath below.
        EXPECT_EQ(ability->SpriteName(), AbilityName(ability->AbilityKey()));
        // Every ability's effect is the effect of its own name.
        EXPECT_EQ(ParticleEffectName(ability->EffectType()), AbilityName(ability->AbilityKey()));
    }
    EXPECT_EQ(keys.size(), 17u);

    const Ability* frost = AbilityResource::GetAbility(Abilities::FrostBreath);
    EXPECT_EQ(frost->Name(), "Cold Breath");
    // Range and attack trigger are separate properties, so neither can be worked out from the
    // other.
    EXPECT_FALSE(frost->IsRanged()) << "breath closes in despite its ranged trigger";
    EXPECT_EQ(frost->AttackTrigger(), "ranged");
    const Ability* poison = AbilityResource::GetAbility(Abilities::Poison);
    EXPECT_FALSE(poison->IsRanged());
    EXPECT_FALSE(poison->HasQTE());
    EXPECT_EQ(poison->AttackTrigger(), "attack2");
    EXPECT_TRUE(AbilityResource::GetAbility(Abilities::Heal)->IsRanged());
    EXPECT_EQ(AbilityResource::GetAbility(Abilities::Shield)->GetNumOfTargets(3), 3);
    // Asking with 3 and with 5 both gives 3, so the result does not simply follow the argument.
    EXPECT_EQ(AbilityResource::GetAbility(Abilities::Shield)->GetNumOfTargets(5), 3);
}

TEST(AbilityResourceTest, WolfAbilitiesAreTheKindsPairThenThePersonalitys) {
    // Vector equality also checks order: the kind's two abilities come first and the personality's
    // is last.
    EXPECT_EQ(AbilityResource::GetAbilitiesForWolf(0, Personality::Alpha),
              (std::vector<Abilities>{Abilities::ThunderRay, Abilities::EarthBlast, Abilities::LeaderHowl}));
    EXPECT_EQ(AbilityResource::GetAbilitiesForWolf(104, Personality::Hunter),
              (std::vector<Abilities>{Abilities::IceCrystalBlast, Abilities::BlueFire, Abilities::Poison}));
    EXPECT_EQ(AbilityResource::WolfAbilitySets().size(), 44u);
    // Every kind but the two quest enemies has a pair.
    for (int i = 0; i < CharacterDataContainer::GetNumOfCharacters(); ++i) {
        int id = CharacterDataContainer::GetCharacterDataAtIndex(i).ID();
        // Tests both directions at once: a missing pair fails, and so does a pair for 101 or 102.
        // The id is printed on failure.
        EXPECT_EQ(AbilityResource::WolfAbilitySets().contains(id), id != 101 && id != 102) << id;
    }

    test::LogCapture log;
    // A kind without a pair gets Heal alone, with no ability added for the personality, and the
    // gap is logged.
    EXPECT_EQ(AbilityResource::GetAbilitiesForWolf(101, Personality::Omega),
              (std::vector<Abilities>{Abilities::Heal}));
    EXPECT_TRUE(log.Has("Missing ability set for wolf character 101"));
}

TEST(AbilityResourceTest, AnimalsBringTwoOrThreeAbilities) {
    const auto& prey = AbilityResource::PreyAbilitySets();
    EXPECT_EQ(prey.size(), 10u);
    // Null stands for no animal and must not have a set of its own.
    EXPECT_FALSE(prey.contains(AnimalType::Null));
    EXPECT_EQ(
        prey.at(AnimalType::ArcticWolf),
        (std::vector<Abilities>{Abilities::IceCrystalBlast, Abilities::FrostBreath, Abilities::LeaderHowl}));
    // The Bull covers the shorter case with two abilities, next to the three of the ArcticWolf.
    EXPECT_EQ(prey.at(AnimalType::Bull).size(), 2u);
}

}  // namespace
}  // namespace Kestrune
