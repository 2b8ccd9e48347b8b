/*
 * Connects the game to the social network for logging in and for sharing a link, a level-up
 * picture or a screenshot. Each request passes a handler through Answer, and the result comes back
 * later in the matching callback, which raises the events the UI listens to. A share requested
 * while logged out starts a login in its place. The screenshot path is the longest: the picture is
 * taken, uploaded as a photo, and then shared to the feed using the id the upload returned.
 */
#include "services/social/FacebookController.h"

#include <cctype>

#include "core/util/GameSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "services/social/LevelUpImageURLDatabase.h"
#include "services/social/ScreenshotTaker.h"
#include "ui/framework/UIFramework.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

namespace {

platform::SocialNetwork& Network() {
    return platform::SocialNetwork::Get();
}

// A well-formed absolute address: a scheme, "://" and a host.
bool IsAbsoluteUrl(const std::string& url) {
    const std::size_t colon = url.find("://");
    if (colon == std::string::npos || colon == 0 || colon + 3 >= url.size()) return false;
    for (std::size_t i = 0; i < colon; ++i) {
        const char c = url[i];
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return false;
    }
    return url.find_first_of(" \t\n") == std::string::npos;
}

}  // namespace

void FacebookController::OnCreate() {
    if (Network().IsInitialized()) {
        // An initialised network will not call InitCallback for this controller, so the activation
        // that callback would do happens here.
        Network().ActivateApp();
    } else {
        engine::Log::Info("Facebook init");
        // The network keeps these past this scene: they reach whichever controller is there then.
        Network().Init(
            [](bool ok) {
                if (auto* controller = engine::Service<FacebookController>::Find())
                    controller->InitCallback(ok);
            },
            [](bool hidden) {
                if (auto* controller = engine::Service<FacebookController>::Find())
                    controller->OnHideGame(hidden);
            });
    }
    screenshotTaker = Owner().GetComponent<ScreenshotTaker>();
    hasLoggedInBefore = platform::Prefs::Second().GetBool(HAS_LOGGED_IN_BEFORE_KEY, false);
}

void FacebookController::OnDestroy() {
    engine::Service<FacebookController>::Unregister(this);
    // ShareScreenshot hands this object to the taker as the receiver; withdrawing it here keeps a
    // picture still pending from being delivered to a destroyed controller.
    if (ScreenshotTaker* taker = screenshotTaker.Get()) taker->RemoveReceiver(this);
}

// Wraps a member function as a network callback. The Ref is checked when the result arrives, so an
// answer that outlives the controller is dropped, and the events its handler would raise do not
// occur.
platform::SocialNetwork::Done FacebookController::Answer(
    void (FacebookController::*handler)(const platform::SocialResult&)) {
    return [self = engine::Ref<FacebookController>(this), handler](const platform::SocialResult& result) {
        if (FacebookController* alive = self.Get()) (alive->*handler)(result);
    };
}

void FacebookController::InitCallback(bool initialised) {
    if (!initialised) {
        engine::Log::Error("Failed to Initialize the Facebook SDK");
        return;
    }
    Network().ActivateApp();
    engine::Log::Info("Facebook initialised");
}

// Repeated notices are ignored by comparing with hidden_. With a scale of 1, the first hide stores
// 1 and sets 0; a second hide, if let through, would store 0 and the game would stay frozen on
// return.
void FacebookController::OnHideGame(bool hidden) {
    // The scale found at the hide comes back, whatever it was (a paused game stays paused).
    if (hidden && !hidden_) {
        timeScaleBeforeHide_ = engine::Time::TimeScale();
        engine::Time::SetTimeScale(0);
    } else if (!hidden && hidden_) {
        engine::Time::SetTimeScale(timeScaleBeforeHide_);
    }
    hidden_ = hidden;
}

// A missing setting reads as false, so a player who has not confirmed their age is refused too. A
// refusal also shows the toast, so callers just return.
bool FacebookController::PlayerOver13() const {
    if (platform::ArrayPrefs::GetBool(PLAYER_OVER_13_KEY, false)) return true;
    if (UIFramework* framework = engine::Service<UIFramework>::Get()) framework->ShowInfo(UNDER_13_TOAST);
    return false;
}

void FacebookController::FBLogin() {
    if (!PlayerOver13()) return;
    // Read and publish permissions are separate requests with the same handler, so a single login
    // can run AuthCallback twice.
    Network().LogInWithReadPermissions(perms, Answer(&FacebookController::AuthCallback));
    Network().LogInWithPublishPermissions({"publish_actions"}, Answer(&FacebookController::AuthCallback));
    FacebookActivityStarted.Raise();
}

void FacebookController::AuthCallback(const platform::SocialResult& result) {
    // Both tests are needed: a result can succeed or fail independently of whether a session
    // exists. A login that ends without an error text, such as a cancelled one, is not logged.
    if (Network().IsLoggedIn() && result.Succeeded()) {
        LoginSuccessful.Raise();
        // The cached flag limits the write to the first successful login; OnCreate reads it back
        // in later sessions.
        if (!hasLoggedInBefore) {
            hasLoggedInBefore = true;
            platform::Prefs::Second().SetBool(HAS_LOGGED_IN_BEFORE_KEY, true);
        }
    } else if (!result.error.empty()) {
        engine::Log::Warning("FacebookController: the login failed: " + result.error);
    }
    FacebookActivityEnded.Raise();
}

