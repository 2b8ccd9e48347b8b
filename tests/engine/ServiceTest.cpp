#include <gtest/gtest.h>

#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"

namespace {

class ITestClock {
public:
    virtual ~ITestClock() = default;
    virtual int Now() const = 0;
};

class FixedTestClock final : public ITestClock {
public:
    int Now() const override { return 7; }
};

class TestClockComponent final : public engine::Component, public ITestClock {
public:
    int Now() const override { return 9; }
};

class ServiceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Service<ITestClock>::Reset(); }
    void TearDown() override { engine::Service<ITestClock>::Reset(); }
    engine::CapturingLogSink log;
    engine::ScopedLogSink scoped{&log};
};

TEST_F(ServiceTest, AMissingServiceIsReportedByNameOnceUntilOneIsRegistered) {
    EXPECT_EQ(engine::Service<ITestClock>::Get(), nullptr);
    EXPECT_EQ(engine::Service<ITestClock>::Get(), nullptr);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Service missing: (anonymous namespace)::ITestClock is not registered"));

    FixedTestClock clock;
    engine::Service<ITestClock>::Register(&clock);
    EXPECT_EQ(engine::Service<ITestClock>::Get()->Now(), 7);
    engine::Service<ITestClock>::Reset();
    EXPECT_EQ(engine::Service<ITestClock>::Get(), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(ServiceTest, FindIsSilentAndUnregisterLeavesASuccessorInPlace) {
    EXPECT_EQ(engine::Service<ITestClock>::Find(), nullptr);
    FixedTestClock first, second;
    engine::Service<ITestClock>::Register(&first);
    engine::Service<ITestClock>::Register(&second);
    engine::Service<ITestClock>::Unregister(&first);
    EXPECT_TRUE(engine::Service<ITestClock>::Is(&second));
    engine::Service<ITestClock>::Unregister(&second);
    EXPECT_EQ(engine::Service<ITestClock>::Find(), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(ServiceTest, AComponentServiceReadsNullOnceItsObjectIsDestroyed) {
    engine::Engine engine;
    engine::GameObject* holder = engine.CreateObject("Clock");
    auto* clock = holder->AddComponent<TestClockComponent>();
    engine::Service<ITestClock>::Register(clock);
    EXPECT_EQ(engine::Service<ITestClock>::Find()->Now(), 9);
    engine.Destroy(holder);
    engine.Step(0.02f);
    EXPECT_EQ(engine::Service<ITestClock>::Find(), nullptr);
}

}  // namespace
