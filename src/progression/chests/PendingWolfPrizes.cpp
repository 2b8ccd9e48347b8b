/*
 * Keeps wolves that found no room as a comma separated queue in the preference store. Add appends
 * to the queue, and PlacePending empties it from the front through TryPlace, so the order in which
 * wolves were won survives restarts.
 */
#include "progression/chests/PendingWolfPrizes.h"

#include <charconv>
#include <string>

#include "engine/Log.h"
#include "habitats/HabitatController.h"
#include "platform/PreferenceStores.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {

std::vector<int> PendingWolfPrizes::Load() {
    const std::string text = platform::Prefs::Second().GetString(PENDING_KEY);
    std::vector<int> ids;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        int id = 0;
        const auto [ptr, ec] = std::from_chars(text.data() + start, text.data() + end, id);
        // The whole piece must be a number and a known kind. "12x" stops early at the x, and the
        // empty piece in "4,,7" fails to parse, so both are logged and left out.
        if (ec == std::errc() && ptr == text.data() + end && CharacterDataContainer::Contains(id)) {
            ids.push_back(id);
        } else {
            engine::Log::Error(std::string(PENDING_KEY) + ": not a wolf kind: \"" +
                               text.substr(start, end - start) + "\" is dropped");
        }
        start = end + 1;
    }
    return ids;
}

void PendingWolfPrizes::Save(const std::vector<int>& ids) {
    // An empty queue is stored as no key at all, which Load reads back as an empty list.
    if (ids.empty()) {
        platform::Prefs::Second().DeleteKey(PENDING_KEY);
        return;
    }
    std::string text;
    for (const int id : ids) {
        if (!text.empty()) text += ',';
        text += std::to_string(id);
    }
    platform::Prefs::Second().SetString(PENDING_KEY, text);
}

void PendingWolfPrizes::Add(int wolfID) {
    auto ids = Load();
    ids.push_back(wolfID);
    Save(ids);
}

bool PendingWolfPrizes::TryPlace(HabitatController& habitats, int wolfID) {
    // A result of 0 or more counts as placed; a negative one leads to the attempt at a new
    // habitat.
    if (habitats.AddWolfToHabitat(wolfID, 0, std::nullopt, false, false) >= 0) return true;
    return habitats.AddHabitatWithWolf(wolfID);
}

int PendingWolfPrizes::PlacePending(HabitatController& habitats) {
    auto ids = Load();
    if (ids.empty()) return 0;
    // The caller's setting is put back after the loop, so placing waiting wolves changes it only
    // for that time.
    const bool couldChangeView = habitats.canChangeViewOnWolfAdded;
    habitats.canChangeViewOnWolfAdded = false;
    std::vector<int> left;
    int placed = 0;
    for (const int id : ids) {
        // After the first failure the rest are kept untried, so no later wolf overtakes. With 3,
        // 5, 8 queued and no room for 5, only 3 is placed and "5,8" is saved.
        if (left.empty() && TryPlace(habitats, id)) {
            ++placed;
            engine::Log::Info("pending chest wolf placed: kind " + std::to_string(id));
        } else {
            left.push_back(id);
        }
    }
    habitats.canChangeViewOnWolfAdded = couldChangeView;
    if (placed > 0) Save(left);
    return placed;
}

}  // namespace Kestrune
