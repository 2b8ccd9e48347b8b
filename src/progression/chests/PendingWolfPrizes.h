#pragma once

#include <string_view>
#include <vector>

namespace Kestrune {

class HabitatController;

// Wolves won from chests while no habitat had room and none could be added. They are kept in the
// save ("PendingChestWolves", second store: kind ids, comma separated) and placed as soon as there
// is room, so a won wolf is never dropped.
class PendingWolfPrizes {
public:
    static constexpr std::string_view PENDING_KEY = "PendingChestWolves";

    static std::vector<int> Load();
    static void Add(int wolfID);
    // Places what it can, in the order won; returns how many were placed.
    static int PlacePending(HabitatController& habitats);
    // Places one wolf without a change of screen: a free place, else a new habitat. False when
    // neither had room.
    static bool TryPlace(HabitatController& habitats, int wolfID);

private:
    static void Save(const std::vector<int>& ids);
};

}  // namespace Kestrune
