/*
 * Ties the login, the page visits and the promotional post to their one-off rewards. OnCreate
 * loads the saved flags, and OnBegin uses them to set up the rows and subscribes to the network
 * controller. The page buttons all run through VisitPage, while the links popup and the post event
 * meet in AllocateLinkChestPrize and so share one flag. RewardsToEarn reports from the same state.
 */
#include "services/social/SocialMediaAwardManager.h"

#include "core/util/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/ui/Label.h"
#include "platform/PreferenceStores.h"
#include "platform/WebBrowser.h"
#include "services/social/FacebookController.h"
#include "services/social/SocialMediaVisitPanel.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/Supply.h"

namespace Kestrune {

void SocialMediaAwardManager::OnCreate() {
    // The controller is looked up on this same object; OnBegin stops early without it.
    fbController = Owner().GetComponent<FacebookController>();
    const auto& second = platform::Prefs::Second();
    HasPostedPromotionLinkBefore = second.GetBool(POSTED_PROMOTIONAL_LINK, false);
    HasVisitedFacebook = second.GetBool(HAS_VISITED_FACEBOOK, false);
    HasVisitedInstagram = second.GetBool(HAS_VISITED_INSTAGRAM, false);
    HasVisitedTwitter = second.GetBool(HAS_VISITED_TWITTER, false);
    HasVisitedYoutube = second.GetBool(HAS_VISITED_YOUTUBE, false);
}

void SocialMediaAwardManager::OnBegin() {
    FacebookController* fb = fbController.Get();
    if (!fb) {
        engine::Log::Error("SocialMediaAwardManager: no social network controller on its object");
        return;
    }
    // A player who has logged in before gets no reward subscription, so a new login pays nothing.
    if (fb->HasLoggedInBefore()) {
        HideLoginRewardUI();
    } else {
        loginReward_ = fb->LoginSuccessful.Subscribe([this] { IssueFBLoginReward(); });
        if (loginRewardLabel) loginRewardLabel->SetText(std::to_string(LOGIN_REWARD));
    }
    // Subscribed in both cases, apart from the payment, so hiding the reward does not depend on
    // whether one was due.
    hideLoginReward_ = fb->LoginSuccessful.Subscribe([this] { HideLoginRewardUI(); });
    promotionalPrize_ = fb->PromotionalLinkPostSuccessful.Subscribe([this] { AllocateLinkChestPrize(); });
    SetVisitRewards();
    UpdateVisitedCheckboxes();
}

// Meat is the fourth amount of the hub's call; the other three stay zero. Without a registered hub
// nothing is added.
void SocialMediaAwardManager::GrantMeat(int amount) {
    if (IOversightHub* hub = engine::Service<IOversightHub>::Get())
        hub->AddResourcesToBankFromReward(0, 0, 0, amount);
}

void SocialMediaAwardManager::IssueFBLoginReward() {
    // Disconnected first: a second login notice of the same login pays nothing.
    loginReward_.Disconnect();
    GrantMeat(LOGIN_REWARD);
}

void SocialMediaAwardManager::HideLoginRewardUI() {
    // The label is a component, so its owning object is switched off; the sprite reference is
    // already an object.
    if (loginRewardLabel) loginRewardLabel->Owner().SetActive(false);
    if (loginRewardSprite) loginRewardSprite->SetActive(false);
}

// The page opens at every call, but only the first one pays. The visited argument refers to the
// caller's member flag and key names its saved copy, so the two must belong to the same page. A
// first Twitter visit saves VisitedTwitter and grants 50 meat; a second one just opens the page.
void SocialMediaAwardManager::VisitPage(const std::string& url, bool& visited, const char* key) {
    platform::WebBrowser::Open(url);
    if (!visited) {
        platform::Prefs::Second().SetBool(key, true);
        GrantMeat(VISIT_REWARD);
    }
    // Set only after the test above, which needs the old value; the checkboxes are then redrawn
    // from the new one.
    visited = true;
    UpdateVisitedCheckboxes();
}

void SocialMediaAwardManager::FacebookLink() {
    VisitPage(GameSettings::Shared().facebookPage, HasVisitedFacebook, HAS_VISITED_FACEBOOK);
}
void SocialMediaAwardManager::InstagramLink() {
    VisitPage(GameSettings::Shared().instagramPage, HasVisitedInstagram, HAS_VISITED_INSTAGRAM);
}
void SocialMediaAwardManager::TwitterLink() {
    VisitPage(GameSettings::Shared().twitterPage, HasVisitedTwitter, HAS_VISITED_TWITTER);
}
void SocialMediaAwardManager::YoutubeLink() {
    VisitPage(GameSettings::Shared().youtubePage, HasVisitedYoutube, HAS_VISITED_YOUTUBE);
}

// Reached from the post event and from all three popup links. The first to arrive sets the flag
// and takes the 300 food, and the later ones return at once.
void SocialMediaAwardManager::AllocateLinkChestPrize() {
    if (HasPostedPromotionLinkBefore) return;
    HasPostedPromotionLinkBefore = true;
    platform::Prefs::Second().SetBool(POSTED_PROMOTIONAL_LINK, true);
    if (food)
        food->AddSupply(PROMOTIONAL_PRIZE, true);
    else
        engine::Log::Error("SocialMediaAwardManager: no food supply to pay the promotional prize into");
}

// The popup links leave the visited flags alone, so the matching row can still pay its own 50 meat
// afterwards.
void SocialMediaAwardManager::InstagramChestLink() {
    AllocateLinkChestPrize();
    platform::WebBrowser::Open(GameSettings::Shared().instagramPage);
}
void SocialMediaAwardManager::TwitterChestLink() {
    AllocateLinkChestPrize();
    platform::WebBrowser::Open(GameSettings::Shared().twitterPage);
}
void SocialMediaAwardManager::YoutubeChestLink() {
    AllocateLinkChestPrize();
    platform::WebBrowser::Open(GameSettings::Shared().youtubePage);
}

void SocialMediaAwardManager::SetVisitRewards() {
    // The loop goes over the addresses of the four references; a row without a panel is skipped.
    for (auto* row :
         {&visitedFacebookPanel, &visitedInstagramPanel, &visitedTwitterPanel, &visitedYoutubePanel})
        if (SocialMediaVisitPanel* panel = row->Get()) panel->SetVisitReward(VISIT_REWARD);
}

// Sends all four states each time, so it serves both the start and any later visit.
void SocialMediaAwardManager::UpdateVisitedCheckboxes() {
    const std::pair<engine::Ref<SocialMediaVisitPanel>*, bool> rows[] = {
        {&visitedFacebookPanel, HasVisitedFacebook},
        {&visitedInstagramPanel, HasVisitedInstagram},
        {&visitedTwitterPanel, HasVisitedTwitter},
        {&visitedYoutubePanel, HasVisitedYoutube},
    };
    for (const auto& [row, visited] : rows)
        if (SocialMediaVisitPanel* panel = row->Get()) panel->SetVisitedCheckbox(visited);
}

// Gives an empty text once nothing is left to earn. A new player after OnBegin sees six lines: the
// login, four pages and the 300 food.
std::string SocialMediaAwardManager::RewardsToEarn() const {
    std::string out;
    const FacebookController* fb = fbController.Get();
    // The connection is tested as well because IssueFBLoginReward drops it when paying, which ends
    // this line whatever the controller reports.
    if (fb && !fb->HasLoggedInBefore() && loginReward_.Connected())
        out += "  first login: " + std::to_string(LOGIN_REWARD) + " meat\n";
    const std::pair<const char*, bool> pages[] = {{"Facebook", HasVisitedFacebook},
                                                  {"Instagram", HasVisitedInstagram},
                                                  {"Twitter", HasVisitedTwitter},
                                                  {"YouTube", HasVisitedYoutube}};
    for (const auto& [name, visited] : pages)
        if (!visited)
            out += std::string("  first visit of the ") + name + " page: " + std::to_string(VISIT_REWARD) +
                   " meat\n";
    if (!HasPostedPromotionLinkBefore)
        out += "  promotional post or a links-popup visit: " + std::to_string(PROMOTIONAL_PRIZE) + " food\n";
    return out;
}

}  // namespace Kestrune
