#include "scenes/QuestScreens.h"

#include "app/OversightQuestHub.h"
#include "core/CountdownTimerUI.h"
#include "core/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "progression/DailyQuestController.h"
#include "progression/ProgressQuestController.h"
#include "progression/QuestChestOpener.h"
#include "progression/QuestChestSlider.h"
#include "progression/QuestNotifier.h"
#include "progression/QuestPanel.h"
#include "progression/QuestsUI.h"
#include "scenes/UiBuilders.h"
#include "ui/BarDisplay.h"
#include "ui/ButtonChecks.h"
#include "ui/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

// A bar that is part of its parent (not faded on its own): slider and "value/max".
BarDisplay* PlainBar(GameObject* parent, std::string name) {
    GameObject* node = Node(parent, std::move(name));
    node->AddComponent<engine::ui::Slider>();
    auto* bar = node->AddComponent<BarDisplay>();
    bar->fractionLabel = PlainLabel(node, "Fraction");
    return bar;
}

engine::ui::Button* PlainButton(GameObject* parent, std::string name, std::string_view term) {
    return ButtonOn(Node(parent, std::move(name)), term);
}

QuestChestSlider* BuildChest(GameObject* section, QuestsUI* log, void (QuestsUI::*open)()) {
    GameObject* chest = Node(section, "Chest");
    auto* slider = chest->AddComponent<QuestChestSlider>();
    slider->chestProgressBar = PlainBar(chest, "Bar");
    engine::ui::Button* button = PlainButton(chest, "Open", Term("Quest_OpenChest"));
    button->onClick.Add(CallWhileAlive(log, open));
    button->Owner().SetActive(false);
    slider->openChestButton = &button->Owner();
    return slider;
}

GameObject* BuildSection(GameObject* root, const char* name, std::string_view title) {
    GameObject* section = Faded(root, name);
    TermLabel(section, "Title", title);
    GameObject* list = Node(section, "List");
    list->AddComponent<engine::ui::Grid>();
    return section;
}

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
    log->questRewardLabel = PlainLabel(Faded(root, "Reward"), "Text");

    GameObject* progress = BuildSection(root, "Progress", Term("Quest_ProgressTab"));
    log->questsGrid = &progress->transform.Find("List")->Owner();
    log->progressChestSlider = BuildChest(progress, log, &QuestsUI::OpenProgressChest);
    GameObject* newWolf = Node(progress, "NewWolf");
    TermLabel(newWolf, "Text", Term("Quest_NewWolf"));
    log->newWolfLabelParent = newWolf;
    engine::ui::Button* buy = PlainButton(progress, "BuyLevelUp", Term("Quest_BuyLevelUp"));
    buy->onClick.Add(CallWhileAlive(log, &QuestsUI::BuyLevelUp));
    log->buyLevelUpButton = &buy->Owner();
    log->buyLevelUpCostLabel = PlainLabel(&buy->Owner(), "Cost");

    GameObject* daily = BuildSection(root, "Daily", Term("Quest_DailyTab"));
    log->dailyQuestsGrid = &daily->transform.Find("List")->Owner();
    log->dailyChestSlider = BuildChest(daily, log, &QuestsUI::OpenDailyChest);
    GameObject* countdown = Node(daily, "Countdown");
    countdown->AddComponent<engine::ui::Label>();
    countdown->AddComponent<ButtonChecks>();
    auto* timer = countdown->AddComponent<CountdownTimerUI>();
    timer->timerDisplay = countdown->AddComponent<DynamicLocalizedUILabel>();
    timer->preTextTerm = "Quest_NewQuestsIn";
    log->dailyCountdownTimer = timer;

    engine::ui::Button* close = FadedButton(root, "Close", Term("Close"));
    close->onClick.Add([log] { log->Hide(); });
    MarkBackButton(close, true);
    return log;
}

void BuildQuestNotifier(GameObject* uiRoot) {
    GameObject* root = Node(uiRoot, "QuestAchieved");
    auto* notifier = root->AddComponent<QuestNotifier>();
    TermLabel(Faded(root, "Header"), "Text", Term("Quest_Achieved"));
    notifier->claimButton = FadedButton(root, "Claim", Term("Quest_Claim"));
    notifier->laterButton = FadedButton(root, "Later", Term("Quest_Later"));
    MarkBackButton(notifier->laterButton.Get(), true);
    if (SoundManager* sound = SoundManager::Instance()) notifier->questAchievedSound = sound->specialHowl;
}

void BuildQuestControllers(GameObject* hubObject) {
    hubObject->AddComponent<OversightQuestHub>();
    hubObject->AddComponent<QuestChestOpener>();
    // The progress book chooses its wolves first; the day's wolf-level quests take the others.
    hubObject->AddComponent<ProgressQuestController>();
    hubObject->AddComponent<DailyQuestController>();
}

void RegisterQuestPrefabs() {
    engine::Prefabs::Register("QuestPanel", BuildPanel);
}

}  // namespace Kestrune
