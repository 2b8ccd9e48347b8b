/*
 * Keeps one shared set of settings and overlays JSON files on it. Load reads the file, then takes
 * it key by key through two small readers, one for texts and one for lists of texts, which write
 * straight into the fields. A key the file lacks keeps its value, so loading a second file changes
 * just what that file names.
 */
#include "core/util/GameSettings.h"

#include <algorithm>

#include "engine/AssetFiles.h"
#include "engine/Log.h"

namespace Kestrune {

GameSettings& GameSettings::Shared() {
    // Built on the first call and kept until the program ends, so references to it stay valid.
    static GameSettings settings;
    return settings;
}

bool GameSettings::IsValidPrefix(const std::string& prefix) {
    if (prefix.size() != 3) return false;
    for (const char c : prefix)
        if (c < 'a' || c > 'z') return false;
    return true;
}

bool GameSettings::Load(const std::filesystem::path& file) {
    const std::string source = file.string();
    const auto json = engine::ReadJsonAsset(file, source, "the settings file is missing");
    if (!json) return false;
    if (!json->is_object()) {
        engine::Log::Error(source + ": the settings must be one object of keys");
        return false;
    }
    // From here on a bad value no longer stops the load: it clears this flag, and the keys after
    // it are still read. A false result can therefore come with settings that did change.
    bool ok = true;
    const auto readText = [&](const char* key, std::string& into) {
        const auto it = json->find(key);
        if (it == json->end()) return;
        if (!it->is_string()) {
            engine::Log::Error(source + ": \"" + key + "\" must be a text; it is left as it was");
            ok = false;
            return;
        }
        into = it->get<std::string>();
    };
    // Works on a copy, so a malformed prefix never reaches consolePrefix. When the key is missing,
    // the copy still holds the current prefix and is checked as such.
    std::string prefix = consolePrefix;
    readText("consolePrefix", prefix);
    if (IsValidPrefix(prefix)) {
        consolePrefix = prefix;
    } else {
        engine::Log::Error(source + ": \"consolePrefix\" must be three lower-case letters, got \"" + prefix +
                           "\"; it stays \"" + consolePrefix + "\"");
        ok = false;
    }
    readText("websiteUrl", websiteUrl);
    readText("storeUrl", storeUrl);
    readText("forumUrl", forumUrl);
    readText("storeReceiptKey", storeReceiptKey);
    const auto readTexts = [&](const char* key, std::vector<std::string>& into) {
        const auto it = json->find(key);
        if (it == json->end()) return;
        // An empty array passes, since all_of holds for no elements; it then clears the list.
        const bool texts = it->is_array() &&
                           std::all_of(it->begin(), it->end(), [](const auto& v) { return v.is_string(); });
        if (!texts) {
            engine::Log::Error(source + ": \"" + key + "\" must be a list of texts; it is left as it was");
            ok = false;
            return;
        }
        // Replaces the whole list rather than appending to it.
        into = it->template get<std::vector<std::string>>();
    };
    readText("installerName", installerName);
    readText("secondStoreInstaller", secondStoreInstaller);
    readText("gameStorePage", gameStorePage);
    readText("gameSecondStorePage", gameSecondStorePage);
    readTexts("moreGamesLinks", moreGamesLinks);
    readText("facebookPage", facebookPage);
    readText("instagramPage", instagramPage);
    readText("twitterPage", twitterPage);
    readText("youtubePage", youtubePage);
    readText("promotionalImageUrl", promotionalImageUrl);
    readText("socialWebHost", socialWebHost);
    readText("screenshotTitle", screenshotTitle);
    readText("screenshotSlogan", screenshotSlogan);
    readTexts("levelUpImageUrls", levelUpImageUrls);
    if (const auto ids = json->find("adUnitIds"); ids != json->end()) {
        if (!ids->is_object()) {
            engine::Log::Error(source + ": \"adUnitIds\" must be an object of placement names to texts");
            ok = false;
        } else {
            for (const auto& [placement, id] : ids->items()) {
                if (id.is_string()) {
                    // Merges by placement: ids from an earlier load stay unless this file names
                    // the same placement.
                    adUnitIds[placement] = id.get<std::string>();
                } else {
                    engine::Log::Error(source + ": \"adUnitIds." + placement + "\" must be a text");
                    ok = false;
                }
            }
        }
    }
    return ok;
}

}  // namespace Kestrune
