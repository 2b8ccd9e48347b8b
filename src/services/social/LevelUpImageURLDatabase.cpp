#include "services/social/LevelUpImageURLDatabase.h"

#include "core/util/GameSettings.h"

// Turns a level into a picture number, then into that picture's link from the settings.
std::string LevelUpImageURLDatabase::ImageUrl(int level) {
    if (level < 0 || level >= ENTRY_COUNT) return "null";
    const int picture = PICTURE_OF_ENTRY[static_cast<std::size_t>(level)];
    const auto& urls = Kestrune::GameSettings::Shared().levelUpImageUrls;
    if (picture == 0 || picture > static_cast<int>(urls.size())) return "null";
    // Level 9 has picture 1, hence urls[0].
    return urls[static_cast<std::size_t>(picture - 1)];
}
