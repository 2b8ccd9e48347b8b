/*
 * Supplies the world in which the event model is tested: a hub with real level and card banks,
 * short builders for tasks, prizes and events, and a fixture that ties them together. A test sets
 * the level and the chain, then calls Load(), which builds a model that subscribes and reads the
 * saved preferences. The hub and the gem payment are reached through engine::Service, so both are
 * registered on construction and reset on destruction. Gem requests and offers are recorded in
 * vectors, and the flag gemsPaid decides whether a payment succeeds.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "abilities/AbilityCardBank.h"
#include "core/time/GemPayment.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "game/ScenePart.h"
#include "progression/events/LimitedTimeEvent.h"
#include "progression/events/TimedEventContainer.h"
#include "progression/events/TimedEventModel.h"
#include "support/EngineFixture.h"
#include "wolves/BankTestSupport.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"

namespace test {

// The hub's banks the event chain reaches: the player's level and the ability cards.
class EventHub final : public Kestrune::IOversightHub {
public:
    // The service is given a bare pointer to this object, so the destructor has to withdraw it
    // before the hub's memory goes.
    EventHub() { engine::Service<Kestrune::IOversightHub>::Register(this); }
    ~EventHub() override { engine::Service<Kestrune::IOversightHub>::Reset(); }

    Kestrune::PlayerXpBank* GetPlayerXpBank() override { return &levels; }
    Kestrune::XPandLevelBank* GetXpAndLevelBank() override { return nullptr; }
    Kestrune::AbilityCardBank* GetAbilityCardBank() override { return &cards; }
    std::shared_ptr<Kestrune::CharacterEntity> GetSelectedCharacter() override { return nullptr; }
    void SetCurrentWolfTransform(engine::GameObject*) override {}
    void ShowGemIAP(int) override {}
    engine::Event<engine::Transform&>& CurrentWolfChanged() override { return wolfChanged; }

    Kestrune::PlayerXpBank levels;
    Kestrune::AbilityCardBank cards;
    engine::Event<engine::Transform&> wolfChanged;
};

// Leaving `points` out selects the default value for the task type. Passing a number, even 0,
// switches the default off and uses that number.
inline Kestrune::TimedEventTask Task(Kestrune::TimedEventTaskType type,
                                     std::optional<int> points = std::nullopt) {
    Kestrune::TimedEventTask task;
    task.Type = type;
    task.useDefaultPointValue = !points;
    task.pointValue = points.value_or(0);
    return task;
}

inline Kestrune::TimedEventPrize Prize(Kestrune::TimedEventPrizeType type, float percent, int quantity) {
    Kestrune::TimedEventPrize prize;
    prize.type = type;
    prize.percentRequired = percent;
    prize.quantity = quantity;
    // Starts equal to the authored amount, so a prize that no scaling has touched still has a
    // usable quantity.
    prize.ScaledQuantity = quantity;
    return prize;
}

// The last two arguments matter to few tests: a gem cost of 0 means no gem price, and the time
// limit is in hours.
inline std::shared_ptr<Kestrune::LimitedTimeEvent> Event(int id, int required, int freePoints,
                                                         std::vector<Kestrune::TimedEventTask> tasks,
                                                         std::vector<Kestrune::TimedEventPrize> prizes,
                                                         int gemCost = 0, int hours = 24) {
    auto event = std::make_shared<Kestrune::LimitedTimeEvent>();
    event->EventID = id;
    event->TimeLimit = hours;
    event->PointsRequired = required;
    event->FreePoints = freePoints;
    event->gemCost = gemCost;
    event->eventTasks = std::move(tasks);
    event->eventPrizes = std::move(prizes);
    return event;
}

// Fresh stores and a hand-wound game clock, the hub at a player level, a scene container with the
// chain the test gives, and a model made as the event screen makes it.
class TimedEventFixture : public EngineFixture {
protected:
    TimedEventFixture() {
        // Both callbacks read the fixture's members when they are called, so a test can change
        // gemsPaid after the model is loaded. They capture `this`, which is why the destructor
        // resets the service.
        engine::Service<Kestrune::GemPayment>::Register(std::make_shared<Kestrune::GemPayment>(
            Kestrune::GemPayment{[this](int gems) {
                                     gemsAsked.push_back(gems);
                                     return gemsPaid;
                                 },
                                 [this](int gems) { gemOffers.push_back(gems); }}));
    }
    ~TimedEventFixture() override { engine::Service<Kestrune::GemPayment>::Reset(); }

    void SetChain(std::vector<std::shared_ptr<Kestrune::LimitedTimeEvent>> events) {
        // The container is created once and kept; later calls replace its list only. A model
        // already loaded is not told, so call Load() afterwards.
        if (!container) container = test::AddService<Kestrune::TimedEventContainer>(Create("Events"));
        container->TimedEvents = std::move(events);
    }
    // Drops the model before making the next, as a new scene does.
    Kestrune::TimedEventModel& Load() {
        // Assigning the new model directly would construct it while the old one was still alive,
        // and for a moment there would be two.
        model.reset();
        model = std::make_unique<Kestrune::TimedEventModel>();
        // Subscribing comes first because GetPrefs can already start or even complete an event. A
        // test that must hear what happens during the load has to do these steps by hand and
        // connect before GetPrefs.
        model->SubscribeToEvents();
        model->GetPrefs();
        return *model;
    }
    // Stores the level and then announces it, as a level-up does. Tests that want the level
    // changed without a notice call hub.levels.SetPlayerLevel alone.
    void SetLevel(int level) {
        hub.levels.SetPlayerLevel(level);
        hub.levels.AnnouncePlayerLevel(level);
    }
    static platform::SecondStore& Second() { return platform::Prefs::Second(); }

    // Members are destroyed in reverse order, so the model goes before the hub and the bank world
    // declared above it.
    ScopedBankWorld world;
    EventHub hub;
    Kestrune::TimedEventContainer* container = nullptr;
    std::unique_ptr<Kestrune::TimedEventModel> model;
    bool gemsPaid = true;
    std::vector<int> gemsAsked;
    std::vector<int> gemOffers;
};

}  // namespace test
