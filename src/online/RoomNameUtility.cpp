/*
 * Builds room names and takes them apart again. A full name joins the type word, a random id and a
 * display name with spaces, and GetDisplayRoomName cuts at a fixed position, so both sides must
 * change together. The random picks share one generator, so the order of calls decides what each
 * one gets.
 */
#include "online/RoomNameUtility.h"

#include <cstdio>

#include "engine/Random.h"

namespace Kestrune {

namespace {
constexpr std::string_view SOLO_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr int ROOM_ID_LIMIT = 1000000;
// "MAIN", a space, six digits and a space come to 12 characters.
constexpr std::size_t DISPLAY_NAME_START = 12;
// Shorter names, such as the nine-character solo one, are shown whole; being above the cut
// position, this also keeps substr from throwing.
constexpr std::size_t WHOLE_NAME_BELOW = 14;
constexpr std::uint32_t ROOM_NAMES_SALT = 0x5200;

// One source of its own, made at first use from the game's seeded one without moving it on, so a
// trip through the loading scene leaves every other seeded draw as it was.
engine::Random& Draws() {
    static engine::Random draws = engine::Random::Shared().Branch(ROOM_NAMES_SALT);
    return draws;
}
}  // namespace

std::string RoomNameUtility::CreateFullRoomName(std::string_view displayName, RoomType type) {
    return std::string(GetRoomTypeString(type)) + " " + CreateRandomRoomID() + " " + std::string(displayName);
}

std::string_view RoomNameUtility::GetRoomTypeString(RoomType type) {
    switch (type) {
        case RoomType::MAIN:
            return "MAIN";
        case RoomType::START:
            return "START";
        case RoomType::INVALID:
            return "INVALID";
    }
    // Reached for a number cast to RoomType that matches no enumerator.
    return "INVALID";
}

std::string RoomNameUtility::CreateRandomRoomID() {
    char id[8];
    // Zero-padded, so 4217 becomes "004217" and the display name keeps its position. Six digits
    // and the terminator fit the buffer.
    std::snprintf(id, sizeof id, "%06d", Draws().Range(0, ROOM_ID_LIMIT));
    return id;
}

std::string RoomNameUtility::GetDisplayRoomName(std::string_view roomName) {
    return std::string(roomName.size() < WHOLE_NAME_BELOW ? roomName : roomName.substr(DISPLAY_NAME_START));
}

RoomType RoomNameUtility::GetRoomType(std::string_view roomName) {
    return roomName.size() >= 4 && roomName.substr(0, 4) == "MAIN" ? RoomType::MAIN : RoomType::INVALID;
}

std::string RoomNameUtility::GetRandomDisplayName() {
    // The upper bound must stay exclusive: 14 names give indexes 0 to 13.
    const int index = Draws().Range(0, static_cast<int>(RandomRoomNameList.size()));
    return std::string(RandomRoomNameList[static_cast<std::size_t>(index)]);
}

std::string RoomNameUtility::GetRandomRoomName(RoomType type) {
    return CreateFullRoomName(GetRandomDisplayName(), type);
}

std::string RoomNameUtility::GetRandomRoomString() {
    std::string name;
    for (int i = 0; i < SOLO_ROOM_NAME_LENGTH; ++i)
        name +=
            SOLO_ALPHABET[static_cast<std::size_t>(Draws().Range(0, static_cast<int>(SOLO_ALPHABET.size())))];
    return name;
}

}  // namespace Kestrune
