#pragma once

#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Service.h"
#include "platform/SandboxSocialNetwork.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"

namespace test {

// A main-scene hub that records the rewards granted through it and holds a player level.
class RecordingHub final : public Kestrune::IOversightHub {
public:
    // The service is given a bare pointer, so the hub must stay alive and in place until its
    // destructor unregisters it.
    RecordingHub() { engine::Service<Kestrune::IOversightHub>::Register(this); }
    ~RecordingHub() override { engine::Service<Kestrune::IOversightHub>::Unregister(this); }

    Kestrune::PlayerXpBank* GetPlayerXpBank() override { return &bank; }
    Kestrune::XPandLevelBank* GetXpAndLevelBank() override { return nullptr; }
    std::shared_ptr<Kestrune::CharacterEntity> GetSelectedCharacter() override { return nullptr; }
    void SetCurrentWolfTransform(engine::GameObject*) override {}
    void ShowGemIAP(int) override {}
    // Rewards are written down but no supply changes, so a test must read MeatGranted here and not
    // the Meat amount.
    void AddResourcesToBankFromReward(int gold, int gems, int xp, int food) override {
        rewards.push_back({gold, gems, xp, food});
    }
    engine::Sink<engine::Transform&>& CurrentWolfChanged() override { return wolfChanged; }

    struct Reward {
        int gold, gems, xp, food;
    };
    std::vector<Reward> rewards;
    int MeatGranted() const {
        int total = 0;
        for (const Reward& r : rewards) total += r.food;
        return total;
    }
    // Handed out by address; a test sets the player's level directly on it.
    Kestrune::PlayerXpBank bank;
    engine::Event<engine::Transform&> wolfChanged;
};

// The sandbox social network installed for the test.
class ScopedSocialNetwork {
public:
    ScopedSocialNetwork() { platform::SocialNetwork::Install(&network); }
    ~ScopedSocialNetwork() { platform::SocialNetwork::Install(nullptr); }
    platform::SandboxSocialNetwork network;
};

}  // namespace test
