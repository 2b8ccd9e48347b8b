/*
 * Builds the timed event popup, the row templates it fills itself with, and the button on the Main
 * screen that opens it. The templates are registered under fixed names and the popup is given
 * those names, not objects. BuildEventScreens looks for the Main view first and builds nothing
 * without it; otherwise the popup is made before the button, because the button's click handler
 * and alert badge both refer to it.
 */
#include "scenes/EventScreens.h"

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "progression/events/TimedEventAssets.h"
#include "progression/events/TimedEventContainer.h"
#include "progression/events/TimedEventRewardPanel.h"
#include "progression/events/TimedEventTaskPanel.h"
#include "progression/events/TimedEventUI.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/SceneTemplates.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/CountdownTimerUI.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/IndicatorFlasher.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

// Registration and the popup's template fields both read these constants, so a renamed template
// stays in step on both sides.
constexpr const char* TASK_PANEL = "TimedEventTaskPanel";
constexpr const char* REWARD_PANEL = "TimedEventRewardPanel";
constexpr const char* WOLF_UNLOCKED_POPUP = "WolfUnlockedPopup";

GameObject* BuildTaskPanel(GameObject* parent) {
    GameObject* root = Node(parent, TASK_PANEL);
    auto* panel = root->AddComponent<TimedEventTaskPanel>();
    panel->Desc = TermLabel(root, "Desc", {});
    return root;
}

// The object is called "Prize" although its template is registered under REWARD_PANEL, so a search
// by object name and a request by template name need different strings.
GameObject* BuildRewardPanel(GameObject* parent) {
    GameObject* root = Node(parent, "Prize");
    auto* panel = root->AddComponent<TimedEventRewardPanel>();
    GameObject* icon = Node(root, "Icon");
    panel->rewardSprite = icon->AddComponent<engine::ui::Sprite>();
    // The icon and the quantity both start inactive, so a fresh panel shows neither until one is
    // switched on for the prize at hand.
    icon->SetActive(false);
    panel->rewardQuantity = PlainLabel(root, "Quantity");
    panel->rewardQuantity->Owner().SetActive(false);
    GameObject* reached = Faded(root, "Reached");
    TermLabel(reached, "Text", Term("Event_PrizeReached"));
    panel->rewardUnlockedIcon = reached;
    return root;
}

void RegisterEventPanels() {
    engine::Prefabs::Register(TASK_PANEL, BuildTaskPanel);
    engine::Prefabs::Register(REWARD_PANEL, BuildRewardPanel);
}

// The running or coming event: countdown, tasks, the bar with the prizes along it and the gem finish.
void BuildActivePanel(GameObject* panels, TimedEventUI* popup) {
    GameObject* active = Faded(panels, "Active");
    popup->activeEventsUI = active;
    auto* timer = TermLabel(active, "Timer", {});
    // The countdown sits on the label's own object and writes to that label, so hiding the object
    // hides the timer along with its text.
    auto* countdown = timer->Owner().AddComponent<CountdownTimerUI>();
    countdown->timerDisplay = timer;
    popup->eventTimerUI = countdown;
    TermLabel(active, "TasksHeader", Term("Event_Tasks"));
    auto* tasks = Node(active, "Tasks")->AddComponent<engine::ui::Grid>();
    // One cell to a line, so three tasks take three lines.
    tasks->maxPerLine = 1;
    popup->taskPanelParent = tasks;
    GameObject* bar = Node(active, "Bar");
    GameObject* fill = Node(bar, "Fill");
    popup->progressBarSprite = fill->AddComponent<engine::ui::Sprite>();
    GameObject* target = Node(bar, "Target");
    popup->newProgressSprite = target->AddComponent<engine::ui::Sprite>();
    // Only the sprite component is disabled here; its object stays active, so enabling the
    // component is enough to show it.
    popup->newProgressSprite->SetEnabled(false);
    popup->progressBarLabel = PlainLabel(bar, "Points");
    popup->rewardPanelParent = Node(bar, "Prizes");
    GameObject* gems = Node(active, "GemFinish");
    popup->gemButton = ButtonOn(gems, Term("Event_GemFinish"));
    popup->gemButton->onClick.Add(CallWhileAlive(popup, &TimedEventUI::UseGemsToFinishEvent));
    popup->gemButtonLabel = PlainLabel(gems, "Price");
}

