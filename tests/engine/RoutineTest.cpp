#include <gtest/gtest.h>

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
    RunFor(0.24);
    EXPECT_EQ(done, 0);
    RunFrames(1);
    EXPECT_EQ(done, 1);
}

TEST_F(RoutineTest, RoutineRunsSynchronouslyToItsFirstWait) {
    int steps = 0;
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
