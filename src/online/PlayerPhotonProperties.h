#pragma once

#include <memory>

#include "core/util/IntIdEventArgs.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "world/IPlayerRoomProperties.h"

namespace Kestrune {

class IOversightHub;
class PlayerXpBank;

// The local player's level and the looks of the wolf it shows, published as player properties of the
// room; and the same values read for any other player. Whatever a peer published is checked and held
// to its range, so a bad value never reaches a label.
class PlayerPhotonProperties : public engine::Component, public IPlayerRoomProperties {
public:
    static constexpr const char* PLAYER_LEVEL_KEY = "PlayerLevel";
    static constexpr const char* WOLF_EVOLUTION_KEY = "CurrentWolfEvolution";
    static constexpr const char* WOLF_PERSONALITY_KEY = "CurrentWolfPersonality";

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

    void UpdatePlayerLevelProperty(PlayerXpBank& sender, const IntIdEventArgs& args);
    void SetCurrentWolf(CharacterEntity& wolf) override;
    static void UpdateWolfEvolutionProperty(const CharacterEntity& wolf);
    static void UpdateWolfPersonalityProperty(const CharacterEntity& wolf);

    static int GetPlayerLevel(const platform::RoomClient& client, int actorNumber);
    int GetWolfEvolution(const platform::RoomClient& client, int actorNumber) const override;
    Personality GetWolfPersonality(const platform::RoomClient& client, int actorNumber) const override;

    std::shared_ptr<CharacterEntity> currentWolf;
    IOversightHub* oversightModel = nullptr;

    // Told of each new current wolf (the likes publish its count).
    engine::Event<PlayerPhotonProperties, CharacterEntity&> CurrentWolfSet;

private:
    engine::Connection levelChanged_;
};

}  // namespace Kestrune
