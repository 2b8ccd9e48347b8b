/*
 * Adds the reward features to an already built main scene: loyalty points, the daily reward with
 * its timer, the supply exchange, and the popup that sends collected rewards to their counters.
 * Panels on the Main screen join that view's list of groups, while dialogs and popups hang under
 * the UI root. Repeated items such as prize panels, reward entries and flying icons are templates,
 * referred to by name, so the names used at registration and in the builders must agree.
 */
#include "scenes/RewardScreens.h"

#include <string>

#include "core/util/AndroidBackButton.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/SceneTemplates.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/PopupWindow.h"
#include "ui/framework/RewardPopupUI.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/BarDisplay.h"
#include "ui/widgets/DestroyUIObject.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyExchangeOffers.h"
#include "wolves/currencies/SupplyExchangeUI.h"
#include "wolves/currencies/SupplyExchangeUIHandler.h"
#include "wolves/daily/DailyPrizePanel.h"
#include "wolves/daily/DailyRewardController.h"
#include "wolves/daily/DailyRewardDialog.h"
#include "wolves/daily/DailyRewardTimer.h"
#include "wolves/levels/LoyaltyPointsBar.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"
#include "world/CollectController.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

// Each name is both the template's key and the name of the object it creates.
constexpr const char* DAILY_PRIZE_PANEL = "DailyPrizePanel";
constexpr const char* DEFAULT_PRIZE_PANEL = "DefaultPrizePanel";

// ---- Loyalty --------------------------------------------------------------------------------------

// The VIP level over the bar of points within it; the group owns the scene's loyalty bank.
void BuildLoyaltyBar(UIView* mainView) {
    GameObject* group = Node(&mainView->Owner(), "Loyalty");
    auto* parent = group->AddComponent<LoyaltyPointsUIParent>();
    // Appended to the view's groups. BuildRewardCollection later reads the first group of this
    // list, so on a view that had none this bar becomes that first group.
    mainView->uiParents.emplace_back(parent);
    GameObject* barObject = Faded(group, "VipPoints");
    barObject->AddComponent<engine::ui::Slider>();
    auto* bar = barObject->AddComponent<BarDisplay>();
    bar->fractionLabel = PlainLabel(barObject, "Fraction");
    auto* display = barObject->AddComponent<LoyaltyPointsBar>();
    display->vipLevelLabel = PlainLabel(barObject, "VipLevel");
}

// ---- Daily reward ---------------------------------------------------------------------------------

GameObject* BuildPrizePanel(GameObject* parent, bool withReward) {
    // Both variants share the background, day, icon and spawn position; they differ only in how
    // the reward is shown.
    GameObject* root = Node(parent, withReward ? DAILY_PRIZE_PANEL : DEFAULT_PRIZE_PANEL);
    auto* panel = root->AddComponent<DailyPrizePanel>();
    panel->background = Node(root, "Background")->AddComponent<engine::ui::Sprite>();
    // Created with an empty term: the day differs from panel to panel, so its text cannot be fixed
    // in the template.
    panel->dayLabel = TermLabel(root, "Day", {});
    GameObject* icon = Node(root, "Icon");
    panel->rewardIcon = icon->AddComponent<engine::ui::Sprite>();
    panel->rewardSpawnPos = Node(root, "SpawnPos");
    // The reward variant hands its label to the panel to be filled in. The default variant has a
    // fixed icon and caption, and rewardLabel is not assigned, so code using the panel cannot
    // count on that label.
    if (withReward) {
        panel->rewardLabel = TermLabel(root, "Reward", {});
    } else {
        panel->rewardIcon->spriteName = "horseshoe";
        TermLabel(root, "Reward", Term("DailyRewardDefault"));
    }
    return root;
}

void RegisterPrizePanels() {
    engine::Prefabs::Register(DAILY_PRIZE_PANEL,
                              [](GameObject* parent) { return BuildPrizePanel(parent, true); });
    engine::Prefabs::Register(DEFAULT_PRIZE_PANEL,
                              [](GameObject* parent) { return BuildPrizePanel(parent, false); });
}

// Controller and dialog share one object but have separate jobs here: the controller gets the
// calendar grid and the template names, the dialog gets the texts and the claim action. The
// templates must be registered by the time the controller creates panels from these names.
DailyRewardDialog* BuildDailyRewardDialog(GameObject* uiRoot) {
    GameObject* root = Node(uiRoot, "DailyReward");
    auto* controller = root->AddComponent<DailyRewardController>();
    auto* dialog = root->AddComponent<DailyRewardDialog>();
    controller->dailyPrizePanelPrefab = DAILY_PRIZE_PANEL;
    controller->defaultPrizePanelPrefab = DEFAULT_PRIZE_PANEL;
    TermLabel(Faded(root, "Header"), "Text", Term("DailyRewardHeader"));
    dialog->description =
        TermLabel(Faded(root, "Description"), "Text", Term("DailyRewardDescription"))->UiLabel();
    GameObject* drop = Faded(root, "Drop");
    dialog->horseshoeAmount = PlainLabel(drop, "Gold");
    dialog->gemAmount = PlainLabel(drop, "Gems");
    auto* grid = Faded(root, "Calendar")->AddComponent<engine::ui::Grid>();
    // Panels wrap after four: six of them would make a row of four and a row of two.
    grid->maxPerLine = 4;
    controller->dailyRewardGrid = grid;
    // The lambda holds a plain pointer. The button sits under the dialog's own object, so the two
    // are destroyed together.
    FadedButton(root, "Claim", Term("Claim"))->onClick.Add([dialog] { dialog->Claim(); });
    return dialog;
}

