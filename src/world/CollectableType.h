#pragma once

#include <optional>
#include <string_view>

namespace Kestrune {

// What a treasure is; only gold and gems pay.
enum class CollectableType { HORSESHOE = 0, GEM = 1, MEAT = 2, QUEST_ITEM = 3 };

class CollectableTypes {
public:
    CollectableTypes() = delete;

    static constexpr std::string_view Name(CollectableType type) {
        constexpr std::string_view NAMES[] = {"HORSESHOE", "GEM", "MEAT", "QUEST_ITEM"};
        const int index = static_cast<int>(type);
        return index >= 0 && index < 4 ? NAMES[index] : std::string_view{};
    }

    // The kind written as its name in the treasure asset; none for any other text.
    static constexpr std::optional<CollectableType> FromName(std::string_view name) {
        for (CollectableType type : {CollectableType::HORSESHOE, CollectableType::GEM, CollectableType::MEAT,
                                     CollectableType::QUEST_ITEM})
            if (Name(type) == name) return type;
        return std::nullopt;
    }
};

}  // namespace Kestrune
