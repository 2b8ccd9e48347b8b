#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace Kestrune {

// The values the game keeps in its settings file (assets/settings.json) rather than in code, so a
// developer may change them with a file of their own: the console's prefix word and the addresses the
// game links to. Nothing secret belongs here either: the file ships with the game.
class GameSettings {
public:
    static constexpr const char* DEFAULT_CONSOLE_PREFIX = "zuk";

    std::string consolePrefix = DEFAULT_CONSOLE_PREFIX;
    std::string websiteUrl;
    std::string storeUrl;
    std::string forumUrl;
    // The public key file the store's receipts are checked against; a relative name is in the save
    // directory (where the sandbox store makes its key pair).
    std::string storeReceiptKey;
    // The ad network's unit id of each rewarded-ad placement, by placement name.
    std::map<std::string, std::string> adUnitIds;

    // The settings in use; the defaults above until Load.
    static GameSettings& Shared();

    // Takes the keys `file` holds (a developer's file goes on top of the shipped one). A missing or broken
    // file, or a value of the wrong kind, is logged and leaves what was there; false then.
    bool Load(const std::filesystem::path& file);
    // Three lower-case letters.
    static bool IsValidPrefix(const std::string& prefix);
};

}  // namespace Kestrune
