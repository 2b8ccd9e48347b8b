#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

    // The store that installed the app as this machine reports it, and the name by which the second
    // store is known: installs from it link to its pages instead of the platform store's.
    std::string installerName;
    std::string secondStoreInstaller;
    // This game's page in the platform store (a market link) and in the second store.
    std::string gameStorePage;
    std::string gameSecondStorePage;
    // Per advertised game of ours, in the promotion tab's order: its platform store page, then its
    // second store page.
    std::vector<std::string> moreGamesLinks;
    // The maker's pages on the four social networks.
    std::string facebookPage;
    std::string instagramPage;
    std::string twitterPage;
    std::string youtubePage;
    // The shares: the promotional post's picture, the social network's web host (its photo pages)
    // and the product title and slogan of a screenshot post.
    std::string promotionalImageUrl;
    std::string socialWebHost;
    std::string screenshotTitle;
    std::string screenshotSlogan;
    // The seven level-up pictures, in order.
    std::vector<std::string> levelUpImageUrls;

    // The settings in use; the defaults above until Load.
    static GameSettings& Shared();

    // Takes the keys `file` holds (a developer's file goes on top of the shipped one). A missing or broken
    // file, or a value of the wrong kind, is logged and leaves what was there; false then.
    bool Load(const std::filesystem::path& file);
    // Three lower-case letters.
    static bool IsValidPrefix(const std::string& prefix);
};

}  // namespace Kestrune
