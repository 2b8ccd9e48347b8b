/*
 * Creates the object that carries the feedback, screenshot, Facebook and social award components,
 * then fits their buttons into a UI that already exists. BuildSocialServices drives it: it looks
 * up the menu's tabs, the links popup, the main view and the level-up screen under the UI root, so
 * those have to be built before it runs. Clicks go to the Facebook controller or the award
 * manager, and the award manager also receives the labels and rows that show its rewards. The
 * rating panel, the promotion panel and the particles are registered apart from this and reached
 * by template name.
 */
#include "scenes/SocialObjects.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "scenes/UiBuilders.h"
#include "services/social/EarlyFeedbackAsker.h"
#include "services/social/FacebookController.h"
#include "services/social/GamePromoDisplay.h"
#include "services/social/MoreGamesButton.h"
#include "services/social/MoreGamesTab.h"
#include "services/social/RateUsPanel.h"
#include "services/social/ScreenshotTaker.h"
#include "services/social/SocialMediaAwardManager.h"
#include "services/social/SocialMediaVisitPanel.h"
#include "services/social/SocialPanel.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/MenuUI.h"
#include "ui/framework/TabUI.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/SupplyAssets.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

// These names tie the registrations below to the template fields that the asker and the More Games
// tab are given.
constexpr const char* RATE_US_TEMPLATE = "RateUsPanel";
constexpr const char* WON_PARTICLES = "FeedbackWonParticles";
constexpr const char* GAME_PROMO_TEMPLATE = "GamePromoPanel";
// The number the main screen's button uses for the More Games tab. That tab is appended to
// whatever the menu already has, so adding or removing a tab before it moves the tab but not this
// number.
constexpr int MORE_GAMES_TAB = 2;

// The heading starts with an empty term. The panel's own methods handle both clicks, so whoever
// spawns it has no wiring to do.
GameObject* BuildRateUsPanel(GameObject* parent) {
    GameObject* root = Node(parent, "RateUs");
    auto* panel = root->AddComponent<RateUsPanel>();
    panel->wonHeadingLabel = TermLabel(Faded(root, "Heading"), "Text", {});
    panel->rateUsButton = FadedButton(root, "RateUsButton", Term("Rate Us"));
    // Bound through CallWhileAlive because the button keeps the handler while the panel has its
    // own lifetime.
    panel->rateUsButton->onClick.Add(CallWhileAlive(panel, &RateUsPanel::RateUs));
    panel->closeButton = FadedButton(root, "Close", Term("Close"));
    panel->closeButton->onClick.Add(CallWhileAlive(panel, &RateUsPanel::Close));
    MarkBackButton(panel->closeButton.Get(), true);
    return root;
}

// A blank card for one game: images, title and description are empty until the display fills them.
// No click is wired here; the display only receives the button.
GameObject* BuildGamePromoPanel(GameObject* parent) {
    GameObject* root = Node(parent, "GamePromo");
    auto* display = root->AddComponent<GamePromoDisplay>();
    display->icon = Node(root, "Icon")->AddComponent<engine::ui::Sprite>();
    display->promoImage = Node(root, "Image")->AddComponent<engine::ui::Sprite>();
    display->title = TermLabel(root, "Title", {});
    display->description = TermLabel(root, "Description", {});
    display->downloadButton = ButtonOn(Node(root, "Download"), Term("Download"));
    return root;
}

// A tab of the menu, with its switch button.
GameObject* AddMenuTab(TabUI& tabs, const std::string& name, std::string_view term) {
    // The two lists have to stay in step, as a button belongs to the tab at the same place. The
    // name "Social" gives a button "SocialTab" and a tab object "Social".
    tabs.tabSwitchButtons.emplace_back(FadedButton(tabs.tabSwitcherParent.Get(), name + "Tab", term));
    GameObject* tab = Node(&tabs.Owner(), name);
    tabs.tabs.emplace_back(tab);
    return tab;
}

void BuildMoreGamesTab(TabUI& tabs) {
    GameObject* tab = AddMenuTab(tabs, "MoreGames", Term("More Games"));
    GameObject* games = Faded(tab, "Games");
    auto* moreGames = tab->AddComponent<MoreGamesTab>();
    // The grid goes on the faded child, while MoreGamesTab sits on the tab object itself and is
    // given the template's name to fill the grid with.
    moreGames->gamesGrid = games->AddComponent<engine::ui::Grid>();
    moreGames->gamePromoTemplate = GAME_PROMO_TEMPLATE;
}

