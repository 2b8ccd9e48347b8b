/*
 * Builds the promo records by joining the fixed game table with the links in the settings.
 */
#include "services/social/MoreGamesData.h"

#include <string>

#include "core/util/GameSettings.h"

namespace Kestrune {

std::vector<GamePromoInfo> MoreGamesData::Games() {
    const std::vector<std::string>& links = GameSettings::Shared().moreGamesLinks;
    const auto link = [&links](std::size_t i) { return i < links.size() ? links[i] : std::string(); };
    std::vector<GamePromoInfo> games;
    for (std::size_t i = 0; i < GAMES.size(); ++i) {
        const std::string shortName = GAMES[i].shortName;
        // Links go in pairs: game 1, Fox Den, takes links 2 and 3, with "icon_foxden" and
        // "crosspromo_foxden" as its pictures.
        games.emplace_back(GAMES[i].title, "icon_" + shortName, "crosspromo_" + shortName,
                           std::vector<std::string>{link(2 * i), link(2 * i + 1)}, "GameDesc_" + shortName);
    }
    return games;
}

}  // namespace Kestrune
