/*
 * Exercises the wolf roster and its save format against a preference store held in memory. Tests
 * either add wolves through a CharacterManager and read the stored arrays back, or write arrays
 * first and then construct a manager, because construction is when a save is loaded. A habitat is
 * saved as parallel arrays, one per field with one entry per wolf, plus an ability-level array
 * keyed by habitat and index. The store and the random source are shared by the whole process, so
 * the fixture resets them between tests. WolfSaveFixture writes a complete save without the
 * manager, for the round-trip test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "platform/ArrayPrefs.h"
#include "platform/InMemoryStores.h"
#include "platform/PreferenceStores.h"
#include "support/LogCapture.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"
#include "wolves/roster/WolfSaveCodec.h"

namespace Kestrune {
namespace {

using platform::ArrayPrefs;
using CM = CharacterManager;
using Codec = WolfSaveCodec;

// The per-habitat arrays that must keep equal lengths, since a wolf's index selects its entry in
// each. Names are a string array and the other nine hold integers, so loops over this list treat
// NAME_SUFFIX apart. Ability levels are left out because their key also contains the wolf's index.
const std::vector<std::string_view> FIELD_SUFFIXES = {
    Codec::CHARACTER_ID_SUFFIX, Codec::PERSONALITY_SUFFIX, Codec::NAME_SUFFIX,    Codec::HEALTH_SUFFIX,
    Codec::ATTACK_SUFFIX,       Codec::SPEED_SUFFIX,       Codec::HUNTING_SUFFIX, Codec::XP_SUFFIX,
    Codec::EVOLUTION_SUFFIX,    Codec::LIKES_SUFFIX,
};

class CharacterManagerTest : public ::testing::Test {
protected:
    // Managers load whatever the store holds, so wolves left by an earlier test would appear in
    // the next one without this reset. The fixed seed makes the rolls for attributes repeatable.
    void SetUp() override {
        platform::Prefs::ResetInMemory();
        engine::Random::Shared().Seed(5);
    }
    // The random source outlives the test, so scripted rolls that were not used up would otherwise
    // be handed to the next test.
    void TearDown() override { engine::Random::Shared().Script({}); }

    static platform::PlainStore& Plain() { return platform::Prefs::Plain(); }
    // Reads the store directly rather than asking a manager, so an expectation on the result
    // proves that the value was saved and not merely changed in memory.
    static std::vector<int> Ints(int h, std::string_view suffix) {
        return ArrayPrefs::GetIntArray(Codec::FieldKey(h, suffix));
    }

    // Adds a wolf with fixed personality so no random roll is spent on it.
    static std::shared_ptr<CharacterEntity> Add(CM& manager, int h, int kind, std::string name,
                                                Personality personality = Personality::Beta, int level = 1) {
        // The 0 is the same third argument that NewWolfOutsideTheGameRangesIsRefused sets to 4 to
        // get a refusal. The new wolf goes to the end of the habitat's list, so its index equals
        // the number of wolves that were there before.
        return manager.AddNewCharacter(h, CharacterDataContainer::GetCharacterData(kind), 0, name,
                                       personality, level);
    }
};

TEST_F(CharacterManagerTest, KeysAreBuiltAsSaved) {
    // The space between the two numbers keeps keys apart: without it, habitat 12 index 3 and
    // habitat 1 index 23 would both give 123. These literals pin the saved format, since a changed
    // key would leave existing saves unread.
    EXPECT_EQ(Codec::AbilityLevelsKey(12, 3), "WolfData_12 3_AbilityLevels");
    EXPECT_EQ(Codec::FieldKey(7, Codec::CHARACTER_ID_SUFFIX), "WolfData_7_CharacterID");
    EXPECT_EQ(Codec::FieldKey(0, Codec::LIKES_SUFFIX), "WolfData_0_Likes");
}

TEST_F(CharacterManagerTest, FreshInstallHoldsNoWolves) {
    CM manager;
    EXPECT_EQ(manager.GetNumberOfCharacters(), 0);
    EXPECT_EQ(manager.GetFirstChar(), nullptr);
    EXPECT_EQ(manager.GetFirstCub(), nullptr);
    // -1 stands for "no kind" because 0 is a valid kind. A habitat without wolves answers with
    // this, an empty list or null, so callers need no check beforehand.
    EXPECT_EQ(manager.GetCharacterTypeInHabitat(0), -1);
    EXPECT_TRUE(manager.GetCharactersInHabitat(0).empty());
    EXPECT_TRUE(manager.HabitatNotFull(0));
}

// The id array alone decides how many wolves a habitat has. The other arrays may be absent, and
// their fields then take the defaults checked below.
TEST_F(CharacterManagerTest, IdArrayAloneLoadsDefaultWolves) {
    std::vector<int> ids{12, 12};
    ASSERT_TRUE(ArrayPrefs::SetIntArray(Codec::FieldKey(7, Codec::CHARACTER_ID_SUFFIX), ids));
    CM manager;
    const auto& wolves = manager.GetCharactersInHabitat(7);
    ASSERT_EQ(wolves.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const CharacterEntity& wolf = *wolves[static_cast<std::size_t>(i)];
        EXPECT_EQ(*wolf.ID(), CharEntityID(7, i));
        EXPECT_EQ(wolf.CharID(), 12);
        // A missing personality becomes Omega, a fixed default, rather than a random roll. Loading
        // the same incomplete save twice therefore gives the same personality.
        EXPECT_EQ(wolf.Personality(), Personality::Omega);
        EXPECT_EQ(wolf.Attributes(), Attributes(10, 10, 10, 10));
        EXPECT_EQ(wolf.xp(), 0);
        EXPECT_EQ(wolf.Level(), 1);
        EXPECT_EQ(wolf.evolution(), 0);
        EXPECT_EQ(wolf.likes(), 0);
        EXPECT_FALSE(wolf.name().empty());
        // Without a saved ability array, the wolf gets the levels of a new level 1 wolf: the first
        // ability at 1 and the other three at 0.
        EXPECT_EQ(wolf.GetAbilityLevels(), (std::vector<int>{1, 0, 0, 0}));
        EXPECT_EQ(wolf.AbilitySet().abilities(),
                  (std::vector<Abilities>{Abilities::ClawAttack, Abilities::EarthBlast, Abilities::FireBreath,
                                          Abilities::Heal}));
    }
    EXPECT_EQ(manager.GetCharacterTypeInHabitat(7), 12);
}

TEST_F(CharacterManagerTest, BadSavedValuesLoadSafelyAndAreLogged) {
    test::LogCapture log;
    // Three ids make three wolves, whatever the lengths of the other arrays. Kind 999 does not
    // exist and is loaded as kind 0, so the wolf keeps its place and the indices after it do not
    // shift.
    ArrayPrefs::SetIntArray(Codec::FieldKey(3, Codec::CHARACTER_ID_SUFFIX), std::vector<int>{999, 2, 2});
    // Wolf 0 has an unknown value and wolf 2 has no entry. Both end as Omega, but the first is
    // logged as an unknown personality and the second as a length mismatch.
    ArrayPrefs::SetIntArray(Codec::FieldKey(3, Codec::PERSONALITY_SUFFIX),
                            std::vector<int>{9, 0});  // one short
    // Evolution 7 is brought down to 3, the top stage, and experience -5 in the next array is
    // brought up to 0.
    ArrayPrefs::SetIntArray(Codec::FieldKey(3, Codec::EVOLUTION_SUFFIX), std::vector<int>{0, 7, 1});
    ArrayPrefs::SetIntArray(Codec::FieldKey(3, Codec::XP_SUFFIX), std::vector<int>{-5, 0, 300});
    // Too short and out of range at once: 9 is held to the top ability level 3 and the two missing
    // entries become 0, which gives 2, 3, 0, 0.
    ArrayPrefs::SetIntArray(Codec::AbilityLevelsKey(3, 2), std::vector<int>{2, 9});
    CM manager;
    const auto& wolves = manager.GetCharactersInHabitat(3);
    ASSERT_EQ(wolves.size(), 3u);
    EXPECT_EQ(wolves[0]->CharID(), 0);
    EXPECT_EQ(wolves[0]->Personality(), Personality::Omega);
    EXPECT_EQ(wolves[0]->xp(), 0);
    EXPECT_EQ(wolves[1]->Personality(), Personality::Alpha);
    EXPECT_EQ(wolves[1]->evolution(), 3);
    EXPECT_EQ(wolves[2]->Personality(), Personality::Omega);
    EXPECT_EQ(wolves[2]->GetAbilityLevels(), (std::vector<int>{2, 3, 0, 0}));
    EXPECT_TRUE(log.HasSubstring("unknown kind 999"));
    EXPECT_TRUE(log.HasSubstring("unknown personality 9"));
    EXPECT_TRUE(log.HasSubstring("WolfData_3_Personality holds 2 entries for 3 wolves"));

    // The next save writes the repaired records.
    manager.SaveHabitatCharacters(3, wolves);
    // Repairs happen in memory while loading and reach the store with this save. Kind 999 is now
    // stored as 0, and the personality array has grown from two entries to three, with Omega
    // written as 3.
    EXPECT_EQ(Ints(3, Codec::CHARACTER_ID_SUFFIX), (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(Ints(3, Codec::PERSONALITY_SUFFIX), (std::vector<int>{3, 0, 3}));
}

TEST_F(CharacterManagerTest, NewHunterAtLevelFiveStartsAtTheLevelsExperience) {
    CM manager;
    auto wolf = Add(manager, 2, 15, "Rook", Personality::Hunter, 5);
    ASSERT_NE(wolf, nullptr);
    // A level begins at 25 * level * (level - 1) experience, so level 5 gives 25 * 5 * 4 = 500. A
    // wolf created with 0 experience would read as level 1, as the default wolves do.
    EXPECT_EQ(wolf->xp(), 500);
    EXPECT_EQ(wolf->Level(), 5);
    EXPECT_EQ(wolf->hunting(), 50);
    EXPECT_GE(wolf->health(), 50);
    EXPECT_LE(wolf->health(), 100);
    EXPECT_EQ(wolf->GetAbilityLevels(), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(*wolf->ID(), CharEntityID(2, 0));

    // Saved at once, and a new store reads it back.
    EXPECT_EQ(Ints(2, Codec::XP_SUFFIX), (std::vector<int>{500}));
    EXPECT_EQ(ArrayPrefs::GetIntArray(Codec::AbilityLevelsKey(2, 0)), (std::vector<int>{1, 1, 1, 0}));
    EXPECT_EQ(ArrayPrefs::GetStringArray(Codec::FieldKey(2, Codec::NAME_SUFFIX)),
              (std::vector<std::string>{"Rook"}));
    // The cast relies on SetUp having put the in-memory store in place, as flushCount exists on
    // that type alone. At least one flush shows that the new wolf was pushed out and not just set.
    EXPECT_GE(static_cast<platform::InMemoryPlainStore&>(Plain()).flushCount, 1);
    // A second manager shares no wolves with the first, so what it returns can only have come
    // through the store.
    CM reloaded;
    auto again = reloaded.GetCharacter(CharEntityID(2, 0));
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Attributes(), wolf->Attributes());
    EXPECT_EQ(again->Personality(), Personality::Hunter);
}

TEST_F(CharacterManagerTest, NewWolfOutsideTheGameRangesIsRefused) {
    test::LogCapture log;
    CM manager;
    CharacterData& kind = CharacterDataContainer::GetCharacterData(0);
    // Habitats run from 0 to 59 and levels from 1 to 30, so these calls sit just outside each end.
    // Refusal is a null result, which callers have to check before using the wolf.
    EXPECT_EQ(manager.AddNewCharacter(60, kind, 0, "A", Personality::Beta, 1), nullptr);
    EXPECT_EQ(manager.AddNewCharacter(-1, kind, 0, "A", Personality::Beta, 1), nullptr);
    EXPECT_EQ(manager.AddNewCharacter(0, kind, 4, "A", Personality::Beta, 1), nullptr);
    EXPECT_EQ(manager.AddNewCharacter(0, kind, 0, "A", Personality::Beta, 0), nullptr);
    EXPECT_EQ(manager.AddNewCharacter(0, kind, 0, "A", Personality::Beta, 31), nullptr);
    EXPECT_EQ(manager.GetNumberOfCharacters(), 0);
    // A refused wolf must leave no trace in the store either: an id array written for habitat 0
    // would load as a wolf on the next start.
    EXPECT_FALSE(Plain().HasKey(Codec::FieldKey(0, Codec::CHARACTER_ID_SUFFIX)));
    EXPECT_TRUE(log.Has("No habitat 60 to add a wolf to"));
}

TEST_F(CharacterManagerTest, PersonalityThresholdsInSinglePrecision) {
    struct Case {
        float roll;
        bool vip;
        Personality expected;
    };
    // The VIP bands add up as 0.4 for Alpha and a further 0.3 for Omega. Comparing with a literal
    // 0.7f instead of the sum would move a roll of exactly this value from Omega to Hunter.
    const float vipOmegaLimit = 0.4f + 0.3f;  // one float step above 0.7f
    ASSERT_GT(vipOmegaLimit, 0.7f);
    // Upper limits belong to their band, so the limit itself and the next float above it fall on
    // different sides. Normal odds end Alpha at 0.05, Omega at 0.1 and Hunter at 0.15, with Beta
    // taking the rest.
    const Case cases[] = {
        {0.0f, false, Personality::Alpha},
        {0.05f, false, Personality::Alpha},
        {std::nextafter(0.05f, 1.0f), false, Personality::Omega},
        {0.1f, false, Personality::Omega},
        {0.15f, false, Personality::Hunter},
        {std::nextafter(0.15f, 1.0f), false, Personality::Beta},
        {1.0f, false, Personality::Beta},
        {0.4f, true, Personality::Alpha},
        {vipOmegaLimit, true, Personality::Omega},
        {std::nextafter(vipOmegaLimit, 1.0f), true, Personality::Hunter},
        {0.8f, true, Personality::Hunter},
        {0.81f, true, Personality::Beta},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CM::PersonalityForRoll(c.roll, c.vip), c.expected) << c.roll << (c.vip ? " vip" : "");
    }

    // The game's roll comes from the shared source, with the normal odds while nobody is VIP.
    engine::Random::Shared().Script({0.05f, 0.1f, 0.15f, 0.16f, 0.7f});
    std::vector<Personality> rolled;
    for (int i = 0; i < 5; ++i) rolled.push_back(CM::GetRandomPersonality());
    EXPECT_EQ(rolled, (std::vector<Personality>{Personality::Alpha, Personality::Omega, Personality::Hunter,
                                                Personality::Beta, Personality::Beta}));
    // A personality that is already set is returned as it is; a roll is needed only when there is
    // none.
    EXPECT_EQ(CM::GetRandomPersonalityIfNull(Personality::Hunter), Personality::Hunter);
}

TEST_F(CharacterManagerTest, RemovalRenumbersAndRewritesTheMovedWolf) {
    CM manager;
    Add(manager, 4, 3, "A");
    auto middle = Add(manager, 4, 3, "B");
    // Level 12 gives C ability levels that differ from B's. Equal arrays would hide a removal that
    // shifted the wolf in memory but left B's array under index 1.
    auto last = Add(manager, 4, 3, "C", Personality::Beta, 12);
    std::shared_ptr<CharEntityID> lastId = last->ID();
    ASSERT_EQ(last->GetAbilityLevels(), (std::vector<int>{2, 2, 1, 1}));
    ASSERT_EQ(ArrayPrefs::GetIntArray(Codec::AbilityLevelsKey(4, 1)), (std::vector<int>{1, 0, 0, 0}));

    // The id passed here belongs to the wolf being removed and ends with index -1, so the removal
    // must work from the index it had at the time of the call.
    manager.RemoveCharacterInHabitat(*middle->ID());

    // The id object is changed in place from index 2 to 1. Replacing it with a new object would
    // leave holders of the old pointer addressing a place that no longer exists.
    EXPECT_EQ(*lastId, CharEntityID(4, 1)) << "held ids see the renumbering";
    // Index -1 marks a wolf that has left the roster, while the habitat number stays readable.
    EXPECT_EQ(middle->ID()->index, -1);
    EXPECT_EQ(middle->ID()->habitatID, 4);
    EXPECT_EQ(manager.GetCharacter(CharEntityID(4, 1)), last);
    EXPECT_EQ(manager.GetCharacter(CharEntityID(4, 2)), nullptr);
    EXPECT_EQ(ArrayPrefs::GetIntArray(Codec::AbilityLevelsKey(4, 1)), (std::vector<int>{2, 2, 1, 1}));
    for (std::string_view suffix : FIELD_SUFFIXES) {
        if (suffix == Codec::NAME_SUFFIX) {
            EXPECT_EQ(ArrayPrefs::GetStringArray(Codec::FieldKey(4, suffix)),
                      (std::vector<std::string>{"A", "C"}));
        } else {
            EXPECT_EQ(Ints(4, suffix).size(), 2u) << suffix;
        }
    }
    CM reloaded;
    ASSERT_EQ(reloaded.GetCharactersInHabitat(4).size(), 2u);
    EXPECT_EQ(reloaded.GetCharacter(CharEntityID(4, 1))->GetAbilityLevels(), (std::vector<int>{2, 2, 1, 1}));
}

TEST_F(CharacterManagerTest, LateSaveOfARemovedWolfChangesNothing) {
    CM manager;
    auto sold = Add(manager, 4, 3, "Sold");
    auto kept = Add(manager, 4, 3, "Kept");
    // Kept moves from index 1 to 0, the place Sold had. A later save of Sold that still used index
    // 0 would overwrite Kept's record, which is what the following calls try to provoke.
    manager.RemoveCharacterInHabitat(*sold->ID());
    sold->SetLikes(5);
    manager.SaveCharacter(sold);
    manager.OnCharacterLevelUp(sold, 2);
    EXPECT_EQ(manager.GetCharacter(CharEntityID(4, 0)), kept);
    EXPECT_EQ(ArrayPrefs::GetStringArray(Codec::FieldKey(4, Codec::NAME_SUFFIX)),
              (std::vector<std::string>{"Kept"}));
    EXPECT_EQ(Ints(4, Codec::LIKES_SUFFIX), (std::vector<int>{0}));
}

TEST_F(CharacterManagerTest, RemovingTheLastWolfDeletesTheHabitatAndFlushes) {
    CM manager;
    auto wolf = Add(manager, 4, 3, "Solo");
    auto& store = static_cast<platform::InMemoryPlainStore&>(Plain());
    // Taken after the add, which flushes too, so the comparison below counts only flushes made by
    // the removal.
    const int flushesBefore = store.flushCount;

    manager.RemoveCharacterInHabitat(CharEntityID(4, 0));

    EXPECT_EQ(manager.GetCharacterTypeInHabitat(4), -1);
    EXPECT_TRUE(manager.GetCharactersInHabitat(4).empty());
    // Keys are deleted rather than left as empty arrays, and the wolf's own ability key goes with
    // them.
    for (std::string_view suffix : FIELD_SUFFIXES)
        EXPECT_FALSE(store.HasKey(Codec::FieldKey(4, suffix))) << suffix;
    EXPECT_FALSE(store.HasKey(Codec::AbilityLevelsKey(4, 0)));
    EXPECT_GT(store.flushCount, flushesBefore);

    // Unknown ids change nothing.
    manager.RemoveCharacterInHabitat(CharEntityID(4, 0));
    manager.RemoveCharacterInHabitat(CharEntityID(9, 2));
    EXPECT_EQ(manager.GetNumberOfCharacters(), 0);
}

// The order of GetAllCharacters follows list slots, not habitat numbers. Removing the last wolf of
// habitat 5 frees the second slot, habitat 20 takes it, and habitat 30 finds no free slot and goes
// to the end.
TEST_F(CharacterManagerTest, HabitatListCreatedLaterTakesTheDroppedListsPlace) {
    CM manager;
    Add(manager, 0, 0, "Home");
    Add(manager, 5, 1, "Five");
    Add(manager, 9, 2, "Nine");
    manager.RemoveCharacterInHabitat(CharEntityID(5, 0));
    Add(manager, 20, 3, "Twenty");
    Add(manager, 30, 4, "Thirty");
    std::vector<std::string> names;
    for (const auto& wolf : manager.GetAllCharacters()) names.push_back(wolf->name());
    EXPECT_EQ(names, (std::vector<std::string>{"Home", "Twenty", "Nine", "Thirty"}));
}

TEST_F(CharacterManagerTest, RenameRulesAndTheNameLimit) {
    test::LogCapture log;
    CM manager;
    auto wolf = Add(manager, 1, 0, "Ash");
    const CharEntityID id = *wolf->ID();

    EXPECT_FALSE(manager.ChangeCharacterName(id, ""));
    EXPECT_FALSE(manager.ChangeCharacterName(id, "   "));
    // Blank means more than ASCII spaces: the two bytes C2 A0 are one no-break space in UTF-8 and
    // count as white space as well.
    EXPECT_FALSE(manager.ChangeCharacterName(id, "\t\xC2\xA0\n"));  // tab, no-break space, newline
    EXPECT_FALSE(manager.ChangeCharacterName(CharEntityID(1, 3), "Ghost"));
    EXPECT_EQ(wolf->name(), "Ash");

    // Blank names are refused, but a name with visible text is stored exactly as given, including
    // its leading space.
    EXPECT_TRUE(manager.ChangeCharacterName(id, " Luna"));
    EXPECT_EQ(wolf->name(), " Luna");
    EXPECT_EQ(ArrayPrefs::GetStringArray(Codec::FieldKey(1, Codec::NAME_SUFFIX)),
              (std::vector<std::string>{" Luna"}));

    // 255 units is the most the name array holds; a character outside the basic plane counts twice.
    std::string longest(255, 'x');
    EXPECT_TRUE(manager.ChangeCharacterName(id, longest));
    // The limit counts UTF-16 units, not bytes or characters. The wolf face takes two, so 254 + 2
    // = 256 is one over, although the text has just 255 characters.
    std::string tooLong = std::string(254, 'x') + "\xF0\x9F\x90\xBA";  // a wolf face, two units
    EXPECT_FALSE(manager.ChangeCharacterName(id, tooLong));
    EXPECT_TRUE(log.HasSubstring("Wolf name refused"));
    EXPECT_EQ(wolf->name(), longest);
    EXPECT_EQ(ArrayPrefs::GetStringArray(Codec::FieldKey(1, Codec::NAME_SUFFIX)),
              (std::vector<std::string>{longest}));
}

TEST_F(CharacterManagerTest, OverlongNewNameIsShortenedSoTheHabitatStillSaves) {
    CM manager;
    // This name has 254 + 2 + 4 = 260 units. A cut at 255 would split the wolf face's pair, so the
    // cut falls before it and leaves 254. Adding shortens a long name, whereas renaming refuses
    // it.
    std::string tooLong = std::string(254, 'y') + "\xF0\x9F\x90\xBA" + "tail";
    auto wolf = Add(manager, 6, 0, tooLong);
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->name(), std::string(254, 'y'));
    EXPECT_EQ(ArrayPrefs::GetStringArray(Codec::FieldKey(6, Codec::NAME_SUFFIX)),
              (std::vector<std::string>{std::string(254, 'y')}));
}

TEST_F(CharacterManagerTest, FirstCharAndFirstCub) {
    CM manager;
    // Levels 8 and 2 lie on either side of the cub boundary, so GetFirstCub has to pass over the
    // wolf that was added first.
    auto adult = Add(manager, 2, 0, "Adult", Personality::Beta, 8);
    auto cub = Add(manager, 3, 0, "Cub", Personality::Beta, 2);
    // Habitat 0 holds nothing: the first owned wolf stands in.
    EXPECT_EQ(manager.GetFirstChar(), adult);
    EXPECT_EQ(manager.GetFirstCub(), cub);

    // Added last, yet it becomes the first wolf at once, because habitat 0 is looked at before the
    // order of adding counts.
    auto home = Add(manager, 0, 0, "Home", Personality::Beta, 9);
    EXPECT_EQ(manager.GetFirstChar(), home);
    manager.RemoveCharacterInHabitat(*cub->ID());
    EXPECT_EQ(manager.GetFirstCub(), home) << "no cub left: the first wolf";
}

TEST_F(CharacterManagerTest, LevelUpIsAppliedAndSaved) {
    CM manager;
    auto wolf = Add(manager, 0, 0, "Pup", Personality::Omega, 4);
    const Attributes before = wolf->Attributes();
    // Level 6 starts at 25 * 6 * 5 = 750 and level 7 at 1050, so 800 lies within level 6.
    // Experience is set before the level-up call, which is handed the level already reached.
    wolf->SetXp(800);  // the experience bank moved it from level 4 to 6
    bool adult = false;
    auto connection = wolf->OnCharacterChangeToAdult.Subscribe([&] { adult = true; });
    // One call covers the jump from 4 to 6: it applies a single growth step, announces adulthood
    // and saves the habitat.
    manager.OnCharacterLevelUp(wolf, 6);
    EXPECT_TRUE(adult);
    EXPECT_GT(wolf->health(), before.Health);
    EXPECT_LE(wolf->health(), before.Health + 20) << "one growth step only";
    EXPECT_EQ(Ints(0, Codec::XP_SUFFIX), (std::vector<int>{800}));
    EXPECT_EQ(Ints(0, Codec::HEALTH_SUFFIX), (std::vector<int>{wolf->health()}));
    // A wolf created at level 5 has 1, 1, 1, 0. This one reached 6 without a call for 5, so its
    // third ability is still at 0.
    EXPECT_EQ(wolf->GetAbilityLevels(), (std::vector<int>{1, 1, 0, 0})) << "level 5's reward is not applied";
}

TEST_F(CharacterManagerTest, SavedTopAttributesStayAtTheTopThroughLevelUps) {
    // Only ids and the four attributes are stored. The rest comes from the load defaults, so the
    // wolf starts at level 1 and the loop below takes it through 2, 3 and 4.
    ArrayPrefs::SetIntArray(Codec::FieldKey(0, Codec::CHARACTER_ID_SUFFIX), std::vector<int>{0});
    for (std::string_view suffix :
         {Codec::HEALTH_SUFFIX, Codec::ATTACK_SUFFIX, Codec::SPEED_SUFFIX, Codec::HUNTING_SUFFIX})
        ArrayPrefs::SetIntArray(Codec::FieldKey(0, suffix), std::vector<int>{INT_MAX});
    CM manager;
    auto wolf = manager.GetCharactersInHabitat(0).at(0);
    for (int level = 2; level <= 4; ++level) manager.OnCharacterLevelUp(wolf, level);
    // Growth added to INT_MAX would overflow, which is undefined for signed integers, so the sum
    // must stop at the top.
    EXPECT_EQ(wolf->Attributes(), Attributes(INT_MAX, INT_MAX, INT_MAX, INT_MAX));
    EXPECT_EQ(Ints(0, Codec::HEALTH_SUFFIX), (std::vector<int>{INT_MAX}));

    // Starts 3 below the top, so a growth step of more than 3 has to be cut short. Attack starts
    // at 0 to show that the other attributes still grow in the same call.
    Attributes almost(INT_MAX - 3, 0, 0, 0);
    almost.LevelUpAttributes();
    EXPECT_EQ(almost.Health, INT_MAX);
    EXPECT_GT(almost.Attack, 0);
}

TEST_F(CharacterManagerTest, HabitatBeyondItsPlacesLoadsThemFastAndKeepsTheRestSaved) {
    constexpr int stored = 100000;
    std::vector<int> ids(stored, 2);
    std::vector<int> health(stored);
    // Health is 100 plus the index, so a value tells which stored record it came from: 103 is
    // record 3.
    for (int i = 0; i < stored; ++i) health[static_cast<std::size_t>(i)] = 100 + i;
    ArrayPrefs::SetIntArray(Codec::FieldKey(5, Codec::CHARACTER_ID_SUFFIX), ids);
    ArrayPrefs::SetIntArray(Codec::FieldKey(5, Codec::HEALTH_SUFFIX), health);
    test::LogCapture log;
    // The clock starts after the arrays are written, so the one-second limit covers the manager's
    // load alone. That load still has to cope with arrays of 100000 entries to obtain four wolves.
    const auto start = std::chrono::steady_clock::now();
    CM manager;
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    // This reference follows the manager's list. The removal loop further down depends on that,
    // since it ends when the list seen through it is empty.
    const auto& wolves = manager.GetCharactersInHabitat(5);
    ASSERT_EQ(wolves.size(), static_cast<std::size_t>(CM::MAX_WOLVES_PER_HABITAT));
    EXPECT_EQ(wolves[3]->health(), 103);
    EXPECT_FALSE(manager.HabitatNotFull(5));
    EXPECT_TRUE(
        log.HasSubstring("Habitat 5 holds 100000 wolves but has 4 places; loading the first 4, "
                         "the other 99996 stay in the save unloaded"));

    // A change to a loaded wolf rewrites the habitat with every stored record still in it.
    wolves[0]->SetXp(40);
    manager.SaveCharacter(wolves[0]);
    EXPECT_EQ(Ints(5, Codec::CHARACTER_ID_SUFFIX).size(), static_cast<std::size_t>(stored));
    // The complete column must match, not just its first four entries: saving joins the loaded
    // wolves with the 99996 stored records behind them. Writing the loaded wolves alone would
    // erase the others.
    EXPECT_EQ(Ints(5, Codec::HEALTH_SUFFIX), health);
    EXPECT_EQ(Ints(5, Codec::XP_SUFFIX).at(0), 40);
    // The names had no array before this save. It is written at full length so that it stays in
    // step with the ids.
    EXPECT_EQ(ArrayPrefs::GetStringArray(Codec::FieldKey(5, Codec::NAME_SUFFIX)).size(),
              static_cast<std::size_t>(stored));

    // Selling every loaded wolf still leaves the unloaded ones saved; the next start loads the next four.
    while (!wolves.empty()) manager.RemoveCharacterInHabitat(*wolves.front()->ID());
    EXPECT_EQ(Ints(5, Codec::CHARACTER_ID_SUFFIX).size(), static_cast<std::size_t>(stored - 4));
    CM reloaded;
    ASSERT_EQ(reloaded.GetCharactersInHabitat(5).size(), 4u);
    // With four records gone, old record 4 has moved to the front, and its health is 100 + 4 =
    // 104.
    EXPECT_EQ(reloaded.GetCharactersInHabitat(5)[0]->health(), 104);
}

TEST_F(CharacterManagerTest, ClearCachedDataEmptiesOnlyMemory) {
    CM manager;
    Add(manager, 0, 0, "Keep");
    manager.ClearCachedCharacterData();
    EXPECT_EQ(manager.GetNumberOfCharacters(), 0);
    EXPECT_TRUE(Plain().HasKey(Codec::FieldKey(0, Codec::CHARACTER_ID_SUFFIX)));
    Add(manager, 0, 1, "Next");
    // One wolf and not two: after clearing, adding starts a new list and does not read "Keep" back
    // from the store.
    EXPECT_EQ(manager.GetCharactersInHabitat(0).size(), 1u);
}

// A save written straight through the array layer, as a device would hold it.
class WolfSaveFixture {
public:
    // One wolf as a row, which is easier to write by hand than the stored layout. Write turns the
    // rows into one array per field.
    struct Wolf {
        int kind, personality;
        std::string name;
        int health, attack, speed, hunting, xp, evolution, likes;
        std::vector<int> abilityLevels;
    };

    void Habitat(int h, std::vector<Wolf> wolves) { habitats_[h] = std::move(wolves); }

    void Write() const {
        for (const auto& [h, wolves] : habitats_) {
            // Picks one integer field from each wolf through a pointer to member, in list order.
            // Every column has to use that same order, or fields of different wolves would be
            // mixed.
            auto column = [&](auto member) {
                std::vector<int> values;
                for (const Wolf& w : wolves) values.push_back(w.*member);
                return values;
            };
            ArrayPrefs::SetIntArray(Codec::FieldKey(h, Codec::CHARACTER_ID_SUFFIX), column(&Wolf::kind));
            ArrayPrefs::SetIntArray(Codec::FieldKey(h, Codec::PERSONALITY_SUFFIX),
                                    column(&Wolf::personality));
            std::vector<std::string> names;
            for (const Wolf& w : wolves) names.push_back(w.name);
            ArrayPrefs::SetStringArray(Codec::FieldKey(h, Codec::NAME_SUFFIX), names);
            ArrayPrefs::SetIntArray(Codec::FieldKey(h, Codec::HEALTH_SUFFIX), column(&Wolf::health));
            ArrayPrefs::SetIntArray(Codec::FieldKey(h, Codec::ATTACK_SUFFIX), column(&Wolf::attack));
            ArrayPrefs::SetIntArray(Codec::FieldKey(h, Codec::SPEED_SUFFIX), column(&Wolf::speed));
            ArrayPrefs::SetIntArray(Codec::FieldKey(h, Codec::HUNTING_SUFFIX), column(&Wolf::hunting));
            ArrayPrefs::SetIntArray(Codec::FieldKey(h, Codec::XP_SUFFIX), column(&Wolf::xp));
            ArrayPrefs::SetIntArray(Codec::FieldKey(h, Codec::EVOLUTION_SUFFIX), column(&Wolf::evolution));
            ArrayPrefs::SetIntArray(Codec::FieldKey(h, Codec::LIKES_SUFFIX), column(&Wolf::likes));
            for (std::size_t i = 0; i < wolves.size(); ++i) {
                ArrayPrefs::SetIntArray(Codec::AbilityLevelsKey(h, static_cast<int>(i)),
                                        wolves[i].abilityLevels);
            }
        }
    }

    // Every key the save holds, with its stored text.
    std::map<std::string, std::string> Snapshot() const {
        // Covers the keys of the habitats and wolves given to the fixture. Comparing stored text
        // instead of decoded values also catches a change in encoding that would still decode to
        // the same numbers.
        std::map<std::string, std::string> keys;
        for (const auto& [h, wolves] : habitats_) {
            for (std::string_view suffix : FIELD_SUFFIXES) {
                std::string key = Codec::FieldKey(h, suffix);
                keys[key] = platform::Prefs::Plain().GetString(key);
            }
            for (std::size_t i = 0; i < wolves.size(); ++i) {
                std::string key = Codec::AbilityLevelsKey(h, static_cast<int>(i));
                keys[key] = platform::Prefs::Plain().GetString(key);
            }
        }
        return keys;
    }

private:
    std::map<int, std::vector<Wolf>> habitats_;
};

TEST_F(CharacterManagerTest, SaveFromTheArrayLayerRoundTripsUnchanged) {
    WolfSaveFixture fixture;
    // Experience 1800 is 25 * 9 * 8, exactly the start of level 9. Values in this save lie within
    // the accepted ranges, so loading has nothing to repair.
    fixture.Habitat(0, {{0, 1, "Midnight", 120, 64, 41, 77, 1800, 0, 3, {1, 1, 1, 1}}});
    fixture.Habitat(3, {{22, 0, "Åsa 🐺", 300, 150, 90, 180, 9500, 2, 0, {3, 3, 2, 2}},
                        {22, 2, "Hunter of the Long Night", 80, 40, 25, 50, 500, 1, 12, {1, 1, 1, 0}},
                        {22, 3, "Nyx", 15, 7, 4, 9, 0, 0, 0, {1, 0, 0, 0}}});
    fixture.Habitat(59, {{104, 3, "Garm", 610, 300, 140, 260, 21750, 3, 999, {3, 3, 3, 3}},
                         {104, 1, std::string(255, 'g'), 10, 10, 10, 10, 50, 0, 1, {2, 1, 0, 0}}});
    fixture.Write();
    // Taken before the manager exists, so a change made while loading would show up as well as one
    // made while saving.
    const auto before = fixture.Snapshot();

    CM manager;
    ASSERT_EQ(manager.GetNumberOfCharacters(), 6);
    EXPECT_EQ(manager.GetCharacter(CharEntityID(3, 0))->name(), "Åsa 🐺");
    EXPECT_EQ(manager.GetCharacter(CharEntityID(59, 0))->Level(), 30);
    for (int h : {0, 3, 59}) manager.SaveHabitatCharacters(h, manager.GetCharactersInHabitat(h));

    EXPECT_EQ(fixture.Snapshot(), before);
}

}  // namespace
}  // namespace Kestrune
