#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/TimeProvider.h"
#include "engine/Random.h"
#include "habitats/IHabitatHub.h"
#include "platform/PreferenceStores.h"
#include "wolves/CharacterDataContainer.h"
#include "wolves/CharacterManager.h"

namespace Kestrune::test {

// A hub that holds gold and records every message the habitat code asks for.
class FakeHabitatHub final : public IHabitatHub {
public:
    int PlayerLevel() const override { return playerLevel; }
    bool UseGold(int amount) override {
        if (amount > gold) return false;
        gold -= amount;
        return true;
    }
    void AddGold(int amount, bool) override { gold += amount; }
    void ShowInfo(std::string_view infoTerm) override { infos.emplace_back(infoTerm); }
    void ShowInfo(std::string_view paramName, std::string_view paramValue, std::string_view infoTerm) override {
        infos.push_back(std::string(infoTerm) + " " + std::string(paramName) + "=" + std::string(paramValue));
    }
    void ShowNeedMoreGoldDialog(std::function<void()> action, int cost, const std::string& bodyTerm) override {
        dialogAction = std::move(action);
        dialogs.push_back(bodyTerm + " " + std::to_string(cost));
    }
    void ShowGoldIAP() override { infos.emplace_back("InfoLabel_NotEnoughGold"); }

    int playerLevel = 1;
    int gold = 0;
    std::vector<std::string> infos;
    std::vector<std::string> dialogs;
    std::function<void()> dialogAction;
};

// A game clock that only moves when told.
class HeldClock final : public TimeProvider {
public:
    platform::DateTime NowImpl() const override { return now; }
    void AddMinutes(double minutes) { now = now.AddMinutes(minutes); }
    platform::DateTime now = *platform::DateTime::FromCivil(2025, 3, 14, 9, 0, 0);
};

// Fresh in-memory stores and a hand-wound clock for every test.
class HabitatStoreFixture {
public:
    HabitatStoreFixture() {
        platform::Prefs::ResetInMemory();
        engine::Random::Shared().Seed(3);
        clock = std::make_shared<HeldClock>();
        TimeProvider::SetInstance(clock);
    }
    ~HabitatStoreFixture() { TimeProvider::ResetToDefault(); }

    std::shared_ptr<CharacterEntity> AddWolf(CharacterManager& store, int habitat, int kind, int level = 1) {
        return store.AddNewCharacter(habitat, CharacterDataContainer::GetCharacterData(kind), 0, "Wolf",
                                     Personality::Beta, level);
    }

    std::shared_ptr<HeldClock> clock;
};

}  // namespace Kestrune::test