// A button that shows whenever its panel shows (the panel, not the framework, decides).
engine::ui::Button* PanelButton(GameObject* panel, const std::string& name, std::string_view term) {
    return ButtonOn(Node(panel, name), term);
}

// Builds one network's row. The click handler comes in as a member pointer, so the four networks
// share this code and differ only in name and method. The caller stores the returned row in the
// award manager's field for that network.
SocialMediaVisitPanel* VisitRow(GameObject* panel, const std::string& name, SocialMediaAwardManager* awards,
                                void (SocialMediaAwardManager::*visit)()) {
    // The networks' names read the same in every language.
    engine::ui::Button* button = PanelButton(panel, name, name);
    button->onClick.Add(CallWhileAlive(awards, visit));
    auto* row = button->Owner().AddComponent<SocialMediaVisitPanel>();
    row->hsRewardLabel = PlainLabel(&button->Owner(), "Reward");
    // The mark is an object of its own, so the row can show or hide it without touching the button
    // or the reward.
    GameObject* check = engine::CreateObject("Visited", &button->Owner());
    check->AddComponent<engine::ui::Label>()->SetText("(visited)");
    row->visitedCheckmark = check;
    return row;
}

// Login, post and screenshot go to the Facebook controller, and the visit rows go to the award
// manager. The order of the steps matters because the list of age-restricted items is taken from
// the children at the end.
void BuildSocialTab(TabUI& tabs, FacebookController* fb, SocialMediaAwardManager* awards) {
    GameObject* tab = AddMenuTab(tabs, "Social", Term("Social"));
    GameObject* content = Faded(tab, "Content");
    auto* panel = content->AddComponent<SocialPanel>();
    engine::ui::Button* login = PanelButton(content, "Login", Term("Log In"));
    login->onClick.Add(CallWhileAlive(fb, &FacebookController::FBLogin));
    // The login button calls the Facebook controller, but its reward label and icon belong to the
    // award manager, which is why they are handed over here.
    awards->loginRewardLabel = PlainLabel(&login->Owner(), "Reward");
    GameObject* sprite = engine::CreateObject("RewardIcon", &login->Owner());
    sprite->AddComponent<engine::ui::Sprite>()->spriteName = "MeatIcon";
    awards->loginRewardSprite = sprite;
    engine::ui::Button* post = PanelButton(content, "Post", Term("Post"));
    post->onClick.Add(CallWhileAlive(fb, &FacebookController::PostPromotionalLink));
    engine::ui::Button* screenshot = PanelButton(content, "ShareScreenshot", Term("Share Screenshot"));
    screenshot->onClick.Add(CallWhileAlive(fb, &FacebookController::ShareScreenshot));
    awards->visitedFacebookPanel =
        VisitRow(content, "Facebook", awards, &SocialMediaAwardManager::FacebookLink);
    awards->visitedInstagramPanel =
        VisitRow(content, "Instagram", awards, &SocialMediaAwardManager::InstagramLink);
    awards->visitedTwitterPanel = VisitRow(content, "Twitter", awards, &SocialMediaAwardManager::TwitterLink);
    awards->visitedYoutubePanel = VisitRow(content, "YouTube", awards, &SocialMediaAwardManager::YoutubeLink);
    // Collects what the content holds at this point: the three buttons and the four visit rows.
    // The notice for younger players is added afterwards on purpose, or it would be in the same
    // list as the things it stands in for. A new button for older players has to be built above
    // this loop.
    for (engine::Transform* child : content->transform.Children())
        panel->olderPlayersOnly.emplace_back(&child->Owner());
    // Like the links: nothing of it for players under 13.
    panel->under13Notice = &TermLabel(content, "Under13", MenuUI::NOT_AVAILABLE_UNDER_13)->Owner();
}

