#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Kestrune {

// The key of an owned wolf: its habitat and its position there. Held through a shared pointer, so a
// renumbering by the store is seen by everyone holding the id.
class CharEntityID {
public:
    CharEntityID(int habitatID, int index) : habitatID(habitatID), index(index) {}

    // 8993 + 23 * habitat + index, wrapping like 32-bit integers.
    constexpr std::int32_t HashValue() const {
        std::uint32_t value =
            8993u + 23u * static_cast<std::uint32_t>(habitatID) + static_cast<std::uint32_t>(index);
        return static_cast<std::int32_t>(value);
    }
    // Equal when the hash values are; with indices 0..3 that is both fields equal.
    friend bool operator==(const CharEntityID& a, const CharEntityID& b) {
        return a.HashValue() == b.HashValue();
    }

    int habitatID;
    int index;
};

}  // namespace Kestrune

template <>
struct std::hash<Kestrune::CharEntityID> {
    std::size_t operator()(const Kestrune::CharEntityID& id) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(id.HashValue()));
    }
};