// The four panels are siblings under one holder, and the popup keeps a pointer to each, so it can
// swap the active, locked, completed and wolf prize contents while the header and close button
// stay in place.
void BuildPanels(GameObject* root, TimedEventUI* popup) {
    GameObject* panels = Faded(root, "Panels");
    BuildActivePanel(panels, popup);
    GameObject* locked = Faded(panels, "Locked");
    popup->lockedEventsUI = locked;
    TermLabel(locked, "Text", Term("Event_LockedLevel"));
    popup->lockedEventLevelRequirement = PlainLabel(locked, "Level");
    GameObject* completed = Faded(panels, "Completed");
    popup->completedEventsUI = completed;
    TermLabel(completed, "Text", Term("Event_AllCompleted"));
    GameObject* wolf = Faded(panels, "WolfPrize");
    popup->wolfRewardParent = wolf;
    popup->wolfSpawnPos = Node(wolf, "SpawnPos");
    popup->wolfNameLabel = TermLabel(wolf, "WolfName", {});
}

TimedEventUI* BuildEventPopup(GameObject* uiRoot) {
    GameObject* root = Node(uiRoot, "TimedEvent");
    // The chain is editor data of the main scene; the popup's model reads it before the first frame.
    root->AddComponent<TimedEventContainer>()->TimedEvents = TimedEventAssets::Events();
    auto* popup = root->AddComponent<TimedEventUI>();
    // Templates are passed by name, so the names must be registered by the time the popup asks for
    // a panel.
    popup->eventTaskPanel = TASK_PANEL;
    popup->eventRewardPanel = REWARD_PANEL;
    popup->wolfUnlockedPopupTemplate = WOLF_UNLOCKED_POPUP;
    TermLabel(Faded(root, "Header"), "Text", Term("Event_Header"));
    BuildPanels(root, popup);
    engine::ui::Button* close = FadedButton(root, "Close", Term("Close"));
    close->onClick.Add(CallWhileAlive(popup, &TimedEventUI::HideUI));
    MarkBackButton(close, true);
    return popup;
}

// The event's entry on the Main screen; its badge says something new happened in the chain.
void BuildEventButton(UIView* mainView, TimedEventUI* popup) {
    GameObject* group = Node(&mainView->Owner(), "TimedEvent");
    mainView->uiParents.emplace_back(group->AddComponent<UIParent>());
    engine::ui::Button* button = FadedButton(group, "EventButton", Term("Event_Button"));
    // The handler holds a Ref instead of a raw pointer because the button belongs to the Main view
    // and the popup does not. A click after the popup is gone finds null and does nothing.
    button->onClick.Add([popup = engine::Ref<TimedEventUI>(popup)] {
        if (TimedEventUI* alive = popup.Get()) alive->Show();
    });
    GameObject* alert = Node(&button->Owner(), "Alert");
    TermLabel(alert, "Text", Term("Event_New"));
    // The badge starts hidden, and the popup gets both the object, to show or hide it, and the
    // flasher placed on that same object.
    alert->SetActive(false);
    popup->alertIcons.emplace_back(alert);
    popup->eventButtonAnimator = alert->AddComponent<IndicatorFlasher>();
}

}  // namespace

void BuildEventScreens(GameObject* uiRoot, const MainSceneUI& ui) {
    // A missing manager and a missing Main view both end up as null here, so the one check below
    // covers the two cases.
    UIView* mainView = ui.manager ? ui.manager->views.Find(ViewNames::Main) : nullptr;
    if (!mainView) return;
    BuildEventButton(mainView, BuildEventPopup(uiRoot));
}

void RegisterEventTemplates() {
    RegisterEventPanels();
}

}  // namespace Kestrune
