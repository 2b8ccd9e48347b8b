#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

class FacebookController;
class SocialMediaVisitPanel;
class Supply;

// The one-off social rewards: 50 meat for the first login and for the first visit of each of the four
// social pages, and 300 food once in all for the promotional post or a visit from the links popup.
// Each is granted and its flag saved in the frame it is earned.
class SocialMediaAwardManager : public engine::Component {
public:
    static constexpr int LOGIN_REWARD = 50;
    static constexpr int VISIT_REWARD = 50;
    static constexpr int PROMOTIONAL_PRIZE = 300;
    static constexpr const char* POSTED_PROMOTIONAL_LINK = "hasPostedPromotionalLinkBefore";
    static constexpr const char* HAS_VISITED_FACEBOOK = "VisitedFacebook";
    static constexpr const char* HAS_VISITED_INSTAGRAM = "VisitedInstagram";
    static constexpr const char* HAS_VISITED_TWITTER = "VisitedTwitter";
    static constexpr const char* HAS_VISITED_YOUTUBE = "VisitedYoutube";

    engine::Ref<FacebookController> fbController;
    Supply* food = nullptr;
    engine::Ref<engine::ui::Label> loginRewardLabel;
    engine::Ref<engine::GameObject> loginRewardSprite;
    engine::Ref<SocialMediaVisitPanel> visitedFacebookPanel;
    engine::Ref<SocialMediaVisitPanel> visitedInstagramPanel;
    engine::Ref<SocialMediaVisitPanel> visitedTwitterPanel;
    engine::Ref<SocialMediaVisitPanel> visitedYoutubePanel;

    bool HasPostedPromotionLinkBefore = false;
    bool HasVisitedFacebook = false;
    bool HasVisitedInstagram = false;
    bool HasVisitedTwitter = false;
    bool HasVisitedYoutube = false;

    void OnCreate() override;
    void OnBegin() override;

    // The rows.
    void FacebookLink();
    void InstagramLink();
    void TwitterLink();
    void YoutubeLink();
    // The links popup.
    void InstagramChestLink();
    void TwitterChestLink();
    void YoutubeChestLink();

    void IssueFBLoginReward();
    void HideLoginRewardUI();
    void AllocateLinkChestPrize();
    void SetVisitRewards();
    void UpdateVisitedCheckboxes();

    // What is still to earn, one line each (what look tells).
    std::string RewardsToEarn() const;

private:
    void VisitPage(const std::string& url, bool& visited, const char* key);
    void GrantMeat(int amount);

    engine::Connection loginReward_;
    engine::Connection hideLoginReward_;
    engine::Connection promotionalPrize_;
};

}  // namespace Kestrune
