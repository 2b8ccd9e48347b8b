/*
 * Checks the registry that hands out one implementation per interface type: which lookups report a
 * missing service, who may take a registration away and how long a registered object stays
 * reachable. Registrations are static, so the fixture resets them around each test, and it
 * captures the log to count reports.
 */
#include <gtest/gtest.h>

#include <memory>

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
    // Holds the address of log and is declared after it, so it is destroyed first, while the sink
    // still exists.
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
    // Having had a service in between makes its absence news again, so this lookup adds a second
    // line.
    EXPECT_EQ(engine::Service<ITestClock>::Get(), nullptr);
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(ServiceTest, FindIsSilentAndUnregisterLeavesASuccessorInPlace) {
    EXPECT_EQ(engine::Service<ITestClock>::Find(), nullptr);
    FixedTestClock first, second;
    engine::Service<ITestClock>::Register(&first);
    engine::Service<ITestClock>::Register(&second);
    // Unregister names the object it withdraws; first is no longer the one registered, so second
    // must stay.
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
    // Unregister was not called: the lookup itself must notice that the component's object has
    // gone.
    EXPECT_EQ(engine::Service<ITestClock>::Find(), nullptr);
}

TEST_F(ServiceTest, FindOrNamesTheDefaultAndASharedServiceLivesWhileRegistered) {
    FixedTestClock fallback;
    EXPECT_EQ(&engine::Service<ITestClock>::FindOr(fallback), &fallback);

    std::weak_ptr<ITestClock> watched;
    {
        auto shared = std::make_shared<FixedTestClock>();
        watched = shared;
        engine::Service<ITestClock>::Register(shared);
    }
    // The local owner is gone, so the registration alone keeps the object alive until Reset drops
    // it.
    ASSERT_FALSE(watched.expired());
    EXPECT_EQ(&engine::Service<ITestClock>::FindOr(fallback), watched.lock().get());
    engine::Service<ITestClock>::Reset();
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(&engine::Service<ITestClock>::FindOr(fallback), &fallback);
    EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
