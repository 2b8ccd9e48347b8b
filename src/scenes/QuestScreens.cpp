/*
 * Builds the quest log, the quest-achieved note, the quest controllers and the templates that
 * quest panels are made from. The log has a progress and a daily tab, each with a grid and a chest
 * slider from the same builder, and its buttons call back into QuestsUI. The grids start empty;
 * panels come from the registered templates. BuildQuestLog looks for the progress controller in
 * the scene, so BuildQuestControllers should have run before it.
 */
#include "scenes/QuestScreens.h"

#include <functional>
#include <utility>

#include "app/OversightQuestHub.h"
#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/quests/ProgressQuestController.h"
#include "progression/quests/QuestChestOpener.h"
#include "progression/quests/QuestChestSlider.h"
#include "progression/quests/QuestNotifier.h"
#include "progression/quests/QuestPanel.h"
#include "progression/quests/QuestsUI.h"
#include "progression/rewards/FadingReward.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/TabUI.h"
#include "ui/widgets/BarDisplay.h"
#include "ui/widgets/ButtonChecks.h"
#include "ui/widgets/CountdownTimerUI.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

// A bar that is part of its parent (not faded on its own): slider and "value/max".
BarDisplay* PlainBar(GameObject* parent, std::string name) {
    // Slider and BarDisplay share one node, and the fraction text is a child of it.
    GameObject* node = Node(parent, std::move(name));
    node->AddComponent<engine::ui::Slider>();
    auto* bar = node->AddComponent<BarDisplay>();
    bar->fractionLabel = PlainLabel(node, "Fraction");
    return bar;
}

engine::ui::Button* PlainButton(GameObject* parent, std::string name, std::string_view term) {
    return ButtonOn(Node(parent, std::move(name)), term);
}

}  // namespace

// Used by both tabs: the callbacks are all that differs, so the slider itself knows nothing of
// which chest it stands for.
QuestChestSlider* BuildQuestChestSlider(GameObject* parent, std::function<void()> open,
                                        std::function<void()> viewContents) {
    GameObject* chest = Node(parent, "Chest");
    auto* slider = chest->AddComponent<QuestChestSlider>();
    slider->chestProgressBar = PlainBar(chest, "Bar");
    engine::ui::Button* button = PlainButton(chest, "Open", Term("Quest_OpenChest"));
    button->onClick.Add(std::move(open));
    // The chest can't be opened at the start, so the button begins switched off. The slider keeps
    // the object and not the button, since that is what gets switched on.
    button->Owner().SetActive(false);
    slider->openChestButton = &button->Owner();
    // An empty viewContents means no contents button, so a caller can leave that argument empty.
    if (viewContents)
        PlainButton(chest, "Contents", Term("Quest_ChestContents"))->onClick.Add(std::move(viewContents));
    return slider;
}

namespace {

// A tab's contents: its grid of quest panels first.
GameObject* BuildTab(GameObject* root, const char* name) {
    GameObject* tab = Node(root, name);
    // BuildQuestLog fetches this node by the name "List" and uses it unchecked, so the two names
    // must stay the same.
    Node(tab, "List")->AddComponent<engine::ui::Grid>();
    return tab;
}

// The floating experience of a claim: it rises beside the log and fades out.
GameObject* BuildQuestReward(GameObject* parent) {
    GameObject* root = Node(parent, "QuestReward");
    // Equal to the rise's starting point below, so the reward does not jump when the tween begins.
    root->transform.SetLocalPosition({0, 120, 0});
    auto* reward = root->AddComponent<FadingReward>();
    reward->rewardSprite = Node(root, "Icon")->AddComponent<engine::ui::Sprite>();
    reward->rewardSprite->spriteName = "xp";
    reward->rewardAmount = PlainLabel(root, "Xp");
    auto* rise = root->AddComponent<engine::ui::TweenPosition>();
    rise->from = {0, 120, 0};
    rise->to = {0, 180, 0};
    rise->duration = 1.5f;
    // The fade waits 0.5 seconds and then takes 1, so it ends at 1.5 seconds, together with the
    // rise.
    auto* fade = root->AddComponent<engine::ui::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->delay = 0.5f;
    fade->duration = 1;
    return root;
}

// Builds one row of a quest list with its texts and buttons still unset; the quest's own data is
// filled in by QuestPanel's users.
GameObject* BuildPanel(GameObject* parent) {
    GameObject* root = Node(parent, "Quest");
    auto* panel = root->AddComponent<QuestPanel>();
    panel->questDescription = TermLabel(root, "Text", {});
    panel->xpReward = PlainLabel(root, "Xp");
    panel->progressBar = PlainBar(root, "Progress");
    panel->goButton = PlainButton(root, "Go", Term("Quest_Go"));
    panel->claimButton = PlainButton(root, "Claim", Term("Quest_Claim"));
    return root;
}

}  // namespace

