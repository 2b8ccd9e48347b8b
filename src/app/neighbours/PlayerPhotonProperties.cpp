/*
 * Shares a wolf's evolution and personality between players as whole-number room properties. The
 * Update methods write the local player's values through Publish, and the Get methods read a given
 * actor's values through IntProperty, which turns unusable data into an empty result that each
 * getter replaces with its own default.
 */
#include "app/neighbours/PlayerPhotonProperties.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/Log.h"
#include "platform/RoomClient.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

namespace {

// Empty both for a missing property and for one of another type, but only the second is logged.
std::optional<std::int32_t> IntProperty(const platform::RoomClient& client, int actor, const char* key) {
    const auto value = client.PlayerProperty(actor, key);
    if (!value) return std::nullopt;
    // The stored type must match exactly: a number held as another type is rejected, not
    // converted.
    if (const auto* number = std::get_if<std::int32_t>(&*value)) return *number;
    engine::Log::Warning(std::string("Player ") + std::to_string(actor) + "'s property " + key +
                         " is not a whole number; it is read as absent");
    return std::nullopt;
}

void Publish(const char* key, std::int32_t value) {
    if (platform::RoomClient::IsInstalled())
        platform::RoomClient::Instance().SetLocalPlayerProperty(key, value);
}

}  // namespace

void PlayerPhotonProperties::UpdateWolfEvolutionProperty(const CharacterEntity& wolf) {
    Publish(WOLF_EVOLUTION_KEY, wolf.evolution());
}

void PlayerPhotonProperties::UpdateWolfPersonalityProperty(const CharacterEntity& wolf) {
    Publish(WOLF_PERSONALITY_KEY, ToInt(wolf.Personality()));
}

int PlayerPhotonProperties::GetWolfEvolution(const platform::RoomClient& client, int actorNumber) {
    // A published 0 and a missing value look the same to the caller.
    return IntProperty(client, actorNumber, WOLF_EVOLUTION_KEY).value_or(0);
}

Personality PlayerPhotonProperties::GetWolfPersonality(const platform::RoomClient& client, int actorNumber) {
    const auto value = IntProperty(client, actorNumber, WOLF_PERSONALITY_KEY);
    if (!value) return Personality::Beta;
    // The number comes from another player's data, so it is checked before it becomes an enum
    // value.
    if (const auto personality = ToPersonality(*value)) return *personality;
    engine::Log::Warning("Player " + std::to_string(actorNumber) + "'s property " + WOLF_PERSONALITY_KEY +
                         " " + std::to_string(*value) + " is no personality; it is read as Beta");
    return Personality::Beta;
}

}  // namespace Kestrune
