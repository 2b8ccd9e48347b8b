/*
 * Drives coroutines through the engine's frame loop and checks when each kind of wait lets its
 * routine go on. A component starts a routine, which runs at once to its first co_await; after
 * that, frames run by RunFrames or RunFor resume it when its wait is over. The tests read progress
 * from counters and vectors handed in by reference, so those must outlive the routines' last
 * resume. A frame advances 0.01 s, which fixes how many frames a given delay takes. Later suites
 * cover wake order, stops while queued and waits begun mid-frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "EngineFixture.h"

namespace {

class Runner : public engine::Component {};

class RoutineTest : public test::EngineFixture {
protected:
    Runner* runner = Create("runner")->AddComponent<Runner>();
};

engine::Routine WaitGame(double seconds, int& done) {
    co_await engine::WaitSeconds(seconds);
    ++done;
}

engine::Routine WaitReal(double seconds, int& done) {
    co_await engine::WaitRealSeconds(seconds);
    ++done;
}

TEST_F(RoutineTest, GameTimeWaitStandsStillAtTimeScaleZeroAndRealTimeDoesNot) {
    int game = 0, real = 0;
    runner->StartRoutine(WaitGame(0.5, game));
    runner->StartRoutine(WaitReal(0.5, real));
    engine.SetTimeScale(0);
    // RunFor counts real seconds here: 1 s goes by while game time stands still, so the 0.5 s game
    // wait keeps its whole length and needs 0.5 s more once the scale is back at 1.
    RunFor(1.0);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    engine.SetTimeScale(1);
    RunFor(0.5);
    EXPECT_EQ(game, 1);
}

TEST_F(RoutineTest, WaitEndsOnTheFrameItIsDue) {
    int done = 0;
    runner->StartRoutine(WaitGame(0.25, done));
    // 24 frames of 0.01 s leave the wait one frame short; the 25th reaches 0.25 s and must already
    // end it.
    RunFor(0.24);
    EXPECT_EQ(done, 0);
    RunFrames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, RoutineRunsSynchronouslyToItsFirstWait) {
    int steps = 0;
    // The lambda captures nothing and takes its state as a parameter: parameters are kept in the
    // coroutine's frame, while captures stay in the lambda object, which may die before the
    // routine resumes.
    auto body = [](int& s) -> engine::Routine {
        ++s;
        co_await engine::NextFrame();
        ++s;
    };
    runner->StartRoutine(body(steps));
    EXPECT_EQ(steps, 1);
    RunFrames(1);
    EXPECT_EQ(steps, 2);
}

TEST_F(RoutineTest, StoppingAnAbsentOrFinishedRoutineIsHarmless) {
    engine::RoutineHandle empty;
    runner->StopRoutine(empty);
    int done = 0;
    auto handle = runner->StartRoutine(WaitGame(0.01, done));
    RunFrames(2);
    EXPECT_FALSE(handle.IsRunning());
    runner->StopRoutine(handle);
    runner->StopRoutine(handle);
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, StoppedRoutineNeverResumes) {
    int done = 0;
    auto handle = runner->StartRoutine(WaitGame(0.1, done));
    EXPECT_TRUE(handle.IsRunning());
    handle.Stop();
    RunFor(0.5);
    EXPECT_EQ(done, 0);
}

TEST_F(RoutineTest, RoutineDiesWithItsComponentAndWithDeactivation) {
    int done = 0;
    runner->StartRoutine(WaitGame(0.1, done));
    runner->Owner().SetActive(false);
    RunFor(0.5);
    EXPECT_EQ(done, 0);

    // The object must be active again first, as a start on an inactive one gives back a handle
    // that is not running. This second routine is ended by the destruction of its owner.
    runner->Owner().SetActive(true);
    runner->StartRoutine(WaitGame(0.1, done));
    engine.Destroy(&runner->Owner());
    RunFor(0.5);
    EXPECT_EQ(done, 0);
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectLogsAndReturnsEmpty) {
    runner->Owner().SetActive(false);
    int done = 0;
    auto handle = runner->StartRoutine(WaitGame(0.1, done));
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_TRUE(log.Has("Coroutine couldn't be started because the game object 'runner' is inactive!"));
}

TEST_F(RoutineTest, AwaitingANestedRoutineRunsItFirst) {
    std::vector<int> order;
    auto child = [](std::vector<int>& o) -> engine::Routine {
        o.push_back(1);
        co_await engine::WaitSeconds(0.1);
        o.push_back(2);
    };
    auto parent = [child](std::vector<int>& o) -> engine::Routine {
        co_await child(o);
        o.push_back(3);
    };
    auto handle = runner->StartRoutine(parent(order));
    // Starting the parent also runs the child up to its wait, before StartRoutine returns. The
    // parent's 3 has to wait until the child has finished with 2.
    EXPECT_EQ(order, std::vector<int>{1});
    RunFor(0.2);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(RoutineTest, ConditionAndEndOfFrameWaits) {
    bool flag = false;
    int done = 0;
    auto untilFlag = [](bool& f, int& d) -> engine::Routine {
        co_await engine::WaitUntil([&f] { return f; });
        ++d;
    };
    runner->StartRoutine(untilFlag(flag, done));
    RunFrames(3);
    EXPECT_EQ(done, 0);
    flag = true;
    RunFrames(1);
    EXPECT_EQ(done, 1);

    auto endOfFrame = [](int& d) -> engine::Routine {
        co_await engine::EndOfFrame();
        ++d;
    };
    runner->StartRoutine(endOfFrame(done));
    EXPECT_EQ(done, 1);
    RunFrames(1);
    EXPECT_EQ(done, 2);
}

TEST_F(RoutineTest, RoutineThatStopsItselfFinishesAtItsNextWait) {
    int after = 0;
    engine::RoutineHandle handle;
    // The handle goes in by reference because it is assigned after StartRoutine returns; the first
    // wait puts the use of h after that assignment. Stop is then called from inside the running
    // body, which goes on to its next co_await and is not resumed from there.
    auto body = [](engine::RoutineHandle& h, int& a) -> engine::Routine {
        co_await engine::NextFrame();
        h.Stop();
        co_await engine::NextFrame();
        ++a;
    };
    handle = runner->StartRoutine(body(handle, after));
    RunFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(handle.IsRunning());
}

}  // namespace

namespace {

// A condition whose predicate owns what it reads: the wait must keep it alive until it holds.
class RoutineConditionTest : public test::EngineFixture {};

TEST_F(RoutineConditionTest, PredicateThatOwnsItsStateLivesUntilTheWaitEnds) {
    auto* runner = Create("runner")->AddComponent<Runner>();
    auto flag = std::make_shared<bool>(false);
    int done = 0;
    // The flag belongs to the test and is watched weakly, so the predicate reads false if it is
    // gone. The 7 is owned by the predicate alone: reading it back proves that the wait kept the
    // captures alive across frames.
    auto body = [](std::weak_ptr<bool> weakFlag, int& d) -> engine::Routine {
        // Named first: see the note on init-captures in engine/Routine.h.
        engine::WaitUntil untilFlag([owned = std::make_shared<int>(7), weakFlag] {
            auto f = weakFlag.lock();
            return *owned == 7 && f && *f;
        });
        co_await untilFlag;
        ++d;
    };
    runner->StartRoutine(body(flag, done));
    RunFrames(3);
    EXPECT_EQ(done, 0);
    *flag = true;
    RunFrames(1);
    EXPECT_EQ(done, 1);
}

}  // namespace

namespace {

// The wake-time queues: order among due waits, stops while queued, frozen game time.
class RoutineQueueTest : public test::EngineFixture {
protected:
    Runner* runner = Create("runner")->AddComponent<Runner>();
};

engine::Routine WakeAfter(double seconds, int id, std::vector<int>& woke) {
    co_await engine::WaitSeconds(seconds);
    woke.push_back(id);
}

TEST_F(RoutineQueueTest, DueWaitsWakeByTimeAndEqualTimesInStartOrder) {
    // In and out of order, so both the in-order run and the heap hold waits of one time.
    const double delays[] = {0.3, 0.1, 0.2, 0.1, 0.3, 0.2, 0.1};
    std::vector<int> woke;
    // Ids 1, 3 and 6 wait 0.1 s, 2 and 5 wait 0.2 s, 0 and 4 wait 0.3 s. Within one delay the
    // lower id started first and must wake first.
    for (int id = 0; id < 7; ++id) runner->StartRoutine(WakeAfter(delays[id], id, woke));
    RunFor(0.1);
    EXPECT_EQ(woke, (std::vector<int>{1, 3, 6}));
    RunFor(0.2);
    EXPECT_EQ(woke, (std::vector<int>{1, 3, 6, 2, 5, 0, 4}));
}

TEST_F(RoutineQueueTest, WaitsBegunWhileTheQueueResumesKeepStartOrder) {
    std::vector<int> woke;
    auto chain = [](int id, std::vector<int>& w) -> engine::Routine {
        co_await engine::WaitSeconds(0.05);
        co_await engine::WaitSeconds(0.05);  // begun inside the pass: all wake together, in order
        w.push_back(id);
    };
    for (int id = 0; id < 4; ++id) runner->StartRoutine(chain(id, woke));
    // This pass ends the first wait of all four and queues their second, due at 0.1 s; none of
    // those may end in the same pass.
    RunFor(0.05);
    EXPECT_TRUE(woke.empty());
    RunFor(0.05);
    EXPECT_EQ(woke, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(RoutineQueueTest, RoutineStoppedWhileQueuedNeverResumes) {
    int done = 0;
    engine::RoutineHandle victim;
    auto stopper = [](engine::RoutineHandle& v) -> engine::Routine {
        co_await engine::WaitSeconds(0.1);
        v.Stop();  // the victim is due in this same pass, after this one
    };
    // Started before the victim with the same 0.1 s delay, the stopper wakes first and can stop it
    // while it is queued. The handle is passed by reference because the victim has not been
    // started yet.
    runner->StartRoutine(stopper(victim));
    victim = runner->StartRoutine(WaitGame(0.1, done));
    auto* other = Create("other")->AddComponent<Runner>();
    auto destroyer = [](engine::GameObject* o) -> engine::Routine {
        co_await engine::WaitRealSeconds(0.05);
        engine::Destroy(o);
    };
    runner->StartRoutine(destroyer(&other->Owner()));
    other->StartRoutine(WaitGame(0.05, done));
    other->StartRoutine(WaitReal(0.2, done));
    RunFor(0.5);
    EXPECT_EQ(done, 1);  // only the other's game wait, due before its object went
    EXPECT_FALSE(victim.IsRunning());
    EXPECT_EQ(engine.Routines().WaitingCount(), 0u);
}

TEST_F(RoutineQueueTest, AStoppedRoutinesPlaceIsNotReusedWhileItsWaitIsStillQueued) {
    int stopped = 0, others = 0;
    auto handle = runner->StartRoutine(WaitGame(0.2, stopped));
    handle.Stop();
    // Started while the stopped one's wait is queued, and due after it: none may take its place.
    for (int i = 0; i < 3; ++i) runner->StartRoutine(WaitGame(0.5, others));
    RunFor(0.3);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(others, 0);
    runner->StartRoutine(WaitGame(0.1, others));  // its wait is gone now
    // The first three waits end at 0.5 s and the fourth, begun at 0.3 s, at 0.4 s, so all four are
    // done by 0.8 s.
    RunFor(0.5);
    EXPECT_EQ(stopped, 0);
    EXPECT_EQ(others, 4);
    EXPECT_EQ(engine.Routines().WaitingCount(), 0u);
}

TEST_F(RoutineQueueTest, AtTimeScaleZeroAZeroWaitResumesOncePerFrameAndLongerWaitsHold) {
    int ticks = 0, done = 0;
    auto ticker = [](int& t) -> engine::Routine {
        while (true) {
            // A zero wait is due at once even with game time frozen. If it could end in the pass
            // that began it, this loop would keep spinning inside one frame.
            co_await engine::WaitSeconds(0);
            ++t;
        }
    };
    engine.SetTimeScale(0);
    runner->StartRoutine(ticker(ticks));
    runner->StartRoutine(WaitGame(0.01, done));
    RunFrames(5);
    EXPECT_EQ(ticks, 5);
    EXPECT_EQ(done, 0);
    engine.SetTimeScale(1);
    RunFrames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineQueueTest, NegativeAndNotANumberDelaysWaitAsZero) {
    std::vector<int> woke;
    runner->StartRoutine(WakeAfter(-5, 0, woke));
    // NaN compares false with every number, so as a wake time it would upset a queue sorted by
    // time. Taken as zero, it wakes in start order with the other two.
    runner->StartRoutine(WakeAfter(std::nan(""), 1, woke));
    runner->StartRoutine(WakeAfter(0, 2, woke));
    EXPECT_TRUE(woke.empty());
    RunFrames(1);
    EXPECT_EQ(woke, (std::vector<int>{0, 1, 2}));
}

// Starts routines from its per-frame step: waits begun there must not end in the same frame.
class StartsInFrame : public engine::Component {
public:
    void OnFrame() override {
        if (started) return;
        started = true;
        StartRoutine(Steps(0));
        StartRoutine(Steps(1));
        StartRoutine(Steps(2));
        flag = true;  // the condition holds from now on, but its wait began this frame
    }
    // Each kind takes one sort of wait and adds one to resumed, so 3 means that none was left
    // behind. As a member coroutine it reaches the fields through this, so the component must live
    // until its last resume.
    engine::Routine Steps(int kind) {
        if (kind == 0)
            co_await engine::NextFrame();
        else if (kind == 1)
            co_await engine::WaitSeconds(0);
        else
            co_await engine::WaitUntil([this] { return flag; });
        ++resumed;
    }
    bool started = false;
    bool flag = false;
    int resumed = 0;
};

TEST_F(RoutineQueueTest, WaitsBegunInAFrameStepResumeInTheNextFrame) {
    auto* starter = Create("starter")->AddComponent<StartsInFrame>();
    RunFrames(1);  // its first OnFrame starts the routines
    EXPECT_TRUE(starter->started);
    EXPECT_EQ(starter->resumed, 0);
    RunFrames(1);
    EXPECT_EQ(starter->resumed, 3);
}

}  // namespace
