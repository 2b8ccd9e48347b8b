/*
 * Checks how treasures are laid out on spawn points, found, paid for and saved between sessions.
 * The fixture registers small treasure prefabs and a hub that adds up the credits, and Start
 * builds a spawner over a row of points. Tests call OnTriggerEnter by hand instead of walking a
 * wolf into a treasure, then compare the active list, the hub's totals, the progress messages and
 * the two saved point lists. Preferences stand in for an earlier session, so the story flag and
 * any saved set are written before Start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/particles/ParticleEffectLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "game/ScenePart.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/RoomView.h"
#include "support/EngineFixture.h"
#include "wolves/currencies/IOversightHub.h"
#include "world/Collectable.h"
#include "world/MainViewCollectableSpawner.h"

namespace {

using Kestrune::Collectable;
using Kestrune::CollectableType;
using Kestrune::MainViewCollectableSpawner;
using Spawner = MainViewCollectableSpawner;

// The game model as far as treasures go: what the world pick-ups credited.
class PayingHub final : public engine::Component, public Kestrune::IOversightHub {
public:
    // The banks and the character are null because the tests look at credits solely through
    // AddResourcesToBankFromWorld.
    Kestrune::PlayerXpBank* GetPlayerXpBank() override { return nullptr; }
    Kestrune::XPandLevelBank* GetXpAndLevelBank() override { return nullptr; }
    std::shared_ptr<Kestrune::CharacterEntity> GetSelectedCharacter() override { return nullptr; }
    void SetCurrentWolfTransform(engine::GameObject*) override {}
    void ShowGemIAP(int) override {}
    engine::Event<engine::Transform&>& CurrentWolfChanged() override { return changed_; }
    void AddResourcesToBankFromWorld(int gold, int gems, int xp, int meat,
                                     const engine::Vector3& at) override {
        // Amounts add up over the whole test, so a treasure paid twice shows as a larger total.
        // Experience and meat share one sum, since the tests just expect it to stay zero. The
        // position is that of the latest credit.
        this->gold += gold;
        this->gems += gems;
        other += xp + meat;
        where = at;
    }

    int gold = 0, gems = 0, other = 0;
    engine::Vector3 where{0};

private:
    engine::Event<engine::Transform&> changed_;
};

class MainViewCollectableSpawnerTest : public test::EngineFixture {
protected:
    MainViewCollectableSpawnerTest() {
        // Starts from empty preferences, so a set or story flag saved by one test cannot reach the
        // next.
        platform::Prefs::ResetInMemory();
        engine::ParticleEffectLibrary::Register({.name = "Sparkle"});
        // The pair type is deduced from the first entry, which lets the others be plain braces.
        // Each factory keeps a copy of the name pointer, which stays valid because it points to a
        // string literal.
        for (auto [name, type] : {std::pair{"Gold", CollectableType::HORSESHOE},
                                  {"Gem", CollectableType::GEM},
                                  {"Meat", CollectableType::MEAT}})
            engine::Prefabs::Register(name, [name, type](engine::GameObject* parent) {
                engine::GameObject* root = engine::CreateObject(name, parent);
                root->AddComponent<engine::BoxCollider>()->SetTrigger(true);
                engine::CreateObject("Model", root);
                auto* treasure = root->AddComponent<Collectable>();
                treasure->collectableType = type;
                treasure->collectParticlePrefab = "Sparkle";
                return root;
            });
        Build([&] {
            hub = ::test::AddService<PayingHub, Kestrune::IOversightHub>(Create("Hub"));
            wolf = Create("Wolf");
            // The tag is part of what makes a body count as the player's wolf; an untagged
            // collider finds nothing.
            wolf->SetTag("Player");
            wolfBox = wolf->AddComponent<engine::BoxCollider>();
        });
    }

    void CompleteStory() { platform::ArrayPrefs::SetBool(Spawner::STORY_COMPLETE_KEY, true); }

    // A spawner with `points` spawn points 0, 10, 20, ... along x from it, as a scene build makes it;
    // it moves itself to the origin, and its points with it.
    Spawner* Start(int points, int perGroup, std::vector<std::string> templates = {"Gold", "Gem"}) {
        Build([&] {
            engine::GameObject* root = Create("Treasures");
            // Off the origin on purpose, so that the move to the origin can be seen. Points are
            // placed locally and go along: point 3 starts at (35, 5, 5) and ends at (30, 0, 0),
            // which gives the simple rule x = 10 * index.
            root->transform.SetPosition({5, 5, 5});
            for (int i = 0; i < points; ++i)
                Create("Point" + std::to_string(i), root)->transform.SetLocalPosition({10.f * i, 0, 0});
            spawner = root->AddComponent<Spawner>();
            spawner->collectablesPerGroup = perGroup;
            spawner->collectablePrefabs = std::move(templates);
            spawner->oversightModel = hub;
            // Inside the callback `found` is the count passed in, not the member connection of the
            // same name. The term arrives as a view, so it is copied into a string that outlives
            // the call.
            found = spawner->CollectableFound.Subscribe([this](int found, int total, std::string_view term) {
                messages.push_back({found, total, std::string(term)});
            });
        });
        RunFrames(1);
        return spawner;
    }

    // Returns a copy of the list, in the spawner's order. Callers can hold on to it while finds
    // take treasures off the live list or replace the whole set.
    std::vector<Collectable*> Active() const {
        std::vector<Collectable*> out;
        for (const auto& ref : spawner->activeCollectables) out.push_back(ref.Get());
        return out;
    }
    static std::vector<int> PointsOf(const std::vector<Collectable*>& treasures) {
        std::vector<int> out;
        for (const Collectable* t : treasures) out.push_back(t->spawnPointIndex);
        return out;
    }
    static std::vector<int> Saved(std::string_view key) { return platform::ArrayPrefs::GetIntArray(key); }
    std::size_t Sparkles() const { return engine.FindObjectsOfType<engine::ParticleSystem>().size(); }
    void FindAll() {
        // The loop runs over the copy from Active, so the last find may lay out a new set without
        // disturbing it, and the new treasures are not found in the same pass.
        for (Collectable* treasure : Active()) treasure->OnTriggerEnter(*wolfBox);
    }

    struct Message {
        int found, total;
        std::string term;
        bool operator==(const Message&) const = default;
    };

    PayingHub* hub = nullptr;
    engine::GameObject* wolf = nullptr;
    engine::BoxCollider* wolfBox = nullptr;
    Spawner* spawner = nullptr;
    std::vector<Message> messages;
    engine::Connection found;
};

TEST_F(MainViewCollectableSpawnerTest, TheFirstVisitAfterTheStoryLaysOutASetOnDistinctPointsAndSavesIt) {
    CompleteStory();
    Start(10, 5);
    EXPECT_EQ(spawner->OwnerTransform().Position(), engine::Vector3(0)) << "the spawner stands at the origin";
    EXPECT_EQ(spawner->cSpawnPoints, 10);
    const std::vector<Collectable*> treasures = Active();
    ASSERT_EQ(treasures.size(), 5u);
    const std::vector<int> points = PointsOf(treasures);
    // A set drops duplicates, so a size of five proves five different points.
    EXPECT_EQ(std::set<int>(points.begin(), points.end()).size(), 5u);
    for (const Collectable* t : treasures)
        EXPECT_EQ(t->OwnerTransform().Position(), engine::Vector3(10.f * t->spawnPointIndex, 0, 0));
    // A fresh set is written to both lists, in the order of the active list. The current list then
    // shrinks with each find, while the previous one keeps the whole set.
    EXPECT_EQ(Saved(Spawner::CURRENT_KEY), points);
    EXPECT_EQ(Saved(Spawner::PREVIOUS_KEY), points);
}

TEST_F(MainViewCollectableSpawnerTest, MoreTreasuresPerSetThanSpawnPointsUsesEveryPointOnce) {
    CompleteStory();
    Start(3, 5);
    // The group size itself is cut to the three points there are, so the total of a set is three
    // as well.
    EXPECT_EQ(spawner->collectablesPerGroup, 3);
    std::vector<int> points = PointsOf(Active());
    std::sort(points.begin(), points.end());
    EXPECT_EQ(points, (std::vector<int>{0, 1, 2}));
}

TEST_F(MainViewCollectableSpawnerTest, BeforeTheStoryIsCompleteNothingIsLaidOutReadOrWritten) {
    // Point 99 does not exist among ten points. That the value survives shows the saved set was
    // neither checked nor replaced.
    platform::ArrayPrefs::SetIntArray(Spawner::CURRENT_KEY, std::vector<int>{99});
    Start(10, 5);
    EXPECT_TRUE(Active().empty());
    EXPECT_TRUE(engine.FindObjectsOfType<Collectable>(true).empty());
    EXPECT_EQ(Saved(Spawner::CURRENT_KEY), (std::vector<int>{99}));
    EXPECT_FALSE(platform::Prefs::Plain().HasKey(Spawner::PREVIOUS_KEY));
}

// With at least twice as many points as treasures a new set keeps off the points of the last one.
TEST_F(MainViewCollectableSpawnerTest, TheNextSetUsesThePointsTheLastSetLeftFreeWhenThereAreEnough) {
    CompleteStory();
    Start(10, 5);
    const std::vector<int> first = PointsOf(Active());
    // Finding all five completes the set, which lays out the next one at once, without a frame in
    // between.
    FindAll();
    const std::vector<int> second = PointsOf(Active());
    ASSERT_EQ(second.size(), 5u);
    std::set<int> all(first.begin(), first.end());
    all.insert(second.begin(), second.end());
    // Two sets of five distinct points reach a union of ten only if they have none in common.
    EXPECT_EQ(all.size(), 10u) << "the two sets share no point";
    EXPECT_EQ(Saved(Spawner::PREVIOUS_KEY), second);
    EXPECT_EQ(Saved(Spawner::CURRENT_KEY), second);
}

TEST_F(MainViewCollectableSpawnerTest, WithFewerThanTwiceAsManyPointsTheNextSetMayReuseAny) {
    CompleteStory();
    // Nine is less than twice five, so the rule of keeping off the last points does not apply.
    // Five used points leave four free, so a following set of five distinct points must share at
    // least one. The loop stops at the first shared point.
    Start(9, 5);
    bool reused = false;
    for (int set = 0; set < 20 && !reused; ++set) {
        const std::vector<int> before = PointsOf(Active());
        FindAll();
        for (int point : PointsOf(Active()))
            reused = reused || std::find(before.begin(), before.end(), point) != before.end();
    }
    EXPECT_TRUE(reused);
}

TEST_F(MainViewCollectableSpawnerTest, EachFindPaysItsKindOnceAndTellsHowManyOfTheSetAreFound) {
    CompleteStory();
    Start(10, 3, {"Gem"});
    // Taken once up front: the live list gets shorter with each find, so indexes into a fresh copy
    // would name other treasures.
    std::vector<Collectable*> treasures = Active();
    const engine::Vector3 at = treasures[0]->OwnerTransform().Position();
    treasures[0]->OnTriggerEnter(*wolfBox);
    EXPECT_EQ(hub->gems, 1);
    EXPECT_EQ(hub->where, at);
    // Touched again while it pops out: the pick-up shows again, and nothing more is paid or counted.
    treasures[0]->OnTriggerEnter(*wolfBox);
    EXPECT_EQ(hub->gems, 1);
    // One effect for each touch, though the second touch paid nothing.
    EXPECT_EQ(Sparkles(), 2u);
    treasures[1]->OnTriggerEnter(*wolfBox);
    EXPECT_EQ(hub->gems, 2);
    EXPECT_EQ(hub->gold + hub->other, 0);
    const std::string term(Spawner::PROGRESS_TERM);
    // Two messages for three touches: the repeated touch of the first treasure was not reported.
    EXPECT_EQ(messages, (std::vector<Message>{{1, 3, term}, {2, 3, term}}));
    EXPECT_EQ(Saved(Spawner::CURRENT_KEY), (std::vector<int>{treasures[2]->spawnPointIndex}));
    // The last find lays out the next set before it is told.
    treasures[2]->OnTriggerEnter(*wolfBox);
    // Zero rather than three of three, because the count is already that of the new set.
    EXPECT_EQ(messages.back(), (Message{0, 3, term}));
    EXPECT_EQ(Active().size(), 3u);
    RunFor(Collectable::COLLECT_EFFECT_SECONDS + 0.05);
    EXPECT_EQ(Sparkles(), 0u) << "the pick-up effects go after 1.5 s";
}

TEST_F(MainViewCollectableSpawnerTest, OnlyThePlayersOwnWolfFindsATreasure) {
    CompleteStory();
    Start(10, 2, {"Gold"});
    Collectable* treasure = Active()[0];
    engine::BoxCollider* stranger = nullptr;
    engine::BoxCollider* remote = nullptr;
    engine::BoxCollider* ownLeg = nullptr;
    Build([&] {
        stranger = Create("Stranger")->AddComponent<engine::BoxCollider>();
        engine::GameObject* other = Create("OtherWolf");
        // Tagged like the player's wolf, but bound to a room view, which marks it as another
        // player's; the tag alone is not enough.
        other->SetTag("Player");
        other->AddComponent<platform::RoomView>()->Bind(nullptr, 7, 2);
        remote = other->AddComponent<engine::BoxCollider>();
        // The leg has no tag of its own and counts through its parent, the wolf.
        ownLeg = Create("Leg", wolf)->AddComponent<engine::BoxCollider>();
    });
    treasure->OnTriggerEnter(*stranger);
    treasure->OnTriggerEnter(*remote);
    EXPECT_EQ(hub->gold, 0);
    EXPECT_FALSE(treasure->Found());
    treasure->OnTriggerEnter(*ownLeg);
    EXPECT_EQ(hub->gold, 1);
}

TEST_F(MainViewCollectableSpawnerTest, MeatAndQuestItemsPayNothingButCount) {
    CompleteStory();
    Start(10, 2, {"Meat"});
    Active()[0]->OnTriggerEnter(*wolfBox);
    // Meat has its own amount in the credit call, summed into `other`, so this also shows that no
    // meat is credited.
    EXPECT_EQ(hub->gold + hub->gems + hub->other, 0);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(MainViewCollectableSpawnerTest, ARestartInTheMiddleOfASetPlacesTheRemainingSavedPointsInOrder) {
    CompleteStory();
    // Three treasures made up the set and two are left, so point 4 was found in the earlier
    // session. The next find is therefore reported as two of three.
    platform::ArrayPrefs::SetIntArray(Spawner::CURRENT_KEY, std::vector<int>{7, 2});
    platform::ArrayPrefs::SetIntArray(Spawner::PREVIOUS_KEY, std::vector<int>{2, 4, 7});
    Start(10, 3);
    // The saved order is kept: 7 before 2, not sorted and not drawn anew.
    EXPECT_EQ(PointsOf(Active()), (std::vector<int>{7, 2}));
    EXPECT_EQ(Saved(Spawner::PREVIOUS_KEY), (std::vector<int>{2, 4, 7}));
    Active()[0]->OnTriggerEnter(*wolfBox);
    EXPECT_EQ(messages.back(), (Message{2, 3, std::string(Spawner::PROGRESS_TERM)}));
    EXPECT_EQ(Saved(Spawner::CURRENT_KEY), (std::vector<int>{2}));
}

// The two saved lists as an earlier session would leave them, with a name that becomes part of the
// test's name.
struct SavedSet {
    const char* name;
    std::vector<int> current;
    std::vector<int> previous;
};

class DiscardedSavedSetTest : public MainViewCollectableSpawnerTest,
                              public ::testing::WithParamInterface<SavedSet> {};

// A saved set that cannot be this scene's is dropped for a new one, never placed off the points.
TEST_P(DiscardedSavedSetTest, LaysOutANewSet) {
    CompleteStory();
    platform::ArrayPrefs::SetIntArray(Spawner::CURRENT_KEY, GetParam().current);
    platform::ArrayPrefs::SetIntArray(Spawner::PREVIOUS_KEY, GetParam().previous);
    Start(10, 3);
    const std::vector<int> points = PointsOf(Active());
    ASSERT_EQ(points.size(), 3u);
    for (int point : points) EXPECT_TRUE(point >= 0 && point < 10) << point;
    // Both lists are overwritten with the new set, so the bad values are gone by the next start.
    EXPECT_EQ(Saved(Spawner::CURRENT_KEY), points);
    EXPECT_EQ(Saved(Spawner::PREVIOUS_KEY), points);
}

// With ten points and three per set, valid indexes are 0 to 9 and the previous list must hold
// three. The cases break this in turn: two previous points, a current 10, a current -1, and a
// previous 42. One bad value drops the whole set, even where the other points are valid.
INSTANTIATE_TEST_SUITE_P(Saved, DiscardedSavedSetTest,
                         ::testing::Values(SavedSet{"PreviousListOfAnotherSize", {1}, {1, 2}},
                                           SavedSet{"CurrentPointBeyondTheScene", {1, 10}, {1, 10, 3}},
                                           SavedSet{"NegativeCurrentPoint", {-1}, {-1, 2, 3}},
                                           SavedSet{"PreviousPointBeyondTheScene", {1}, {1, 2, 42}}),
                         [](const ::testing::TestParamInfo<SavedSet>& info) {
                             // GoogleTest accepts letters, digits and underscores in these names,
                             // so the cases are named without spaces.
                             return std::string(info.param.name);
                         });

TEST_F(MainViewCollectableSpawnerTest, APutAwayTreasureIsTakenAgainForTheNextSetAndPaysAgain) {
    CompleteStory();
    // With one treasure per set each find completes a set, so each touch below also brings out the
    // next treasure.
    Start(2, 1, {"Gold"});
    Collectable* first = Active()[0];
    first->OnTriggerEnter(*wolfBox);
    // The new set's treasure is a new one while the found one still pops out.
    Collectable* second = Active()[0];
    ASSERT_NE(second, first);
    // Called here directly in place of waiting for the pop to end. It switches the object off and
    // keeps it for reuse rather than removing it.
    first->Destroy();
    EXPECT_FALSE(first->Owner().ActiveSelf());
    second->OnTriggerEnter(*wolfBox);
    ASSERT_EQ(Active().size(), 1u);
    EXPECT_EQ(Active()[0], first) << "taken again from the put-away ones";
    EXPECT_TRUE(first->Owner().ActiveSelf());
    // Reuse has to clear the found mark; otherwise the treasure would count as already found and
    // pay nothing.
    EXPECT_FALSE(first->Found());
    EXPECT_EQ(engine.FindObjectsOfType<Collectable>(true).size(), 2u);
    first->OnTriggerEnter(*wolfBox);
    // Three finds from two objects: first, second, and first again.
    EXPECT_EQ(hub->gold, 3);
}

struct OddsCase {
    const char* name;
    float draw;
    int index;
};

class CollectableOddsTest : public MainViewCollectableSpawnerTest,
                            public ::testing::WithParamInterface<OddsCase> {
protected:
};

TEST_P(CollectableOddsTest, TheDrawPicksTheFirstTemplateWhoseRunningSumReachesIt) {
    // The story is not complete here, so Start lays out nothing and the scripted draw goes to the
    // call under test.
    Start(1, 1);
    spawner->random.Script({GetParam().draw});
    EXPECT_EQ(spawner->GetRandomCollectableIndex(), GetParam().index);
}

// The first template covers draws from 0 up to and including 0.995, and the second takes the rest
// up to 1. So 0.995 still gives index 0 and 0.9951 gives index 1.
INSTANTIATE_TEST_SUITE_P(Odds, CollectableOddsTest,
                         ::testing::Values(OddsCase{"Zero", 0.f, 0}, OddsCase{"AtTheFirstOdds", 0.995f, 0},
                                           OddsCase{"JustAbove", 0.9951f, 1}, OddsCase{"One", 1.f, 1}),
                         [](const ::testing::TestParamInfo<OddsCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
