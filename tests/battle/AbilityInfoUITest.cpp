/*
 * Checks the text that AbilityInfoUI gives for an ability at a level, and the personality term
 * that goes with it. Described flattens a description into one line, the term followed by its
 * parameters in their stored order, so a single string comparison covers the term, the names, the
 * values and their order.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle/AbilityInfoUI.h"
#include "engine/i18n/NamedParameter.h"

namespace Kestrune {
namespace {

std::string Described(Abilities ability, int levelIndex) {
    auto description = AbilityInfoUI::GetDescriptionForAbility(ability, levelIndex);
    if (!description) return "none";
    std::string text = description->term();
    // A description may carry no parameters; the empty list then leaves the bare term.
    for (const auto& parameter : description->paramValue().value_or(engine::i18n::NamedParameters{}))
        text += " " + parameter.name + "=" + parameter.value;
    return text;
}

// The index counts levels from zero. Where MIN and MAX appear, MIN is the index plus one and MAX
// stays 3, so index 2 gives 3 to 3.
TEST(AbilityInfoUITest, EachLevelDescribesWhatTheAbilityDoes) {
    EXPECT_EQ(Described(Abilities::ClawAttack, 0), "AttackAbilityDescription MIN=1 MAX=3");
    EXPECT_EQ(Described(Abilities::FlamingRain, 2), "AttackAbilityDescription MIN=3 MAX=3");
    // The howl counts the caster with its allies: one, one, then two of them.
    EXPECT_EQ(Described(Abilities::LeaderHowl, 0), "HowlAbilityDescription NUMWOLVES=2 MIN=1 MAX=3");
    EXPECT_EQ(Described(Abilities::LeaderHowl, 1), "HowlAbilityDescription NUMWOLVES=2 MIN=2 MAX=3");
    EXPECT_EQ(Described(Abilities::LeaderHowl, 2), "HowlAbilityDescription NUMWOLVES=3 MIN=3 MAX=3");
    EXPECT_EQ(Described(Abilities::Heal, 1), "HealAbilityDescription NUMWOLVES=2 MIN=2 MAX=3");
    EXPECT_EQ(Described(Abilities::Shield, 2), "ShieldAbilityDescription NUMWOLVES=3");
    EXPECT_EQ(Described(Abilities::Poison, 0), "PoisonAbilityDescription MIN=1 MAX=3");
    EXPECT_EQ(Described(static_cast<Abilities>(17), 0), "none");
}

TEST(AbilityInfoUITest, OnlyTheFourSpecialAbilitiesNeedAPersonality) {
    EXPECT_STREQ(AbilityInfoUI::PersonalityTerm(Abilities::LeaderHowl), "Alpha");
    EXPECT_STREQ(AbilityInfoUI::PersonalityTerm(Abilities::Heal), "Omega");
    EXPECT_STREQ(AbilityInfoUI::PersonalityTerm(Abilities::Shield), "Beta");
    EXPECT_STREQ(AbilityInfoUI::PersonalityTerm(Abilities::Poison), "Hunter");
    // An ability outside the four gets a term of its own and not a null pointer.
    EXPECT_STREQ(AbilityInfoUI::PersonalityTerm(Abilities::VolcanoBlast), "Any");
}

}  // namespace
}  // namespace Kestrune
