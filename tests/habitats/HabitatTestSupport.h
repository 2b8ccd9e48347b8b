#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/TimeProvider.h"
#include "engine/Component.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "habitats/HabitatModel.h"
#include "habitats/IHabitatHub.h"
#include "habitats/IWolfBodySpawner.h"
#include "platform/PreferenceStores.h"
#include "wolves/levels/XPandLevelBank.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune::test {

// A hub that holds gold and records every message the habitat code asks for.
class FakeHabitatHub : public IHabitatHub {
public:
    int PlayerLevel() const override { return playerLevel; }
    // Spends all or nothing. With 5 gold, a cost of 5 returns true and leaves 0, while a cost of 6
    // returns false and leaves 5.
    bool UseGold(int amount) override {
        if (amount > gold) return false;
        gold -= amount;
        return true;
    }
    void AddGold(int amount, bool) override { gold += amount; }
    void ShowInfo(std::string_view infoTerm) override { infos.emplace_back(infoTerm); }
    // Flattens the three arguments into one entry with the term first: name "LEVEL", value "4" and
    // term "Locked" give "Locked LEVEL=4".
    void ShowInfo(std::string_view paramName, std::string_view paramValue,
                  std::string_view infoTerm) override {
        infos.push_back(std::string(infoTerm) + " " + std::string(paramName) + "=" + std::string(paramValue));
    }
    // Stores the action without running it, so a test plays the player's consent by calling
    // dialogAction. The gold and meat dialogs share that one slot: a later dialog replaces the
    // action, while `dialogs` keeps both entries.
    void ShowNeedMoreGoldDialog(std::function<void()> action, int cost,
                                const std::string& bodyTerm) override {
        dialogAction = std::move(action);
        dialogs.push_back(bodyTerm + " " + std::to_string(cost));
    }
    // Logged among infos rather than in a list of its own, unlike the gem offers.
    void ShowGoldIAP() override { infos.emplace_back("InfoLabel_NotEnoughGold"); }
    void ShowGemIAP(int gemCost) override { gemOffers.push_back(gemCost); }
    HabitatModel* Habitats() override { return model.get(); }
    std::shared_ptr<CharacterEntity> SelectedWolf() const override { return selected; }
    // The id is recorded even without a store; `selected` then keeps its former value.
    void SetSelectedWolf(const CharEntityID& id) override {
        selectedId = id;
        if (store) selected = store->GetCharacter(id);
    }
    bool UseMeat(int amount) override {
        if (amount > meat) return false;
        meat -= amount;
        return true;
    }
    void ShowNeedMoreMeatDialog(std::function<void()> action, int cost,
                                const std::string& bodyTerm) override {
        dialogAction = std::move(action);
        dialogs.push_back(bodyTerm + " " + std::to_string(cost));
    }
    XPandLevelBank* WolfXpBank() override { return &xpBank; }

    int playerLevel = 1;
    int gold = 0;
    int meat = 0;
    // Not owned; whoever sets it must keep the manager alive as long as the hub is used.
    CharacterManager* store = nullptr;
    std::unique_ptr<HabitatModel> model;
    std::shared_ptr<CharacterEntity> selected;
    std::optional<CharEntityID> selectedId;
    XPandLevelBank xpBank;
    std::vector<std::string> infos;
    std::vector<std::string> dialogs;
    std::vector<int> gemOffers;
    std::function<void()> dialogAction;
};

// A game clock that only moves when told.
class HeldClock final : public TimeProvider {
public:
    platform::DateTime NowImpl() const override { return now; }
    // Fractions work, so 0.5 moves the clock by 30 seconds, and a negative value moves it back.
    void AddMinutes(double minutes) { now = now.AddMinutes(minutes); }
    platform::DateTime now = *platform::DateTime::FromCivil(2025, 3, 14, 9, 0, 0);
};

// The fake hub as a scene component, as the habitat code finds the real one.
class FakeHubComponent final : public engine::Component, public FakeHabitatHub {};

// Display bodies as plain objects named after the wolf.
class FakeBodySpawner final : public engine::Component, public IWolfBodySpawner {
public:
    engine::GameObject* SpawnDisplayWolf(CharacterEntity& wolf, engine::GameObject& parent) override {
        ++spawned;
        return engine::CreateObject("Body " + wolf.name(), &parent);
    }
    int spawned = 0;
};

// Fresh in-memory stores and a hand-wound clock for every test.
class HabitatStoreFixture {
public:
    // The fixed seed makes draws from the shared generator repeat from run to run.
    HabitatStoreFixture() {
        platform::Prefs::ResetInMemory();
        engine::Random::Shared().Seed(3);
        clock = std::make_shared<HeldClock>();
        engine::Service<Kestrune::TimeProvider>::Register(clock);
    }
    // The provider is global, so without this the held clock would stay registered for the next
    // test.
    ~HabitatStoreFixture() { TimeProvider::ResetToDefault(); }

    std::shared_ptr<CharacterEntity> AddWolf(CharacterManager& store, int habitat, int kind, int level = 1) {
        return store.AddNewCharacter(habitat, CharacterDataContainer::GetCharacterData(kind), 0, "Wolf",
                                     Personality::Beta, level);
    }

    std::shared_ptr<HeldClock> clock;
};

}  // namespace Kestrune::test