// The claim control and the count-down to the next drop; the walks fold the holder, the timer
// switches the two inside it.
void BuildDropTimer(UIView* mainView, DailyRewardDialog* dialog) {
    GameObject* group = Node(&mainView->Owner(), "DailyDrop");
    mainView->uiParents.emplace_back(group->AddComponent<UIParent>());
    auto* timer = group->AddComponent<DailyRewardTimer>();
    GameObject* holder = Faded(group, "DropTimer");
    // A plain Node rather than a Faded one, since the fade belongs to the holder and the timer
    // switches this object separately.
    GameObject* claim = Node(holder, "ClaimButton");
    timer->claimButton = ButtonOn(claim, Term("DailyRewardOpen"));
    timer->claimButton->onClick.Add([timer] { timer->ShowClaimDialog(); });
    timer->countdownLabel = PlainLabel(holder, "Countdown");
    // Linked both ways, the timer to the dialog it opens and the dialog back to the timer, so the
    // dialog has to be built before this function runs.
    timer->dailyRewardUI = dialog;
    dialog->dropTimer = timer;
}

// ---- Supply exchange ------------------------------------------------------------------------------

void BuildOffer(GameObject* popupRoot, SupplyExchangeUIHandler* handler, const SupplyExchangeData& offer,
                int index) {
    // Names count from one: index 0 gives "Offer1".
    GameObject* root = Faded(popupRoot, "Offer" + std::to_string(index + 1));
    auto* widget = root->AddComponent<SupplyExchangeUI>();
    // Each amount with its currency's name after it.
    widget->recievedSupplyLabel = PlainLabel(root, "Receive");
    // The supply's name is used twice, as the label's object name and as the term for its text.
    TermLabel(root, offer.recievedSupply->Name(), offer.recievedSupply->Name());
    widget->givenSupplyLabel = PlainLabel(root, "Price");
    TermLabel(root, offer.givenSupply->Name(), offer.givenSupply->Name());
    widget->exchangeButton = ButtonOn(Node(root, "ExchangeButton"), Term("Exchange"));
    // Pairs the widget with the offer it shows. The two amount labels are left without text here,
    // so the handler needs this pair to know which numbers and which button belong together.
    handler->supplyExchangeUIAndExchangeDataList.emplace_back(widget, offer);
}

// Builds one row per offer, in the order of the offer list, so the rows need no change here when
// the list grows or shrinks. Currency groups that are null are skipped; the popup then opens
// without them.
PopupWindow* BuildSupplyExchange(GameObject* uiRoot, const MainSceneUI& ui) {
    GameObject* root = Node(uiRoot, "SupplyExchange");
    auto* popup = root->AddComponent<PopupWindow>();
    auto* handler = root->AddComponent<SupplyExchangeUIHandler>();
    // The player watches the amounts change while exchanging.
    for (UIParent* group : {ui.foodParent, ui.goldParent, ui.gemsParent})
        if (group) popup->uiParentsToShow.emplace_back(group);
    TermLabel(Faded(root, "Header"), "Text", Term("Exchange"));
    const auto& offers = SupplyExchangeOffers::Offers();
    for (std::size_t i = 0; i < offers.size(); ++i) BuildOffer(root, handler, offers[i], static_cast<int>(i));
    engine::ui::Button* close = FadedButton(root, "Close", Term("Close"));
    close->onClick.Add([popup] { popup->Hide(); });
    close->Owner().AddComponent<AndroidBackButton>()->ignoreOtherButtons = true;
    return popup;
}

// The exchange's entry on the currency bar, a panel group of the Main screen like the currencies.
void BuildExchangeButton(UIView* mainView, const MainSceneUI& ui, PopupWindow* exchange) {
    // With no currency bar there is nowhere to put the button. The popup passed in has been built
    // by then and simply has no entry from here.
    if (!ui.currencyBar) return;
    GameObject* group = Node(&ui.currencyBar->Owner(), "ExchangeParent");
    mainView->uiParents.emplace_back(group->AddComponent<UIParent>());
    FadedButton(group, "Exchange", Term("Exchange"))->onClick.Add([exchange] { exchange->Show(); });
}

// ---- Reward collection ----------------------------------------------------------------------------