QuestsUI* BuildQuestLog(GameObject* uiRoot) {
    GameObject* root = Node(uiRoot, "Quests");
    auto* log = root->AddComponent<QuestsUI>();
    TermLabel(Faded(root, "Header"), "Text", Term("Quests"));

    GameObject* tabsObject = Node(root, "Tabs");
    auto* tabs = tabsObject->AddComponent<TabUI>();
    GameObject* tabButtons = Node(tabsObject, "TabButtons");
    tabs->tabSwitcherParent = tabButtons;
    // The buttons are added in the order of tabs->tabs below, progress and then daily; a new tab
    // needs its place in both lists.
    tabs->tabSwitchButtons.emplace_back(FadedButton(tabButtons, "Progress", Term("Quest_ProgressTab")));
    tabs->tabSwitchButtons.emplace_back(FadedButton(tabButtons, "Daily", Term("Quest_DailyTab")));
    log->questTabs = tabs;

    // A tab's walk switches on its direct children, so what shows only now and then (the new-wolf
    // note, the level-up offer, the day's countdown) sits one level down.
    GameObject* progress = BuildTab(root, "Progress");
    log->questsGrid = &progress->transform.Find("List")->Owner();
    log->progressChestSlider =
        BuildQuestChestSlider(progress, CallWhileAlive(log, &QuestsUI::OpenProgressChest),
                              CallWhileAlive(log, &QuestsUI::ViewProgressChestContents));
    // Hangs under the chest slider's object, not under the tab, which puts it below the tab's
    // direct children.
    GameObject* newWolf = Node(&log->progressChestSlider->Owner(), "NewWolf");
    TermLabel(newWolf, "Text", Term("Quest_NewWolf"));
    log->newWolfLabelParent = newWolf;
    GameObject* levelUp = Node(progress, "LevelUp");
    engine::ui::Button* buy = PlainButton(levelUp, "BuyLevelUp", Term("Quest_BuyLevelUp"));
    buy->onClick.Add(CallWhileAlive(log, &QuestsUI::BuyLevelUp));
    // The log keeps the button's object, so the cost label, a child of it, is shown and hidden
    // along with it.
    log->buyLevelUpButton = &buy->Owner();
    log->buyLevelUpCostLabel = PlainLabel(&buy->Owner(), "Cost");
    // The note of a finished game, switched on by the progress book once the top level is reached.
    GameObject* finished = Node(progress, "Finished");
    TermLabel(finished, "Text", Term("Quest_AllLevelsDone"))->Owner().SetActive(false);
    // Without a progress controller in the scene, the note stays unlinked and switched off.
    if (auto* quests = engine::Engine::Get().FindObjectOfType<ProgressQuestController>(true))
        quests->finishedGameParent = finished;

    GameObject* daily = BuildTab(root, "Daily");
    log->dailyQuestsGrid = &daily->transform.Find("List")->Owner();
    log->dailyChestSlider = BuildQuestChestSlider(daily, CallWhileAlive(log, &QuestsUI::OpenDailyChest),
                                                  CallWhileAlive(log, &QuestsUI::ViewDailyChestContents));
    GameObject* countdown = Node(Node(daily, "Day"), "Countdown");
    countdown->AddComponent<engine::ui::Label>();
    countdown->AddComponent<ButtonChecks>();
    auto* timer = countdown->AddComponent<CountdownTimerUI>();
    // The timer, its label and the button checks share the one Countdown node, so switching that
    // node switches them all.
    timer->timerDisplay = countdown->AddComponent<DynamicLocalizedUILabel>();
    timer->preTextTerm = "Quest_NewQuestsIn";
    log->dailyCountdownTimer = timer;
    tabs->tabs = {progress, daily};

    engine::ui::Button* close = FadedButton(root, "Close", Term("Close"));
    close->onClick.Add([log] { log->Hide(); });
    MarkBackButton(close, true);
    return log;
}

// The note for a quest just achieved. It offers to claim at once or later, and the clicks are left
// to QuestNotifier.
void BuildQuestNotifier(GameObject* uiRoot) {
    GameObject* root = Node(uiRoot, "QuestAchieved");
    auto* notifier = root->AddComponent<QuestNotifier>();
    TermLabel(Faded(root, "Header"), "Text", Term("Quest_Achieved"));
    notifier->claimButton = FadedButton(root, "Claim", Term("Quest_Claim"));
    notifier->laterButton = FadedButton(root, "Later", Term("Quest_Later"));
    // Back is tied to Later, so leaving the note that way does not claim the reward.
    MarkBackButton(notifier->laterButton.Get(), true);
    // Read once, during the build: if the sound manager is registered only afterwards, the note
    // gets no sound from here.
    if (SoundManager* sound = engine::Service<SoundManager>::Find())
        notifier->questAchievedSound = sound->specialHowl;
}

// Puts the hub, the chest opener and both quest books on one object; the order of the two books
// matters.
void BuildQuestControllers(GameObject* hubObject) {
    hubObject->AddComponent<OversightQuestHub>();
    hubObject->AddComponent<QuestChestOpener>();
    // The progress book chooses its wolves first; the day's wolf-level quests take the others.
    hubObject->AddComponent<ProgressQuestController>();
    hubObject->AddComponent<DailyQuestController>();
}

// The names are the keys by which the templates are instantiated, so a changed name must be
// changed at its users too.
void RegisterQuestPrefabs() {
    engine::Prefabs::Register("QuestPanel", BuildPanel);
    engine::Prefabs::Register("QuestReward", BuildQuestReward);
    // The button comes without a click handler; whoever instantiates it adds one.
    engine::Prefabs::Register("QuestInfoButton", [](GameObject* parent) {
        return &PlainButton(parent, "Info", Term("Quest_Info"))->Owner();
    });
}

}  // namespace Kestrune