void FacebookController::PostPromotionalLink() {
    FacebookActivityStarted.Raise();
    if (!Network().IsLoggedIn()) {
        // The login takes the place of the post. AuthCallback does not resume it, so the link has
        // to be requested again once LoginSuccessful has been raised.
        FBLogin();
        return;
    }
    const GameSettings& settings = GameSettings::Shared();
    Network().ShareLink({settings.websiteUrl, PROMOTIONAL_TITLE, "", settings.promotionalImageUrl},
                        Answer(&FacebookController::PromotionalPostCallback));
}

void FacebookController::PromotionalPostCallback(const platform::SocialResult& result) {
    if (result.Succeeded()) PromotionalLinkPostSuccessful.Raise();
    FacebookActivityEnded.Raise();
}

void FacebookController::ShareLevelUp() {
    FacebookActivityStarted.Raise();
    if (Network().IsLoggedIn())
        SharePlayerLevelUpPost();
    else
        FBLogin();
}

void FacebookController::SharePlayerLevelUpPost() {
    FacebookActivityStarted.Raise();
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    PlayerXpBank* bank = hub ? hub->GetPlayerXpBank() : nullptr;
    // Without a hub or a bank the lookup uses level 0, and whatever comes back must still pass the
    // address check below before it is shared.
    const std::string url = LevelUpImageURLDatabase::ImageUrl(bank ? bank->PlayerLevel() : 0);
    if (IsAbsoluteUrl(url)) {
        platform::SocialFeedShare share;
        share.pictureUrl = url;
        Network().FeedShare(share, Answer(&FacebookController::FeedCallback));
    } else {
        engine::Log::Warning("FacebookController: no level-up picture for this level; nothing is shared");
    }
    // Raised as soon as the request is sent, without waiting for the network; FeedCallback raises
    // it again when the answer arrives.
    FacebookActivityEnded.Raise();
}

void FacebookController::FeedCallback(const platform::SocialResult& result) {
    auto& plain = platform::Prefs::Plain();
    // Written just once, from 0 to 1; a value other than 0 that is already stored stays as it is.
    if (result.Succeeded() && plain.GetInt(DID_FB_KEY, 0) == 0) plain.SetInt(DID_FB_KEY, 1);
    FacebookActivityEnded.Raise();
}

void FacebookController::ShareScreenshot() {
    // Asked here as well as in FBLogin, because a player who is already logged in never passes
    // through FBLogin on this path.
    if (!PlayerOver13()) return;
    FacebookActivityStarted.Raise();
    if (Network().IsLoggedIn()) {
        if (ScreenshotTaker* taker = screenshotTaker.Get()) {
            engine::Ref<FacebookController> self(this);
            // The callback checks its own Ref before use, and the second argument identifies this
            // controller as the receiver that RemoveReceiver later takes off.
            taker->TakeScreenshot(
                [self](const platform::ScreenPicture& picture) {
                    if (self) self->OnScreenshotTaken(picture);
                },
                this);
        } else {
            engine::Log::Error("FacebookController: no screenshot taker on its object");
        }
    } else {
        FBLogin();
    }
    FacebookActivityEnded.Raise();
}

void FacebookController::OnScreenshotTaken(const platform::ScreenPicture& picture) {
    // Taken off first, so later pictures from the same taker are not uploaded without a new
    // request.
    if (ScreenshotTaker* taker = screenshotTaker.Get()) taker->RemoveReceiver(this);
    platform::SocialForm form;
    form.fileField = "image";
    form.fileName = "Screenshot.png";
    form.fileBytes = platform::EncodeJpeg(picture, SCREENSHOT_JPEG_QUALITY);
    form.fields["no_story"] = "true";
    Network().Api("me/photos", "POST", form, Answer(&FacebookController::ShareScreenshotCallback));
}

void FacebookController::ShareScreenshotCallback(const platform::SocialResult& result) {
    // A success without a usable id counts as a failure, since the feed share below builds the
    // photo's address from it.
    const auto id = result.values.find("id");
    if (!result.Succeeded() || id == result.values.end() || id->second.empty()) {
        engine::Log::Warning("FacebookController: the screenshot upload failed" +
                             (result.error.empty() ? std::string() : ": " + result.error));
        ScreenshotShareFailedEvent.Raise();
        FacebookActivityEnded.Raise();
        return;
    }
    // An ApiQuery containing "/picture" skips the feed share, but the completion event is still
    // raised because the upload itself went through.
    if (ApiQuery.find("/picture") == std::string::npos) {
        const GameSettings& settings = GameSettings::Shared();
        platform::SocialFeedShare share;
        share.linkName = settings.screenshotTitle;
        share.linkCaption = settings.screenshotSlogan;
        // With the id "42" the address ends in "/photo.php?fbid=42", after the host from the
        // settings.
        share.pictureUrl = settings.socialWebHost + "/photo.php?fbid=" + id->second;
        Network().FeedShare(share, Answer(&FacebookController::ScreenshotShareCallback));
    }
    // Reports the finished upload, not the feed share, whose answer comes later.
    ScreenshotShareCompleteEvent.Raise();
    FacebookActivityEnded.Raise();
}

// The outcome of the feed share is ignored; by now the upload has already been reported as
// complete.
void FacebookController::ScreenshotShareCallback(const platform::SocialResult&) {
    FacebookActivityEnded.Raise();
}

}  // namespace Kestrune
