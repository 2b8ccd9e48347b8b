/*
 * Draws names from three fixed lists with the shared random source. A full name takes one draw
 * from each list, while a single name takes one draw over all of them, which SingleNameAt maps
 * back to a list and a place in it.
 */
#include "core/util/FixedPlayerNames.h"

#include <algorithm>

#include "engine/Random.h"

namespace Kestrune {

namespace {
template <std::size_t N>
std::string_view Pick(const std::array<std::string_view, N>& names) {
    // Relies on Range leaving out its upper bound, since N itself would index past the end.
    return names[static_cast<std::size_t>(engine::Random::Shared().Range(0, static_cast<int>(N)))];
}
}  // namespace

std::string FixedPlayerNames::GetRandomName() {
    // Drawn in list order, so a scripted random source picks list 1, then 2, then 3.
    const std::string_view first = Pick(fixedNames1);
    const std::string_view second = Pick(fixedNames2);
    const std::string_view third = Pick(fixedNames3);
    std::string name;
    // The extra 2 covers the space and the hyphen.
    name.reserve(first.size() + second.size() + third.size() + 2);
    name.append(first).append(" ").append(second).append("-").append(third);
    return name;
}

std::string FixedPlayerNames::GetRandomSingleName() {
    return std::string(SingleNameAt(engine::Random::Shared().Range(0, SINGLE_NAME_COUNT)));
}

std::string_view FixedPlayerNames::SingleNameAt(int index) {
    index = std::clamp(index, 0, SINGLE_NAME_COUNT - 1);
    const int second = static_cast<int>(fixedNames1.size());
    const int third = second + static_cast<int>(fixedNames2.size());
    // Counting from 0, index 50 is past the 48 names of the first list and reads entry 2 of the
    // second; 100 is past 48 + 41 = 89 and reads entry 11 of the third.
    if (index < second) return fixedNames1[static_cast<std::size_t>(index)];
    if (index < third) return fixedNames2[static_cast<std::size_t>(index - second)];
    return fixedNames3[static_cast<std::size_t>(index - third)];
}

}  // namespace Kestrune
