/*
 * Checks how display wolves pick and time their idle animations, and how emotes, jumps, flights
 * and held bools act on the animator and the movement. Most tests spawn a wolf through the body
 * fixture, call one of its components directly, then step frames and read animator parameters,
 * animator states or the movement state. Tests of the idle cycle replace its list with recording
 * fakes or a single trigger, and switch a parent panel on to start it. Further tests cover list
 * validation, the registered state behaviours and the monitor that reports on the current wolf.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/Time.h"
#include "engine/animation/StateBehaviourRegistry.h"
#include "locomotion/AnimalMovement.h"
#include "locomotion/FlyingAnimalMovement.h"
#include "wolves/BodyFixture.h"
#include "wolves/bodies/AnimalAnimStateMonitor.h"
#include "wolves/bodies/AnimationManager.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/FlyingCharacterAnimation.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/bodies/TriggerCharacterAnimation.h"
#include "wolves/bodies/WolfCharacterAnimDataFactory.h"

namespace {

using namespace Kestrune;
using engine::GameObject;
using MovementState = AnimalMovement::MovementState;

// Counts its plays and the game time of each, and counts as played at once.
class RecordingAnimation : public ICharacterAnimation {
public:
    void Play(engine::Animator&) override {
        times.push_back(engine::Time::GameTime());
        // Finishing within Play makes the gap between two recorded times the idle wait alone, with
        // no clip length mixed in.
        CountAsPlayed();
    }
    void Stop(engine::Animator&) override {}
    std::vector<double> times;
};

class DisplayAnimationTest : public test::BodyFixture {
protected:
    // Display wolves sit on a panel; the panel is switched on after the list is installed.
    struct Panel {
        GameObject* panel;
        WolfBody* body;
        DisplayHorseAnimator* idle;
    };
    // The panel is inactive before the wolf is spawned under it, so the idle cycle does not begin
    // until the test has installed its list and activates the panel.
    Panel DisplayOnPanel(int kind = 0) {
        GameObject* panel = Create("Panel");
        panel->SetActive(false);
        WolfBody* body = Display(kind, 30, Personality::Alpha, panel);
        return {panel, body, body->Owner().GetComponent<DisplayHorseAnimator>()};
    }
    // Returns the fakes in the order of the weights, so fakes[i] was installed with weights[i].
    // The result of Create is dereferenced unchecked, so the weights passed here must be at least
    // 1.
    std::vector<std::shared_ptr<RecordingAnimation>> Install(DisplayHorseAnimator& idle,
                                                             std::vector<int> weights) {
        std::vector<std::shared_ptr<RecordingAnimation>> fakes;
        std::vector<WeightedCharacterAnimData> list;
        for (int weight : weights) {
            fakes.push_back(std::make_shared<RecordingAnimation>());
            list.push_back(*WeightedCharacterAnimData::Create(fakes.back(), weight));
        }
        idle.SetCharacterToAnimate(std::move(list));
        return fakes;
    }
    HorseStationaryAnimator* Stationary(WolfBody* body) {
        return body->Owner().GetComponent<HorseStationaryAnimator>();
    }
    AnimalMovement* Movement(WolfBody* body) { return body->Owner().GetComponent<AnimalMovement>(); }
};

TEST_F(DisplayAnimationTest, TheIdleChoiceFollowsTheWeightsAndEveryWaitIsTwoToFiveSeconds) {
    struct Case {
        std::vector<int> weights;
    };
    // The cases cover an equal draw among four, an equal draw among five, and an uneven one where
    // the shares should be 1/4 and 3/4.
    const Case cases[] = {{{1, 1, 1, 1}}, {{1, 1, 1, 1, 1}}, {{1, 3}}};
    for (const Case& c : cases) {
        Panel p = DisplayOnPanel();
        auto fakes = Install(*p.idle, c.weights);
        p.panel->SetActive(true);
        // 14000 frames of 0.25 s are 3500 s of game time, and with waits between 2 and 5 s, 3.5 s
        // on average, that gives the cycle count.
        RunFrames(14000, 0.25);  // about 1000 cycles
        int total = 0, weightSum = 0;
        std::vector<double> all;
        for (const auto& fake : fakes) {
            total += static_cast<int>(fake->times.size());
            all.insert(all.end(), fake->times.begin(), fake->times.end());
        }
        for (int w : c.weights) weightSum += w;
        ASSERT_GT(total, 900);
        for (std::size_t i = 0; i < fakes.size(); ++i) {
            const double share = static_cast<double>(fakes[i]->times.size()) / total;
            // Over about 1000 draws, a share of 1/4 has a standard deviation near 0.014, so the
            // tolerance of 0.04 allows almost three of them. For weights 1 and 3 the first entry
            // may land between 0.21 and 0.29.
            EXPECT_NEAR(share, static_cast<double>(c.weights[i]) / weightSum, 0.04)
                << "entry " << i << " of " << fakes.size();
        }
        // Each fake knows just its own plays. A wait runs from one play to the next whichever
        // entry was drawn, so the times are merged and sorted before the gaps are measured.
        std::sort(all.begin(), all.end());
        for (std::size_t i = 1; i < all.size(); ++i) {
            EXPECT_GE(all[i] - all[i - 1], 2.0 - 1e-6);
            // A wait that ends between two frames is noticed at the following one, so the upper
            // bound is 5 s plus one 0.25 s frame.
            EXPECT_LE(all[i] - all[i - 1], 5.25 + 1e-6);
        }
        // Removing the panel takes its wolf along, and the frame lets the destruction finish
        // before the next case builds a new one.
        engine::Destroy(p.panel);
        RunFrames(1);
    }
}

TEST_F(DisplayAnimationTest, TheFactoryListsAreTheFourTriggersAndAFlightFirstForWingedWolves) {
    const char* triggers[] = {"hit", "attack1", "attack2", "ranged"};
    auto grounded = WolfCharacterAnimDataFactory::GetWolfAnimationData(false);
    auto flying = WolfCharacterAnimDataFactory::GetWolfAnimationData(true);
    ASSERT_EQ(grounded.size(), 4u);
    ASSERT_EQ(flying.size(), 5u);
    auto* flight = dynamic_cast<FlyingCharacterAnimation*>(flying[0].characterAnimation.get());
    ASSERT_TRUE(flight);
    EXPECT_FLOAT_EQ(flight->flyingTime, 5);
    // The flying list has the flight at index 0, so its triggers sit one place later than in the
    // grounded list.
    for (int i = 0; i < 4; ++i) {
        auto* a = dynamic_cast<TriggerCharacterAnimation*>(grounded[i].characterAnimation.get());
        auto* b = dynamic_cast<TriggerCharacterAnimation*>(flying[i + 1].characterAnimation.get());
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->trigger, triggers[i]);
        EXPECT_EQ(b->trigger, triggers[i]);
    }
    for (const auto& entry : flying) EXPECT_EQ(entry.weight, 1);
    // The first list still owns its animation while the second is built, so two equal pointers
    // could not come from a reused address.
    EXPECT_NE(grounded[0].characterAnimation,
              WolfCharacterAnimDataFactory::GetGroundedWolfAnimationData()[0].characterAnimation)
        << "every call builds new animations";
}

// The next wait is counted from the moment the trigger is set, not from the end of its clip.
TEST_F(DisplayAnimationTest, ATriggerCountsAsPlayedTheMomentItIsSet) {
    Panel p = DisplayOnPanel();
    engine::Animator& animator = AnimatorOf(p.body);
    auto trigger = std::make_shared<TriggerCharacterAnimation>("hit");
    int played = 0;
    auto connection = trigger->AnimationPlayed.Subscribe([&] { ++played; });
    p.panel->SetActive(true);
    // Played by hand with no frame in between, so the animator has not yet consumed the trigger
    // when it is read back.
    trigger->Play(animator);
    EXPECT_EQ(played, 1);
    EXPECT_TRUE(animator.GetTrigger("hit"));

    // Waits counted from the end of the 0.6 s Hit clip would never be shorter than 2.6 s.
    std::vector<double> times;
    // Subscribed after the manual play, so the recorded times come from the idle cycle and the
    // first gap is a real wait.
    auto timing = trigger->AnimationPlayed.Subscribe([&] { times.push_back(engine::Time::GameTime()); });
    p.idle->SetCharacterToAnimate(trigger, 1);
    // A new list is picked up when the idle animator is enabled, so the panel is switched off and
    // on again after the installation.
    p.panel->SetActive(false);
    p.panel->SetActive(true);
    // At 3.5 s a wait on average, 200 s gives roughly 57 plays, enough to see waits near the lower
    // end.
    RunFor(200);
    ASSERT_GT(times.size(), 40u);
    // The shortest gap starts at 10, above the longest possible wait, so the first measured gap
    // replaces it.
    double shortest = 10, longest = 0;
    for (std::size_t i = 1; i < times.size(); ++i) {
        shortest = std::min(shortest, times[i] - times[i - 1]);
        longest = std::max(longest, times[i] - times[i - 1]);
    }
    EXPECT_GE(shortest, 2.0 - 1e-6);
    // This is the bound that tells the two ways of counting apart: 2.3 lies below the 2.6 s that
    // counting from the clip's end would give at the least.
    EXPECT_LT(shortest, 2.3);
    EXPECT_LE(longest, 5.0 + kStep + 1e-6);
}

TEST_F(DisplayAnimationTest, AFlightHoldsFlyingForFiveSecondsEasingVelzToFourThenCountsAsPlayed) {
    Panel p = DisplayOnPanel();
    p.panel->SetActive(true);
    engine::Animator& animator = AnimatorOf(p.body);
    // The arguments are the flying time in seconds and the velz to ease towards.
    auto flight = std::make_shared<FlyingCharacterAnimation>(5, 4);
    int played = 0;
    auto connection = flight->AnimationPlayed.Subscribe([&] { ++played; });
    flight->Play(animator);
    EXPECT_TRUE(animator.GetBool("flying"));
    // The two runs straddle the end of the flight: 4.9 s is just short of the 5 s, and the further
    // 0.2 s reaches 5.1 s.
    RunFor(4.9);
    EXPECT_TRUE(animator.GetBool("flying"));
    EXPECT_NEAR(animator.GetFloat("velz"), 4, 0.01);
    EXPECT_EQ(played, 0);
    RunFor(0.2);
    EXPECT_FALSE(animator.GetBool("flying"));
    EXPECT_EQ(played, 1);
    // The target is read here instead of the animator's velz, which eases and need not have
    // reached 0 a tenth of a second after landing.
    EXPECT_FLOAT_EQ(flight->desiredVelz, 0);
}

TEST_F(DisplayAnimationTest, AListInstalledWhileShownWaitsForTheNextEnabling) {
    GameObject* panel = Create("Panel");
    // The panel is already active, so the idle animator is enabled during the spawn, before the
    // list below is installed.
    WolfBody* body = Display(0, 30, Personality::Alpha, panel);
    auto* idle = body->Owner().GetComponent<DisplayHorseAnimator>();
    auto fakes = Install(*idle, {1});
    // Ten seconds is twice the longest wait, so an empty record means the new list was not taken
    // up, not that its turn had yet to come.
    RunFor(10);
    EXPECT_TRUE(fakes[0]->times.empty());
    panel->SetActive(false);
    panel->SetActive(true);
    RunFor(5.1);
    EXPECT_EQ(fakes[0]->times.size(), 1u);
    // Hidden, the cycle stops for good.
    panel->SetActive(false);
    // Long enough for several waits, so a cycle still running behind the hidden panel would add
    // plays.
    RunFor(20);
    EXPECT_EQ(fakes[0]->times.size(), 1u);
}

TEST_F(DisplayAnimationTest, AWeightBelowOneIsRefused) {
    // A refused weight gives an empty result and a log entry, while 1, the smallest weight
    // accepted, gives an entry.
    EXPECT_FALSE(WeightedCharacterAnimData::Create(std::make_shared<RecordingAnimation>(), 0));
    EXPECT_TRUE(log.HasSubstring("animation weight cannot be less than 1"));
    EXPECT_TRUE(WeightedCharacterAnimData::Create(std::make_shared<RecordingAnimation>(), 1));
    Panel p = DisplayOnPanel();
    // This overload takes a lone animation with its weight and keeps to the same limit: after -2
    // the idle animator stays uninitialised.
    p.idle->SetCharacterToAnimate(std::make_shared<RecordingAnimation>(), -2);
    EXPECT_FALSE(p.idle->initialized);
}

TEST_F(DisplayAnimationTest, EachPersonalityHasItsEmote) {
    const std::pair<Personality, const char*> cases[] = {
        {Personality::Alpha, "BareTeeth"},
        {Personality::Beta, "AlphaTeeth"},
        {Personality::Hunter, "attack2"},
        {Personality::Omega, "SubmitOmega"},
    };
    for (const auto& [personality, trigger] : cases) {
        // A fresh wolf for each case, because an emote leaves the movement in STATIONARY_ANIM and
        // that state blocks the next emote.
        WolfBody* body = Display(0, 30);
        HorseStationaryAnimator* stationary = Stationary(body);
        stationary->SetPersonalityTrigger(personality);
        EXPECT_EQ(stationary->personalityTrigger, trigger);
        stationary->PersonalityAnimation();
        // No frame has run since the call, so the trigger is still set and can be read.
        EXPECT_TRUE(AnimatorOf(body).GetTrigger(trigger)) << trigger;
        EXPECT_EQ(Movement(body)->CurrentState(), MovementState::STATIONARY_ANIM);
    }
}

// Each blocker gets its own wolf and is put in place first; then the four gated calls are made
// together, and neither the animator nor the movement may show a trace of them.
TEST_F(DisplayAnimationTest, GatedAnimationsDoNothingWhileMovingFlyingOrAlreadyPlaying) {
    enum class Blocker { Moving, Jumping, Flying, Playing };
    for (Blocker blocker : {Blocker::Moving, Blocker::Jumping, Blocker::Flying, Blocker::Playing}) {
        WolfBody* body = Display(0, 30);
        HorseStationaryAnimator* stationary = Stationary(body);
        engine::Animator& animator = AnimatorOf(body);
        AnimalMovement* movement = Movement(body);
        // Omega's emote has the trigger SubmitOmega, which differs from those of the other calls,
        // so a leak through PersonalityAnimation can be told from one through BareTeeth.
        stationary->SetPersonalityTrigger(Personality::Omega);
        if (blocker == Blocker::Moving)
            movement->MoveToPosition(movement->OwnerTransform().Position() + engine::Vector3(1, 0, 0));
        if (blocker == Blocker::Jumping) movement->Jump();
        if (blocker == Blocker::Flying) animator.SetBool("flying", true);
        // Puts the movement in STATIONARY_ANIM without touching the animator, as if another
        // animation were running.
        if (blocker == Blocker::Playing) movement->PerformingStationaryAnim();
        // Taken after the blocker is applied. For Playing it is already STATIONARY_ANIM, so in
        // that case the trigger checks are what would reveal an animation getting through.
        const MovementState before = movement->CurrentState();
        stationary->Howl();
        stationary->BareTeeth();
        stationary->PersonalityAnimation();
        stationary->LieDown();
        for (const char* trigger : {"ranged", "BareTeeth", "SubmitOmega"})
            EXPECT_FALSE(animator.GetTrigger(trigger)) << trigger << " blocker " << static_cast<int>(blocker);
        // Lying down is a held bool and not a trigger, hence its own check.
        EXPECT_FALSE(animator.GetBool("lying_down"));
        EXPECT_EQ(movement->CurrentState(), before);
    }
    // Flying also keeps a lying wolf down.
    WolfBody* body = Display(0, 30);
    HorseStationaryAnimator* stationary = Stationary(body);
    stationary->LieDown();
    ASSERT_TRUE(stationary->lyingDown);
    AnimatorOf(body).SetBool("flying", true);
    stationary->StandUp();
    EXPECT_TRUE(stationary->lyingDown);
    AnimatorOf(body).SetBool("flying", false);
    // The switch goes by the current posture: the wolf is lying and no longer flying, so this call
    // makes it stand up.
    stationary->LieDownSwitch();
    EXPECT_FALSE(stationary->lyingDown);
    EXPECT_FALSE(AnimatorOf(body).GetBool("lying_down"));
}

// An on-the-spot state reports its end through its behaviour, and the body may walk again.
TEST_F(DisplayAnimationTest, TheEndOfTheSpawnJumpFreesTheMovement) {
    WolfBody* body = Display(0, 30);
    engine::Animator& animator = AnimatorOf(body);
    // The movement is held by hand first, so that IDLE at the end is a change and not the value it
    // started with.
    Movement(body)->PerformingStationaryAnim();
    Stationary(body)->SpawnJump();
    // The jump has to be seen running before its end is awaited; otherwise the second wait would
    // succeed at once, before the clip had begun.
    ASSERT_TRUE(RunUntil([&] { return animator.IsInState("SpawnJump"); }, 1));
    EXPECT_EQ(Movement(body)->CurrentState(), MovementState::STATIONARY_ANIM);
    ASSERT_TRUE(RunUntil([&] { return !animator.IsInState("SpawnJump"); }, 5));
    EXPECT_EQ(Movement(body)->CurrentState(), MovementState::IDLE);
}

// Leaving idle for an emote must not end the emote: the body stays on the spot for the whole clip.
TEST_F(DisplayAnimationTest, AnEmoteHoldsTheMovementUntilItsClipEnds) {
    WolfBody* body = Display(0, 30);
    engine::Animator& animator = AnimatorOf(body);
    // The emote has to start from Idle, because it is the exit from that state that could wrongly
    // free the movement.
    ASSERT_TRUE(RunUntil([&] { return animator.IsInState("Idle"); }, 1));
    Stationary(body)->BareTeeth();
    Movement(body)->PerformingStationaryAnim();
    ASSERT_TRUE(RunUntil([&] { return animator.IsInState("BareTeeth"); }, 1));
    // A few frames into the clip, the exit from Idle has had time to be reported, so a movement
    // freed too early would show here.
    RunFrames(5);
    EXPECT_EQ(Movement(body)->CurrentState(), MovementState::STATIONARY_ANIM);
    ASSERT_TRUE(RunUntil([&] { return !animator.IsInState("BareTeeth"); }, 5));
    EXPECT_EQ(Movement(body)->CurrentState(), MovementState::IDLE);
}

TEST_F(DisplayAnimationTest, AHiddenBodyDoesNotJump) {
    GameObject* hidden = Create("Hidden");
    hidden->SetActive(false);
    WolfBody* body = Display(0, 30, Personality::Alpha, hidden);
    // On an inactive body the request is dropped, not stored: the bool stays false, so no jump is
    // left waiting for the moment the body is shown.
    Stationary(body)->SpawnJump();
    EXPECT_FALSE(AnimatorOf(body).GetBool("SpawnJump"));
}

TEST_F(DisplayAnimationTest, TheWolfControllersBehavioursAreRegistered) {
    // Behaviours are looked up by their names as text, so a missing registration is not a compile
    // error and has to be caught by a check like this.
    for (const char* name :
         {"AnimatorGameStateBehaviour", "StationaryHorseBehaviour", "TakeOffBehaviour", "AttackEndSMB"})
        EXPECT_TRUE(engine::StateBehaviourRegistry::Has(name)) << name;
    WolfBody* body = Display(0, 30);
    EXPECT_FLOAT_EQ(AnimatorOf(body).GetFloat("SpeedMod"), 1);
    // Read after the wolf is spawned, so that a complaint about this behaviour raised while its
    // animator was set up would be in the log.
    EXPECT_FALSE(log.HasSubstring("state behaviour 'StationaryHorseBehaviour'"));
}

TEST_F(DisplayAnimationTest, TakingOffStartsTheFlightOncePerEntry) {
    // Kind 32 has wings at level 30. A local wolf is used here, since a display wolf has its
    // movement components switched off.
    WolfBody* body =
        spawner->SpawnLocalWolf(engine::Service<WolfModelDataHolder>::Find()->CreateCharModelData(
                                    CharModelDataKey(32, Personality::Alpha, 30)),
                                nullptr, engine::Vector3(0), engine::math::Identity());
    engine::Animator& animator = AnimatorOf(body);
    auto* flying = body->Owner().GetComponent<FlyingAnimalMovement>();
    int liftOffs = 0;
    // Counts the changes to flying and leaves out the landings, so a lift-off reported twice for
    // one entry would give 2.
    auto connection = flying->OnFlyingStateChanged.Subscribe([&](bool up) { liftOffs += up ? 1 : 0; });
    // The wolf must have settled in Idle, so that setting the bool leads to one fresh take-off.
    ASSERT_TRUE(RunUntil([&] { return animator.IsInState("Idle"); }, 3));
    animator.SetBool("flying", true);
    ASSERT_TRUE(RunUntil([&] { return animator.IsInState("Flying"); }, 3));
    EXPECT_EQ(liftOffs, 1);
    EXPECT_TRUE(animator.GetBool("climbingOrDescending"));
}

TEST_F(DisplayAnimationTest, ABoolHeldForAWhileIsClearedOnceAndCallsBack) {
    WolfBody* body = Display(0, 30);
    auto* manager = body->Owner().GetComponent<AnimationManager>();
    engine::Animator& animator = AnimatorOf(body);
    int finished = 0;
    // Setting the same bool again restarts its time. The first call would clear it at 2.1 s; the
    // second comes at 1.0 s and moves that to 3.1 s, so the bool is still set at 3.0 s and cleared
    // by 3.2 s.
    manager->StartAnimationByBool("eat", 2.1f, [&] { ++finished; });
    EXPECT_TRUE(animator.GetBool("eat"));
    RunFor(1.0);
    manager->StartAnimationByBool("eat", 2.1f, [&] { finished += 10; });  // replaces the first clear
    RunFor(2.0);
    EXPECT_TRUE(animator.GetBool("eat"));
    RunFor(0.2);
    EXPECT_FALSE(animator.GetBool("eat"));
    // The callbacks add different amounts: 10 means the second ran once and the replaced one not
    // at all, where 11 would mean that both had run.
    EXPECT_EQ(finished, 10);
    // A duration of 0 schedules no clear, so the bool stays set until something else resets it.
    manager->StartAnimationByBool("eat", 0);
    RunFor(5);
    EXPECT_TRUE(animator.GetBool("eat"));
}

TEST_F(DisplayAnimationTest, TheMonitorFollowsOnlyTheCurrentWolf) {
    GameObject* monitorObject = Create("Monitor");
    auto* monitor = monitorObject->AddComponent<AnimalAnimStateMonitor>();
    std::vector<bool> lying, flyingChanges;
    auto a = monitor->AnimalLyingStateChanged.Subscribe([&](bool v) { lying.push_back(v); });
    auto b = monitor->AnimalFlyingStateChanged.Subscribe([&](bool v) { flyingChanges.push_back(v); });
    WolfBody* first = Display(0, 30);
    WolfBody* second = Display(1, 30);
    // The monitor reports on a wolf just after being told it is the current one, so this has to
    // come before the wolf lies down.
    monitor->OnCurrentCharacterChanged(first->Owner().transform);
    Stationary(first)->LieDown();
    EXPECT_TRUE(monitor->isLyingDown());
    monitor->OnCurrentCharacterChanged(second->Owner().transform);
    // The first wolf is no longer followed, so its standing up adds no false to the list.
    Stationary(first)->StandUp();
    EXPECT_EQ(lying, std::vector<bool>{true});
    // The stored posture is the last one reported: it still says lying although the second wolf
    // never lay down. Users of the monitor must not take it as the new wolf's posture right after
    // a change.
    EXPECT_TRUE(monitor->isLyingDown()) << "not reset on a change of wolf";
    second->Owner().GetComponent<FlyingAnimalMovement>()->LiftOff();
    EXPECT_EQ(flyingChanges, std::vector<bool>{true});
    EXPECT_TRUE(monitor->isFlying());
    // Despite its name, previousCharacter holds the wolf followed now, not the one before it.
    EXPECT_EQ(monitor->previousCharacter.Get(), &second->Owner());
}

}  // namespace

namespace {

using namespace Kestrune;

class HandMadeListTest : public test::BodyFixture {};

// A list made without the checked constructor loses its bad entries, so the draw stays in range.
TEST_F(HandMadeListTest, EntriesWithABadWeightOrNoAnimationAreDropped) {
    engine::GameObject* panel = Create("Panel");
    panel->SetActive(false);
    WolfBody* body = Display(0, 30, Personality::Alpha, panel);
    auto* idle = body->Owner().GetComponent<DisplayHorseAnimator>();
    auto good = std::make_shared<TriggerCharacterAnimation>("hit");
    // Braces fill the entries directly and bypass the weight check in Create. The first is dropped
    // for weight 0 and the second for its null animation, although its weight of 2 is valid; the
    // total is therefore 3, not 5.
    idle->SetCharacterToAnimate(
        {{std::make_shared<TriggerCharacterAnimation>("die"), 0}, {nullptr, 2}, {good, 3}});
    EXPECT_EQ(idle->numCharData, 1);
    EXPECT_EQ(idle->totalCharWeight, 3);
    EXPECT_TRUE(log.HasSubstring("animation weight cannot be less than 1"));
}

}  // namespace
