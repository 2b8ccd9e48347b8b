#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform {

// What the social network answers to one operation: an error text (empty when none), whether the
// player cancelled its dialog, the post id of a share, and the named values of an api call ("id" of an
// uploaded photo).
struct SocialResult {
    std::string error;
    bool cancelled = false;
    std::string postId;
    std::map<std::string, std::string> values;

    bool Succeeded() const { return error.empty() && !cancelled; }
};

// A link share: the page it links to, its title and description and its picture.
struct SocialLinkShare {
    std::string contentUrl;
    std::string title;
    std::string description;
    std::string pictureUrl;
};

// A feed share; empty fields are left out of the post.
struct SocialFeedShare {
    std::string toId;
    std::string link;
    std::string linkName;
    std::string linkCaption;
    std::string linkDescription;
    std::string pictureUrl;
    std::string mediaSource;
};

// A form for an api call: text fields and one file.
struct SocialForm {
    std::map<std::string, std::string> fields;
    std::string fileField;
    std::string fileName;
    std::string fileBytes;
};

// The social network: initialise, log in with permissions, share a link or a feed post and upload by
// an api call. Results arrive on the main thread (through the engine's dispatcher). While one of its
// dialogs covers the game the hide-game notice says so (true), and again when the game shows (false).
class SocialNetwork {
public:
    using Done = std::function<void(const SocialResult&)>;
    using InitDone = std::function<void(bool initialised)>;
    using HideGame = std::function<void(bool hidden)>;

    virtual ~SocialNetwork() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(InitDone done, HideGame hideGame) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, Done done) = 0;
    virtual void LogInWithPublishPermissions(const std::vector<std::string>& permissions, Done done) = 0;
    virtual void ShareLink(const SocialLinkShare& share, Done done) = 0;
    virtual void FeedShare(const SocialFeedShare& share, Done done) = 0;
    // An api call on `path` ("me/photos") with the method ("POST") and a form.
    virtual void Api(const std::string& path, const std::string& method, const SocialForm& form,
                     Done done) = 0;

    // Service locator; until something is installed a sandbox network serves.
    static SocialNetwork& Get();
    // Not owned; nullptr goes back to the built-in sandbox.
    static void Install(SocialNetwork* network);
};

}  // namespace platform