// The links popup's buttons, each paying the one-off prize before it opens its page.
void WireLinksPopup(GameObject* uiRoot, SocialMediaAwardManager* awards) {
    // Found by its path from the UI root, so renaming either object breaks the lookup. In that
    // case an error is logged and the rest of the build goes on.
    engine::Transform* links = uiRoot->transform.Find("SocialMediaLinks/Links");
    if (!links) {
        engine::Log::Error("The social links popup has no links; its buttons are not built");
        return;
    }
    // These buttons call the ChestLink methods, not the Link methods of the Social tab's rows.
    // They have no reward label or visited mark, and there is none for Facebook.
    PanelButton(&links->Owner(), "Instagram", "Instagram")
        ->onClick.Add(CallWhileAlive(awards, &SocialMediaAwardManager::InstagramChestLink));
    PanelButton(&links->Owner(), "Twitter", "Twitter")
        ->onClick.Add(CallWhileAlive(awards, &SocialMediaAwardManager::TwitterChestLink));
    PanelButton(&links->Owner(), "YouTube", "YouTube")
        ->onClick.Add(CallWhileAlive(awards, &SocialMediaAwardManager::YoutubeChestLink));
}

}  // namespace

void RegisterSocialTemplates() {
    engine::Prefabs::Register(RATE_US_TEMPLATE, BuildRateUsPanel);
    engine::Prefabs::Register(GAME_PROMO_TEMPLATE, BuildGamePromoPanel);
    // The lambda needs no capture because WON_PARTICLES is a constant at namespace scope. The
    // particle system is added with its default settings.
    engine::Prefabs::Register(WON_PARTICLES, [](GameObject* parent) {
        GameObject* effect = engine::CreateObject(WON_PARTICLES, parent);
        effect->AddComponent<engine::ParticleSystem>();
        return effect;
    });
}

// The components are made even when uiRoot is null; only the UI work is skipped. The main scene's
// service table looks up the asker, the screenshot taker and the Facebook controller in the scene,
// so this has to run before that table does.
void BuildSocialServices(GameObject* uiRoot) {
    GameObject* social = engine::CreateObject("SocialServices");
    auto* asker = social->AddComponent<EarlyFeedbackAsker>();
    asker->wonParticles = WON_PARTICLES;
    // Set before the null check below, so without a UI the particles have no spawn object.
    asker->wonParticlesSpawn = uiRoot;
    asker->rateUsPanelTemplate = RATE_US_TEMPLATE;
    asker->food = &SupplyAssets::Meat();
    social->AddComponent<ScreenshotTaker>();
    auto* fb = social->AddComponent<FacebookController>();
    // The service table has no entry for the award manager; the builders below get it as a plain
    // pointer.
    auto* awards = social->AddComponent<SocialMediaAwardManager>();
    awards->food = &SupplyAssets::Meat();
    if (!uiRoot) return;

    // The true also finds a menu that is switched off at the time of the build.
    MenuUI* menu = uiRoot->GetComponentInChildren<MenuUI>(true);
    TabUI* tabs = menu ? menu->menuTabs.Get() : nullptr;
    // Leaving here also skips the links popup, the main screen's button and the level-up share,
    // which all come further down.
    if (!tabs) {
        engine::Log::Error("The menu has no tabs; the promotion and social tabs are not built");
        return;
    }
    // More Games has to be added before Social, because MORE_GAMES_TAB counts on that order.
    // Swapped, the main screen's button would carry the number of the Social tab.
    BuildMoreGamesTab(*tabs);
    BuildSocialTab(*tabs, fb, awards);
    WireLinksPopup(uiRoot, awards);

    // The promotion's way in from the main screen, and the level-up's share.
    auto* manager = uiRoot->GetComponentInChildren<MainSceneUIManager>(true);
    UIView* main = manager ? manager->views.Find(ViewNames::Main) : nullptr;
    // The button hangs on the first panel parent of the main view, so the view, a non-empty list
    // and a live first entry are all needed. If one is missing, the button is left out without a
    // log entry.
    if (main && !main->uiParents.empty() && main->uiParents.front()) {
        engine::ui::Button* more =
            FadedButton(&main->uiParents.front()->Owner(), "MoreGamesButton", Term("More Games"));
        auto* opener = more->Owner().AddComponent<MoreGamesButton>();
        // The opener gets the tabs and the number together, so it can reach the right tab from
        // outside the menu.
        opener->menuTabs = tabs;
        opener->tabNum = MORE_GAMES_TAB;
    }
    // Looked up by name under the root; without a level-up screen there is simply no share button.
    if (engine::Transform* levelUp = uiRoot->transform.Find("PlayerLevelUp"))
        FadedButton(&levelUp->Owner(), "Share", Term("Share"))
            ->onClick.Add(CallWhileAlive(fb, &FacebookController::ShareLevelUp));
}

}  // namespace Kestrune
