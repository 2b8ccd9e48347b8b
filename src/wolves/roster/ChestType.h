#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace Kestrune {

// The kinds of chest. The numbers are saved (chest slots, offers) and tested in ranges by the chest
// choice, so they stay as written; there is no kind 9 or 10.
enum class ChestType : int {
    COMMON = 0,
    ENDANGERED = 1,
    MIGHTY = 2,
    RARE = 3,
    HERO = 4,
    FacebookShareChest = 5,
    DAILY_NORMAL = 6,
    DAILY_UNCOMMON = 7,
    DAILY_SPECIAL = 8,
    BATTLE_NORMAL = 11,
    BATTLE_UNCOMMON = 12,
    BATTLE_SPECIAL = 13,
    TUTORIAL = 14,
    RATE_US_CHEST = 15,
    STARTER_OFFER_CHEST = 16,
    MAJESTIC_OFFER_CHEST = 17,
    SKYBOUND_OFFER_CHEST = 18,
    BATTLEHERO_OFFER_CHEST = 19,
    NIGHTHUNTER_OFFER_CHEST = 20,
    FORESTSENTINEL_OFFER_CHEST = 21,
    GRACEFULGODDESS_OFFER_CHEST = 22,
    REWARDEDVIDEOS_CHEST = 23,
};

inline constexpr std::array<ChestType, 22> ALL_CHEST_TYPES = {
    ChestType::COMMON,
    ChestType::ENDANGERED,
    ChestType::MIGHTY,
    ChestType::RARE,
    ChestType::HERO,
    ChestType::FacebookShareChest,
    ChestType::DAILY_NORMAL,
    ChestType::DAILY_UNCOMMON,
    ChestType::DAILY_SPECIAL,
    ChestType::BATTLE_NORMAL,
    ChestType::BATTLE_UNCOMMON,
    ChestType::BATTLE_SPECIAL,
    ChestType::TUTORIAL,
    ChestType::RATE_US_CHEST,
    ChestType::STARTER_OFFER_CHEST,
    ChestType::MAJESTIC_OFFER_CHEST,
    ChestType::SKYBOUND_OFFER_CHEST,
    ChestType::BATTLEHERO_OFFER_CHEST,
    ChestType::NIGHTHUNTER_OFFER_CHEST,
    ChestType::FORESTSENTINEL_OFFER_CHEST,
    ChestType::GRACEFULGODDESS_OFFER_CHEST,
    ChestType::REWARDEDVIDEOS_CHEST,
};

// The kind's name as written in the enum (also the name of its asset file).
constexpr std::string_view ChestTypeName(ChestType type) {
    switch (type) {
        case ChestType::COMMON:
            return "COMMON";
        case ChestType::ENDANGERED:
            return "ENDANGERED";
        case ChestType::MIGHTY:
            return "MIGHTY";
        case ChestType::RARE:
            return "RARE";
        case ChestType::HERO:
            return "HERO";
        case ChestType::FacebookShareChest:
            return "FacebookShareChest";
        case ChestType::DAILY_NORMAL:
            return "DAILY_NORMAL";
        case ChestType::DAILY_UNCOMMON:
            return "DAILY_UNCOMMON";
        case ChestType::DAILY_SPECIAL:
            return "DAILY_SPECIAL";
        case ChestType::BATTLE_NORMAL:
            return "BATTLE_NORMAL";
        case ChestType::BATTLE_UNCOMMON:
            return "BATTLE_UNCOMMON";
        case ChestType::BATTLE_SPECIAL:
            return "BATTLE_SPECIAL";
        case ChestType::TUTORIAL:
            return "TUTORIAL";
        case ChestType::RATE_US_CHEST:
            return "RATE_US_CHEST";
        case ChestType::STARTER_OFFER_CHEST:
            return "STARTER_OFFER_CHEST";
        case ChestType::MAJESTIC_OFFER_CHEST:
            return "MAJESTIC_OFFER_CHEST";
        case ChestType::SKYBOUND_OFFER_CHEST:
            return "SKYBOUND_OFFER_CHEST";
        case ChestType::BATTLEHERO_OFFER_CHEST:
            return "BATTLEHERO_OFFER_CHEST";
        case ChestType::NIGHTHUNTER_OFFER_CHEST:
            return "NIGHTHUNTER_OFFER_CHEST";
        case ChestType::FORESTSENTINEL_OFFER_CHEST:
            return "FORESTSENTINEL_OFFER_CHEST";
        case ChestType::GRACEFULGODDESS_OFFER_CHEST:
            return "GRACEFULGODDESS_OFFER_CHEST";
        case ChestType::REWARDEDVIDEOS_CHEST:
            return "REWARDEDVIDEOS_CHEST";
    }
    return "COMMON";
}

// The one way from a saved or passed integer to a kind; none for 9, 10 and anything outside 0..23.
constexpr std::optional<ChestType> ToChestType(int value) {
    for (const ChestType type : ALL_CHEST_TYPES) {
        if (static_cast<int>(type) == value) return type;
    }
    return std::nullopt;
}

// The kind named as in the enum; none for an unknown name.
constexpr std::optional<ChestType> ChestTypeFromName(std::string_view name) {
    for (const ChestType type : ALL_CHEST_TYPES) {
        if (ChestTypeName(type) == name) return type;
    }
    return std::nullopt;
}

}  // namespace Kestrune
