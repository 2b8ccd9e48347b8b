/*
 * Publishes the local player's level and current wolf as room properties and reads the same
 * properties of other players. OnBegin publishes the starting values and subscribes to level
 * changes; SetCurrentWolf publishes a new wolf and then raises CurrentWolfSet, which
 * LikesController uses to publish that wolf's likes. The readers treat what they receive as
 * unchecked input: a missing or wrongly typed value becomes a default, and a number out of range
 * is clamped or replaced.
 */
#include "online/PlayerPhotonProperties.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "platform/RoomClient.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

namespace {

constexpr int DEFAULT_LEVEL = 1;
constexpr int DEFAULT_EVOLUTION = 0;

// An absent property is normal and gives nullopt silently; one of another type gives the same
// result but is logged, so callers handle a single case.
std::optional<std::int32_t> IntProperty(const platform::RoomClient& client, int actor, const char* key) {
    const auto value = client.PlayerProperty(actor, key);
    if (!value) return std::nullopt;
    if (const auto* number = std::get_if<std::int32_t>(&*value)) return *number;
    engine::Log::Warning(std::string("Player ") + std::to_string(actor) + "'s property " + key +
                         " is not a whole number; it is read as absent");
    return std::nullopt;
}

// Returns the nearest allowed value and logs when that differs: with a range starting at 1, a
// published 0 reads as 1.
int Clamped(int value, int low, int high, int actor, const char* key) {
    const int held = std::clamp(value, low, high);
    if (held != value)
        engine::Log::Warning("Player " + std::to_string(actor) + "'s property " + key + " " +
                             std::to_string(value) + " is out of range; it is read as " +
                             std::to_string(held));
    return held;
}

void Publish(const char* key, std::int32_t value) {
    // Without a client there is no room to tell, so the value is dropped; the callers need no
    // check of their own.
    if (platform::RoomClient::IsInstalled())
        platform::RoomClient::Instance().SetLocalPlayerProperty(key, value);
}

}  // namespace

void PlayerPhotonProperties::OnCreate() {
    oversightModel = IOversightHub::Find(engine::Engine::Get());
}

void PlayerPhotonProperties::OnBegin() {
    // The lookup is repeated for a hub that was not available in OnCreate.
    if (!oversightModel) oversightModel = IOversightHub::Find(engine::Engine::Get());
    if (!oversightModel) {
        engine::Log::Warning("PlayerPhotonProperties found no OversightModel; the level is not shared");
        return;
    }
    if (PlayerXpBank* bank = oversightModel->GetPlayerXpBank()) {
        // The event reports later changes alone, so the present level is published once by hand.
        Publish(PLAYER_LEVEL_KEY, bank->PlayerLevel());
        levelChanged_ =
            bank->PlayerLevelChanged.Subscribe([this](PlayerXpBank& sender, const IntIdEventArgs& args) {
                UpdatePlayerLevelProperty(sender, args);
            });
    }
    if (auto wolf = oversightModel->GetSelectedCharacter()) SetCurrentWolf(*wolf);
}

void PlayerPhotonProperties::OnDestroy() {
    levelChanged_.Disconnect();
    engine::Service<IPlayerRoomProperties>::Unregister(this);
}

// The new level arrives in the event's ID field, so the bank is not asked again.
void PlayerPhotonProperties::UpdatePlayerLevelProperty(PlayerXpBank&, const IntIdEventArgs& args) {
    Publish(PLAYER_LEVEL_KEY, args.ID);
}

void PlayerPhotonProperties::SetCurrentWolf(CharacterEntity& wolf) {
    std::shared_ptr<CharacterEntity> selected =
        oversightModel ? oversightModel->GetSelectedCharacter() : nullptr;
    // A reference cannot share ownership, so the pointer is taken from the hub when it holds this
    // same object. For a wolf that is not the selected one currentWolf becomes null, yet its
    // properties are still published.
    currentWolf = selected.get() == &wolf ? selected : nullptr;
    UpdateWolfEvolutionProperty(wolf);
    UpdateWolfPersonalityProperty(wolf);
    // Raised last, so listeners run after currentWolf and both properties have been set.
    CurrentWolfSet.Raise(wolf);
}

void PlayerPhotonProperties::UpdateWolfEvolutionProperty(const CharacterEntity& wolf) {
    Publish(WOLF_EVOLUTION_KEY, wolf.evolution());
}

void PlayerPhotonProperties::UpdateWolfPersonalityProperty(const CharacterEntity& wolf) {
    Publish(WOLF_PERSONALITY_KEY, ToInt(wolf.Personality()));
}

// A player who has published no level yet counts as level 1, the same as the lowest level the
// clamp allows.
int PlayerPhotonProperties::GetPlayerLevel(const platform::RoomClient& client, int actorNumber) {
    const auto value = IntProperty(client, actorNumber, PLAYER_LEVEL_KEY);
    if (!value) return DEFAULT_LEVEL;
    return Clamped(*value, 1, PlayerXpBank::MaxPlayerLevel(), actorNumber, PLAYER_LEVEL_KEY);
}

int PlayerPhotonProperties::GetWolfEvolution(const platform::RoomClient& client, int actorNumber) const {
    const auto value = IntProperty(client, actorNumber, WOLF_EVOLUTION_KEY);
    if (!value) return DEFAULT_EVOLUTION;
    // Evolution starts at 0, unlike the level, so 0 is a valid value here and passes without a
    // warning.
    return Clamped(*value, 0, CharacterEntity::MAX_EVOLUTION_LEVEL, actorNumber, WOLF_EVOLUTION_KEY);
}

Personality PlayerPhotonProperties::GetWolfPersonality(const platform::RoomClient& client,
                                                       int actorNumber) const {
    const auto value = IntProperty(client, actorNumber, WOLF_PERSONALITY_KEY);
    // An absent personality gives Beta without a warning; an unknown number gives Beta with one.
    if (!value) return Personality::Beta;
    // A number outside the four names no personality, so it reads as the default rather than a neighbour.
    if (const auto personality = ToPersonality(*value)) return *personality;
    engine::Log::Warning("Player " + std::to_string(actorNumber) + "'s property " + WOLF_PERSONALITY_KEY +
                         " " + std::to_string(*value) + " is no personality; it is read as Beta");
    return Personality::Beta;
}

}  // namespace Kestrune