// A list entry: an icon with the amount as its first child; a flying icon: a sprite whose position
// tween carries it to its counter.
void RegisterCollectTemplates() {
    // The first name goes into the template keys, the second is the sprite: "Gold" yields
    // "RewardEntryGold" and "CollectIconGold", both drawn with "horseshoe". BuildRewardCollection
    // spells these keys out, so a changed kind has to be changed there too.
    const std::pair<const char*, const char*> kinds[] = {
        {"Gold", "horseshoe"}, {"Gems", "gem"}, {"XP", "globalxp"}, {"Meat", "food"}};
    for (const auto& [kind, sprite] : kinds) {
        // The registered functions outlive this loop and therefore own copies of their strings.
        // The kind needs a capture with an initialiser because it is a structured binding, which
        // C++17 does not let a lambda capture by its plain name.
        const std::string entryName = std::string("RewardEntry") + kind;
        const std::string spriteName = sprite;
        engine::Prefabs::Register(entryName,
                                  [entryName, spriteName, kind = std::string(kind)](GameObject* parent) {
                                      GameObject* root = Node(parent, kind);
                                      // Anything created under the root before this label would
                                      // take its place as first child.
                                      PlainLabel(root, "Amount");
                                      root->AddComponent<engine::ui::Sprite>()->spriteName = spriteName;
                                      return root;
                                  });
        engine::Prefabs::Register(std::string("CollectIcon") + kind, [spriteName](GameObject* parent) {
            GameObject* icon = engine::CreateObject("CollectIcon", parent);
            icon->AddComponent<engine::ui::Sprite>()->spriteName = spriteName;
            auto* tween = icon->AddComponent<engine::ui::TweenPosition>();
            tween->duration = 0.8f;
            // The flight follows game time, so it slows down or stops with the time scale.
            tween->ignoreTimeScale = false;
            icon->AddComponent<DestroyUIObject>();
            return icon;
        });
    }
}

// Fills the popup with template names, the currency groups and the objects the icons fly to. Runs
// after the other builders have added their groups to the Main view, but relies only on the first
// group in the list.
void BuildRewardCollection(GameObject* uiRoot, const MainSceneUI& ui, UIView* mainView) {
    GameObject* root = Node(uiRoot, "RewardPopup");
    auto* popup = root->AddComponent<RewardPopupUI>();
    GameObject* list = Faded(root, "Rewards");
    list->AddComponent<engine::ui::Grid>()->maxPerLine = 4;
    popup->grid = list;
    popup->horseshoeRewardTemplate = "RewardEntryGold";
    popup->gemRewardTemplate = "RewardEntryGems";
    popup->globalXPRewardTemplate = "RewardEntryXP";
    popup->foodRewardTemplate = "RewardEntryMeat";
    popup->collectHorseshoe = "CollectIconGold";
    popup->collectGem = "CollectIconGems";
    popup->collectGlobalXP = "CollectIconXP";
    popup->collectFood = "CollectIconMeat";
    popup->foodParent = ui.foodParent;
    popup->goldParent = ui.goldParent;
    popup->gemParent = ui.gemsParent;
    // The first group of the Main view serves as the top left one and, below, as the target for XP
    // icons. Putting another group in front of it would send the XP icons there.
    if (!mainView->uiParents.empty()) popup->mainViewTopLeft = mainView->uiParents.front().Get();
    // Each target is set only if its group exists, because Owner() would otherwise be called
    // through a null pointer.
    if (ui.goldParent) popup->horseshoeBank = &ui.goldParent->Owner();
    if (ui.gemsParent) popup->gemBank = &ui.gemsParent->Owner();
    if (ui.foodParent) popup->foodBank = &ui.foodParent->Owner();
    // Two checks: the list may be empty, and the reference in its first place may itself be unset.
    if (!mainView->uiParents.empty() && mainView->uiParents.front())
        popup->globalXpBank = &mainView->uiParents.front()->Owner();
    root->AddComponent<CollectController>()->rewardPopupUI = popup;
}

}  // namespace

// Without a manager or a registered Main view nothing is built, not even the dialogs under the UI
// root. In the nested calls the inner builder runs first as an argument, so the dialog exists
// before its timer and the exchange popup before its button.
void BuildRewardScreens(GameObject* uiRoot, const MainSceneUI& ui) {
    UIView* mainView = ui.manager ? ui.manager->views.Find(ViewNames::Main) : nullptr;
    if (!mainView) return;
    BuildLoyaltyBar(mainView);
    BuildDropTimer(mainView, BuildDailyRewardDialog(uiRoot));
    BuildExchangeButton(mainView, ui, BuildSupplyExchange(uiRoot, ui));
    BuildRewardCollection(uiRoot, ui, mainView);
}

// Has to run before any of these names is used to create an object; building the screens only
// stores the names.
void RegisterRewardTemplates() {
    RegisterPrizePanels();
    RegisterCollectTemplates();
}

}  // namespace Kestrune
