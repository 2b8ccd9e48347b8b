/*
 * Exercises the small static helpers for odds, rounding, enums, delayed routines, layers, render
 * queues, tagged lookups, grids, tweens and buttons. Random results are made exact by scripting
 * the shared generator before the helper draws from it. Helpers that need time or scene objects
 * run on the engine fixture, where a routine or tween moves on only when the test runs frames.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "core/util/ArrayUtility.h"
#include "core/util/ComponentExtensions.h"
#include "core/util/EnumUtility.h"
#include "core/util/GridUtility.h"
#include "core/util/MathUtility.h"
#include "core/util/RandomUtility.h"
#include "core/util/SceneObjectExtension.h"
#include "core/util/SceneObjectExtensions.h"
#include "core/util/TransformExtensions.h"
#include "core/util/TweenExtensions.h"
#include "core/util/UIButtonExtention.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Renderer.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Sprite.h"
#include "support/EngineFixture.h"

using namespace Kestrune;

namespace {
// The gap between 1 and 5 is deliberate test data: a helper that counted up to the highest value
// or cast a random number would give wrong answers here.
enum class Pace { Walk = 0, Trot = 1, Run = 5 };
}  // namespace

// Supplies the values and names that the enum helpers work from. A specialization has to sit in a
// namespace enclosing the template, so the unnamed namespace is closed before it and reopened
// after.
template <>
struct Kestrune::EnumEntries<Pace> {
    static constexpr std::array<std::pair<Pace, std::string_view>, 3> entries = {{
        {Pace::Walk, "Walk"},
        {Pace::Trot, "Trot"},
        {Pace::Run, "Run"},
    }};
};

namespace {
class UtilitiesTest : public test::EngineFixture {
protected:
    // The generator is shared by the whole process, so an empty script is set here to keep
    // leftover scripted draws from reaching a later test.
    ~UtilitiesTest() override { engine::Random::Shared().Script({}); }
};
}  // namespace

TEST_F(UtilitiesTest, WeightedChoiceWalksTheRunningSum) {
    struct Case {
        std::vector<float> odds;
        float r;
        int index;
    };
    // The chosen index is the first whose running sum reaches r, with equality counting: 0.2 still
    // picks index 0, while 0.21 needs 0.2 + 0.3 and picks index 1. The odds are not scaled to 1,
    // so 0.6 against a total of 0.5 gives -1, as does an empty list. An r of 0 is reached at once,
    // even by a first entry with no weight.
    const Case cases[] = {
        {{0.2f, 0.3f, 0.5f}, 0.0f, 0}, {{0.2f, 0.3f, 0.5f}, 0.2f, 0}, {{0.2f, 0.3f, 0.5f}, 0.21f, 1},
        {{0.2f, 0.3f, 0.5f}, 1.0f, 2}, {{0.2f, 0.3f}, 0.6f, -1},      {{}, 0.1f, -1},
        {{0.0f, 1.0f}, 0.0f, 0},
    };
    for (const auto& c : cases) {
        engine::Random::Shared().Script({c.r});
        EXPECT_EQ(RandomUtility::GetRandomChoiceIndex(c.odds), c.index) << "r = " << c.r;
    }
}

TEST_F(UtilitiesTest, ShuffleDrawsOncePerSwapAndNeverForOneItem) {
    engine::Random::Shared().Script({0.25f, 0.75f});
    std::vector<int> one{7};
    RandomUtility::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    // Reading the next value is the proof: had the shuffle drawn, 0.75 would come out here.
    EXPECT_FLOAT_EQ(engine::Random::Shared().Value(), 0.25f);  // nothing was drawn

    engine::Random::Shared().Seed(3);
    std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
    RandomUtility::Shuffle(many);
    // Sorting a copy checks that no item was lost or doubled without tying the test to one
    // particular permutation.
    std::vector<int> sorted = many;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(UtilitiesTest, IntDivisionRoundUpKeepsItsFormulaAndSurvivesAZeroDivisor) {
    struct Case {
        int integer, divideBy, result;
    };
    // The results follow (integer - 1) / divideBy + 1 with division truncating toward zero:
    // 121/120 gives 1 + 1 = 2, 0/120 gives 0 + 1 = 1, and -4/2 gives -2 + 1 = -1. A zero divisor
    // yields 1. At the limits, INT_MIN/1 must survive the subtraction of 1, and INT_MIN/-1 is held
    // at INT_MAX.
    const Case cases[] = {
        {121, 120, 2},
        {120, 120, 1},
        {1, 120, 1},
        {0, 120, 1},
        {0, 1, 0},
        {-4, 2, -1},
        {5, 0, 1},
        {0, 0, 1},
        {INT_MIN, 1, INT_MIN},
        {INT_MIN, -1, INT_MAX},
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, 2, 1073741824},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MathUtility::IntDivisionRoundUp(c.integer, c.divideBy), c.result)
            << c.integer << "/" << c.divideBy;
}

TEST_F(UtilitiesTest, EnumHelpersKnowTheDeclaredValues) {
    EXPECT_EQ(EnumUtility::GetEnumCount<Pace>(), 3);
    EXPECT_EQ(EnumUtility::GetEnumName(Pace::Run), "Run");
    // 3 lies inside the numeric range but has no entry, so the name comes back empty.
    EXPECT_EQ(EnumUtility::GetEnumName(static_cast<Pace>(3)), "");
    // A draw selects a position among the entries, not a number: with three entries 0.5 lands on
    // index 1 and 0.99 on index 2, which is Run although its value is 5.
    engine::Random::Shared().Script({0.0f, 0.5f, 0.99f});
    EXPECT_EQ(EnumUtility::GetRandomEnum<Pace>(), Pace::Walk);
    EXPECT_EQ(EnumUtility::GetRandomEnum<Pace>(), Pace::Trot);
    EXPECT_EQ(EnumUtility::GetRandomEnum<Pace>(), Pace::Run);
    EXPECT_EQ(ArrayUtility::CountTruesInArray({true, false, true}), 2);
    EXPECT_EQ(ArrayUtility::CountTruesInArray({}), 0);
}

TEST_F(UtilitiesTest, DelayedActionsWaitTheirKindOfTimeAndDieWithTheirObject) {
    auto* holder = Create("Holder")->AddComponent<engine::ui::Widget>();
    int game = 0, real = 0, endOfFrame = 0, condition = 0;
    bool ready = false;
    ComponentExtensions::PerformActionAfterDelay(
        *holder, [&] { ++game; }, 0.5f);
    ComponentExtensions::PerformActionAfterRealtimeDelay(
        *holder, [&] { ++real; }, 0.5f);
    ComponentExtensions::PerformActionAtEndOfFrame(*holder, [&] { ++endOfFrame; });
    ComponentExtensions::PerformActionOnCondition(
        *holder, [&] { return ready; }, [&] { ++condition; });
    // With game time stopped, one second of frames separates the kinds: the realtime and
    // end-of-frame actions fire, while the game-time delay makes no progress.
    engine.SetTimeScale(0);
    RunFor(1);
    EXPECT_EQ(game, 0);  // game time stands still
    EXPECT_EQ(real, 1);
    EXPECT_EQ(endOfFrame, 1);
    EXPECT_EQ(condition, 0);
    // The condition is polled as frames run, so setting the flag does nothing until the next
    // RunFor. The 0.6 s also carries the game-time delay past its 0.5 s.
    ready = true;
    engine.SetTimeScale(1);
    RunFor(0.6);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(condition, 1);

    int late = 0;
    auto handle = ComponentExtensions::PerformActionAfterDelay(
        *holder, [&] { ++late; }, 0.2f);
    // Deactivating the owner ends its routines, and activating it again doesn't resume them: 0.5 s
    // later the 0.2 s action still hasn't run.
    holder->Owner().SetActive(false);
    holder->Owner().SetActive(true);
    RunFor(0.5);
    EXPECT_EQ(late, 0);

    auto stopped = ComponentExtensions::PerformActionAfterDelay(
        *holder, [&] { ++late; }, 0.2f);
    ComponentExtensions::SafeStopRoutine(holder, stopped);
    // Stopping tolerates an empty handle, and also a null component paired with a handle whose
    // routine has already ended.
    engine::RoutineHandle none;
    ComponentExtensions::SafeStopRoutine(holder, none);
    ComponentExtensions::SafeStopRoutine(nullptr, handle);
    RunFor(0.5);
    EXPECT_EQ(late, 0);
}

TEST_F(UtilitiesTest, LayersReachInactiveChildrenAndRenderQueuesOnlyTheActiveTree) {
    engine::LayerMask::SetLayerName(8, "Wolf");
    auto* root = Create("Root");
    auto* shown = Create("Shown", root);
    auto* hidden = Create("Hidden", root);
    hidden->SetActive(false);
    // Two materials with different queues show later that a change reaches both slots, while the
    // getter reports the first one, 2000.
    for (auto* o : {root, shown, hidden})
        o->AddComponent<engine::Renderer>()->materials = {{"a", 2000}, {"b", 2450}};

    // Without the recursive flag only the root changes. With it, the layer reaches inactive
    // children too.
    SceneObjectExtension::SetLayer(*root, 3, false);
    EXPECT_EQ(root->Layer(), 3);
    EXPECT_EQ(hidden->Layer(), 0);
    SceneObjectExtension::SetLayer(*root, 4, true);
    EXPECT_EQ(hidden->Layer(), 4);
    TransformExtensions::SetLayer(&root->transform, "Wolf");
    EXPECT_EQ(shown->Layer(), 8);
    EXPECT_EQ(hidden->Layer(), 8);
    // An unknown name is logged and leaves the layer at 8.
    TransformExtensions::SetLayer(&root->transform, "Nowhere");
    EXPECT_TRUE(log.Has("There is no layer named 'Nowhere'"));
    EXPECT_EQ(root->Layer(), 8);
    TransformExtensions::SetLayer(static_cast<engine::Transform*>(nullptr), 1);

    auto* delayedHolder = root->AddComponent<engine::ui::Widget>();
    engine::LayerMask::SetLayerName(9, "Ghost");
    delayedHolder->StartRoutine(TransformExtensions::SetLayerDelayed(&shown->transform, "Ghost"));
    // Starting the routine doesn't set the layer at once; it takes effect within the next two
    // frames.
    EXPECT_EQ(shown->Layer(), 8);
    RunFrames(2);
    EXPECT_EQ(shown->Layer(), 9);

    SceneObjectExtension::ChangeRenderQueue(*root, 3100, true);
    EXPECT_EQ(SceneObjectExtension::GetRenderQueue(*shown), 3100);
    EXPECT_EQ(shown->GetComponent<engine::Renderer>()->materials[1].renderQueue, 3100);
    // Unlike the recursive layer change, the recursive queue change passes over the inactive
    // child, which keeps its 2000.
    EXPECT_EQ(SceneObjectExtension::GetRenderQueue(*hidden), 2000);

    log.Clear();
    EXPECT_EQ(SceneObjectExtension::GetRenderQueue(*root), 3100);
    EXPECT_TRUE(log.Lines().empty());
    // An object without a Renderer reports 3000 and logs a line. The log was cleared above so that
    // the count covers just these reads.
    EXPECT_EQ(SceneObjectExtension::GetRenderQueue(*Create("Bare")), 3000);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Has("The object doesn't have a Renderer"));

    EXPECT_TRUE(SceneObjectExtensions::GetActive(shown));
    EXPECT_FALSE(SceneObjectExtensions::GetActive(hidden));
    root->SetActive(false);
    // The child's own flag was not touched; it counts as inactive because its parent is. A null
    // object also reads as inactive.
    EXPECT_FALSE(SceneObjectExtensions::GetActive(shown));
    EXPECT_FALSE(SceneObjectExtensions::GetActive(nullptr));
    // Layer names are set through static calls rather than on the fixture's objects, so the two
    // slots are blanked again here.
    engine::LayerMask::SetLayerName(8, "");
    engine::LayerMask::SetLayerName(9, "");
}

TEST_F(UtilitiesTest, ClosestTaggedObjectSkipsInactiveOnesAndTheFirstWinsATie) {
    auto* from = Create("From");
    EXPECT_FALSE(TransformExtensions::FindClosestObjectWithTag(from->transform, "Prey"));

    auto place = [&](const char* name, engine::Vector3 at) {
        auto* o = Create(name);
        o->SetTag("Prey");
        o->transform.SetPosition(at);
        return o;
    };
    place("Far", {10, 0, 0});
    auto* nearA = place("NearA", {0, 0, 3});
    place("NearB", {3, 0, 0});
    // At distance 1 this one would win if inactive objects counted. Without it, NearA and NearB
    // tie at distance 3, and NearA was created first.
    auto* sleeping = place("Sleeping", {1, 0, 0});
    sleeping->SetActive(false);
    EXPECT_EQ(TransformExtensions::FindClosestObjectWithTag(from->transform, "Prey").Get(), nearA);
}

TEST_F(UtilitiesTest, GridsMeasureWholeLines) {
    auto* grid = Create("Grid")->AddComponent<engine::ui::Grid>();
    grid->maxPerLine = 4;
    grid->cellWidth = 50;
    grid->cellHeight = 80;
    grid->OwnerTransform().SetPosition({10, 20, 0});
    // Nine cells at four per line need three lines, and 3 * 80 = 240. The width below is also
    // measured across lines: eight cells make two, and 2 * 50 = 100.
    EXPECT_FLOAT_EQ(GridUtility::GetGridHeight(*grid, 9), 240);
    EXPECT_FLOAT_EQ(GridUtility::GetGridWidth(*grid, 8), 100);
    EXPECT_FLOAT_EQ(GridUtility::GetGridHeight(*grid, 0), 0);
    // Five cells make two lines, 160 high, which is added to the grid's own y of 20; x stays 10.
    EXPECT_EQ(GridUtility::GetTopOfGridPos(*grid, 5, true), engine::Vector3(10, 180, 0));
    grid->maxPerLine = 0;  // no limit: one line
    EXPECT_FLOAT_EQ(GridUtility::GetGridHeight(*grid, 9), 80);
}

TEST_F(UtilitiesTest, SpriteAlphaTweensInRealTimeAndButtonsLoseOnlyTheirTapTarget) {
    auto* sprite = Create("Icon")->AddComponent<engine::ui::Sprite>();
    sprite->color = {0.2f, 0.4f, 0.6f, 1.0f};
    engine.SetTimeScale(0);
    TweenExtensions::TweenSpriteAlpha(*sprite, 0.0f, 1.0f, 0.5f);
    // The starting alpha is applied by the call itself, before any frame runs.
    EXPECT_FLOAT_EQ(sprite->Alpha(), 0);
    // Half of the 0.5 s duration passes although the time scale is 0. The wide tolerance below
    // absorbs the frame that straddles the midpoint.
    RunFor(0.25);
    EXPECT_NEAR(sprite->Alpha(), 0.5f, 0.05f);  // halfway along the sine ease
    RunFor(0.3);
    EXPECT_FLOAT_EQ(sprite->Alpha(), 1);
    EXPECT_FLOAT_EQ(sprite->color.r, 0.2f);

    auto* object = Create("Button");
    auto* collider = object->AddComponent<engine::ui::BoxCollider>();
    auto* button = object->AddComponent<engine::ui::Button>();
    UIButtonExtention::ToggleClickability(button, false);
    // Only the collider is switched off; the button component stays enabled, so code that checks
    // IsEnabled sees no difference.
    EXPECT_FALSE(collider->Enabled());
    EXPECT_TRUE(button->IsEnabled());
    UIButtonExtention::ToggleClickability(button, true);
    EXPECT_TRUE(collider->Enabled());
    UIButtonExtention::ToggleClickability(nullptr, true);
}
