#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/Random.h"

namespace Kestrune {

// The declared values of an enum, in order, with their names. An enum that the helpers below work
// on gives one specialisation next to its declaration:
//   template <> struct EnumEntries<Personality> {
//       static constexpr std::array<std::pair<Personality, std::string_view>, 4> entries = {{...}};
//   };
template <class E>
struct EnumEntries;

class EnumUtility {
public:
    EnumUtility() = delete;

    template <class E>
    static constexpr int GetEnumCount() {
        return static_cast<int>(EnumEntries<E>::entries.size());
    }

    // Each declared value equally likely.
    template <class E>
    static E GetRandomEnum() {
        const auto& entries = EnumEntries<E>::entries;
        const int index = engine::Random::Shared().Range(0, static_cast<int>(entries.size()));
        return entries[static_cast<std::size_t>(index)].first;
    }

    // Empty for a value that is not declared.
    template <class E>
    static constexpr std::string_view GetEnumName(E value) {
        for (const auto& [entry, name] : EnumEntries<E>::entries)
            if (entry == value) return name;
        return {};
    }
};

}  // namespace Kestrune
