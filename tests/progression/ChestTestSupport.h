#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/time/GemPayment.h"
#include "core/time/TimeDelaySpawner.h"
#include "core/time/TimeProvider.h"
#include "engine/Service.h"
#include "game/ScenePart.h"
#include "platform/PreferenceStores.h"
#include "progression/chests/IChestService.h"
#include "support/UIFixture.h"

namespace test {

// A game clock that only moves when told.
class HeldClock final : public Kestrune::TimeProvider {
public:
    platform::DateTime NowImpl() const override { return now; }
    platform::DateTime now = *platform::DateTime::FromCivil(2030, 1, 2, 10, 0, 0);
};

// Chest assets of the tests' choosing; openings are recorded, with a look at the save as it was.
class FakeChestService final : public Kestrune::IChestService {
public:
    double HoursToOpen(Kestrune::ChestType) override { return hours; }
    int UnlockCost(Kestrune::ChestType) override { return unlockCost; }
    std::string ModelTemplate(Kestrune::ChestType) override { return {}; }
    Kestrune::ChestType BattleChestToGive() override { return battleChest; }
    void OpenChest(Kestrune::ChestType type) override {
        opened.push_back(type);
        if (onOpen) onOpen(type);
    }

    double hours = 4;
    int unlockCost = 40;
    Kestrune::ChestType battleChest = Kestrune::ChestType::BATTLE_NORMAL;
    std::vector<Kestrune::ChestType> opened;
    std::function<void(Kestrune::ChestType)> onOpen;
};

// Fresh stores, a held game clock, a wallet of gems behind the gem payment, the timed-action spawner
// and the fake chest service, all put back when the test ends.
class ChestFixture : public UIFixture {
protected:
    ChestFixture() {
        platform::Prefs::ResetInMemory();
        engine::Service<Kestrune::TimeProvider>::Register(clock);
        engine::Service<Kestrune::IChestService>::Register(&chests);
        engine::Service<Kestrune::GemPayment>::Register(std::make_shared<Kestrune::GemPayment>(
            Kestrune::GemPayment{[this](int gems) {
                                     if (gems > wallet) return false;
                                     wallet -= gems;
                                     return true;
                                 },
                                 [this](int cost) { offered.push_back(cost); }}));
        Kestrune::TimeDelaySpawner::RegisterTemplate();
        Build([&] { test::AddServiceIfFree<Kestrune::TimeDelaySpawner>(Create("TimeDelaySpawner")); });
    }
    ~ChestFixture() override {
        engine::Service<Kestrune::GemPayment>::Reset();
        engine::Service<Kestrune::IChestService>::Reset();
        Kestrune::TimeProvider::ResetToDefault();
        platform::Prefs::ResetInMemory();
    }

    std::shared_ptr<HeldClock> clock = std::make_shared<HeldClock>();
    FakeChestService chests;
    int wallet = 0;
    std::vector<int> offered;
};

}  // namespace test
