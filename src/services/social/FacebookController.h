#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "platform/ScreenPicture.h"
#include "platform/SocialNetwork.h"
#include "ui/ports/IScreenshotShare.h"

class ScreenshotTaker;

namespace Kestrune {

// The main scene's bridge to the social network: login with read and publish permissions, the
// promotional link post, the level-up picture post and the screenshot photo post. Players under 13 get
// none of it. Every operation is framed by FacebookActivityStarted and FacebookActivityEnded, and ends
// also when cancelled or failed, so whoever keeps the room open meanwhile lets go.
class FacebookController : public engine::Component, public IScreenshotShare {
public:
    static constexpr const char* HAS_LOGGED_IN_BEFORE_KEY = "hasLoggedInBefore";
    static constexpr const char* DID_FB_KEY = "DidFB";
    static constexpr const char* PLAYER_OVER_13_KEY = "PlayerOver13";
    static constexpr const char* UNDER_13_TOAST = "This function is not available for under thirteens.";
    static constexpr const char* PROMOTIONAL_TITLE = "I love Vartholm!";
    static constexpr int SCREENSHOT_JPEG_QUALITY = 100;

    engine::Ref<ScreenshotTaker> screenshotTaker;
    const std::vector<std::string> perms = {"public_profile", "email", "user_friends"};
    std::string ApiQuery;  // stays empty: the photo answer is always shared on

    engine::Event<FacebookController> LoginSuccessful;
    engine::Event<FacebookController> FacebookActivityStarted;
    engine::Event<FacebookController> FacebookActivityEnded;
    engine::Event<FacebookController> PromotionalLinkPostSuccessful;
    engine::Event<FacebookController> ScreenshotShareCompleteEvent;
    engine::Event<FacebookController> ScreenshotShareFailedEvent;

    void OnCreate() override;
    void OnDestroy() override;

    // Buttons.
    void FBLogin();
    void PostPromotionalLink();
    void ShareLevelUp();
    void ShareScreenshot();

    bool HasLoggedInBefore() const { return hasLoggedInBefore; }
    void SharePlayerLevelUpPost();

    engine::Sink<>& ScreenshotShareComplete() override { return ScreenshotShareCompleteEvent; }
    engine::Sink<>& ScreenshotShareFailed() override { return ScreenshotShareFailedEvent; }

private:
    void InitCallback(bool initialised);
    void OnHideGame(bool hidden);
    void AuthCallback(const platform::SocialResult& result);
    void PromotionalPostCallback(const platform::SocialResult& result);
    void FeedCallback(const platform::SocialResult& result);
    void OnScreenshotTaken(const platform::ScreenPicture& picture);
    void ShareScreenshotCallback(const platform::SocialResult& result);
    void ScreenshotShareCallback(const platform::SocialResult& result);
    bool PlayerOver13() const;
    // Calls back into this controller only while it lives.
    platform::SocialNetwork::Done Answer(void (FacebookController::*handler)(const platform::SocialResult&));

    bool hasLoggedInBefore = false;
    float timeScaleBeforeHide_ = 1;
    bool hidden_ = false;
};

}  // namespace Kestrune
