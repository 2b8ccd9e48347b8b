/*
 * Runs the event popup: it owns the TimedEventModel, listens to its events and redraws the panels,
 * prizes, timer, progress bar and alert from the model's state. BuildModel must come first, as the
 * other steps do nothing useful without a model. State changes go through ShowCorrectScreen, which
 * rebuilds the content and picks the panel, while progress goes through UpdateEventProgress, which
 * lets the displayed share catch up with the real one. The showing flag ties these together: the
 * bar fills gradually just while the popup is open, and alert icons light up just while it is
 * closed.
 */
#include "progression/events/TimedEventUI.h"

#include <cmath>
#include <string>

#include "core/time/CountdownTimer.h"
#include "core/time/TimeProvider.h"
#include "core/util/EnumUtility.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Random.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "habitats/WolfUnlockedPopup.h"
#include "platform/PreferenceStores.h"
#include "progression/events/TimedEventModel.h"
#include "progression/events/TimedEventRewardPanel.h"
#include "progression/events/TimedEventTaskPanel.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/CountdownTimerUI.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/PersonalityEnumEntries.h"

namespace Kestrune {

namespace {

constexpr float WINGLESS_WOLF_SCALE = 1.7f;
constexpr int DISPLAY_WOLF_LEVEL = 30;
constexpr float PANEL_MOVE_IN_DELAY = 0.25f;

// Old panels leave the layout at once; the engine removes them at the end of the frame.
void ClearChildren(engine::GameObject* parent) {
    if (!parent) return;
    const auto children = parent->transform.Children();
    for (engine::Transform* child : children) {
        child->Owner().SetActive(false);
        engine::Engine::Get().Destroy(&child->Owner());
    }
}

// The display wolf's looks: drawn from a source of the popup's own, so building the popup at the start
// of the scene leaves the game's seeded sequence as it was.
Personality RandomPersonality() {
    // One generator serves all calls. Its result is used as an index, so Range must leave out its
    // upper bound.
    static engine::Random looks;
    const auto& entries = EnumEntries<Personality>::entries;
    return entries[static_cast<std::size_t>(looks.Range(0, static_cast<int>(entries.size())))].first;
}

void SetWidth(engine::ui::Sprite* sprite, float width) {
    if (sprite) sprite->SetWidth(std::round(width));
}

}  // namespace

TimedEventUI::TimedEventUI() = default;
// Defaulted here, where TimedEventModel is a complete type, as destroying a unique_ptr to it
// requires.
TimedEventUI::~TimedEventUI() = default;

void TimedEventUI::OnCreate() {
    PopupWindow::OnCreate();
    updatingProgress = false;
    // With nothing saved the default of 1 applies, so the alert shows on a first run.
    if (platform::Prefs::Plain().GetInt(ALERT_ACTIVE_KEY, 1) == 1) ShowAlert();
    checkingForEventExpiry = false;
}

void TimedEventUI::OnBegin() {
    PopupWindow::OnBegin();
    BuildModel();
}

void TimedEventUI::BuildModel() {
    // Loading, any catching up and a first run's start happen before the popup listens.
    timedEventModel = std::make_unique<TimedEventModel>();
    timedEventModel->SubscribeToEvents();
    // Whatever the model raises during this call reaches none of the handlers below, so the end of
    // this method brings the view up to date by hand.
    timedEventModel->GetPrefs();
    TimedEventModel& model = *timedEventModel;
    modelConnections_.push_back(
        model.OnEventProgressMade.Subscribe([this](TimedEventModel&) { UpdateEventProgress(); }));
    modelConnections_.push_back(
        model.OnEventStateChanged.Subscribe([this](TimedEventModel&) { ShowCorrectScreen(); }));
    modelConnections_.push_back(model.OnShowAlert.Subscribe([this](TimedEventModel&) { ShowAlert(); }));
    modelConnections_.push_back(model.OnWolfUnlocked.Subscribe(
        [this](TimedEventModel&, const IntIdEventArgs& args) { ShowWolfUnlockedPopup(args); }));
    modelConnections_.push_back(model.OnTimedEventBought.Subscribe(
        [this](TimedEventModel&, const GemSpendEventArgs& args) { RaiseTimedEventBought(args); }));
    // Both shares start equal, so saved progress appears at once instead of filling up from zero.
    // UpdateEventProgress then finds nothing to animate and just sizes the new-progress sprite.
    currentProgress = displayedProgress = model.ProgressFraction();
    SetProgress(currentProgress);
    UpdateEventProgress();
    if (model.State == TimedEventState::ACTIVE || model.State == TimedEventState::INACTIVE) ShowEventInfo();
}

// ---- Opening and the panels ---------------------------------------------------------------------------

void TimedEventUI::ShowChildren() {
    PopupWindow::ShowChildren();
    // Must be set before ShowCorrectPanel, whose call to UpdateEventProgress starts the fill just
    // while showing is true. Points earned with the popup closed are thus seen filling when it
    // opens.
    showing = true;
    for (auto* panel :
         {activeEventsUI.Get(), lockedEventsUI.Get(), completedEventsUI.Get(), wolfRewardParent.Get()})
        if (panel) panel->SetActive(false);
    ShowCorrectPanel();
    // The first icon stands for the whole set. Stopping the earlier routine keeps a second opening
    // from leaving two HideAlert routines at work.
    if (!alertIcons.empty() && alertIcons.front() && alertIcons.front()->ActiveSelf()) {
        hideAlertRoutine_.Stop();
        hideAlertRoutine_ = StartRoutine(HideAlert());
    }
}

void TimedEventUI::HideChildren() {
    PopupWindow::HideChildren();
    // This also ends a running fill: UpdateProgressOverTime leaves its loop and sets the bar to
    // its target.
    showing = false;
}

void TimedEventUI::HideUI() {
    Hide();
}

void TimedEventUI::UseGemsToFinishEvent() {
    // The view is not touched here; it follows through the model's events.
    if (timedEventModel) timedEventModel->UseGems();
}

// Finds the object holding the panels through the active panel's parent. The result is null if
// either is absent, and ShowCorrectPanel then does nothing.
engine::GameObject* TimedEventUI::PanelsParent() const {
    engine::GameObject* panel = activeEventsUI.Get();
    engine::Transform* parent = panel ? panel->transform.Parent() : nullptr;
    return parent ? &parent->Owner() : nullptr;
}

void TimedEventUI::ShowCorrectScreen() {
    if (!timedEventModel) return;
    // A completed or failed event keeps the tasks and prizes already on show; just the choice of
    // panel is made again.
    if (timedEventModel->State == TimedEventState::ACTIVE ||
        timedEventModel->State == TimedEventState::INACTIVE)
        ShowEventInfo();
    ShowCorrectPanel();
}

// Picks one of three panels: completed first, then locked if the level is too low, otherwise
// active. The keep list names what stays when the others move out, and the skip list names what
// must not move in, so a panel in view has to be in the first and absent from the second. The wolf
// area follows the same rule: it stays with the locked and active panels and leaves with the
// completed one.
void TimedEventUI::ShowCorrectPanel() {
    UIFramework* framework = engine::Service<UIFramework>::Find();
    engine::GameObject* parent = PanelsParent();
    if (!timedEventModel || !framework || !parent) return;
    const TimedEventModel& model = *timedEventModel;
    const UIFramework::ObjectList wolfArea = {wolfRewardParent};
    auto moveOutExcept = [&](UIFramework::ObjectList keep) {
        framework->MoveOutChildren(parent, std::move(keep));
    };
    auto moveInExcept = [&](UIFramework::ObjectList skip) {
        framework->MoveInChildren(parent, PANEL_MOVE_IN_DELAY, skip);
    };
    if (model.State == TimedEventState::COMPLETED) {
        moveOutExcept({completedEventsUI});
        moveInExcept({wolfRewardParent, activeEventsUI, lockedEventsUI});
        return;
    }
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    PlayerXpBank* bank = hub ? hub->GetPlayerXpBank() : nullptr;
    // The bank's level is preferred; the model's own figure serves when the hub or bank is absent.
    const int level = bank ? bank->PlayerLevel() : model.currentPlayerLevel;
    // With nextEventLevel at 10, level 9 sees the locked panel and level 10 the active one.
    if (level < model.nextEventLevel) {
        if (lockedEventLevelRequirement)
            lockedEventLevelRequirement->SetText(std::to_string(model.nextEventLevel));
        moveOutExcept({wolfRewardParent, lockedEventsUI});
        moveInExcept({completedEventsUI, activeEventsUI});
        // The locked panel shows the coming event's tasks and prizes.
        ShowEventInfo();
        return;
    }
    moveOutExcept({wolfRewardParent, activeEventsUI});
    moveInExcept({completedEventsUI, lockedEventsUI});
    UpdateEventProgress();
}

// ---- Event information ----------------------------------------------------------------------------------

void TimedEventUI::ShowEventInfo() {
    // Rebuilds the tasks, prizes, gem button and timer from the current event. Without an event,
    // the earlier content stays as it is.
    if (!timedEventModel || !timedEventModel->currentEvent) return;
    SpawnTaskInfo();
    SpawnRewards();
    const int cost = timedEventModel->currentEvent->gemCost;
    if (gemButtonLabel) gemButtonLabel->SetText(std::to_string(cost));
    // A cost of 0 hides the button, so such an event offers no finish for gems.
    if (gemButton) gemButton->Owner().SetActive(cost > 0);
    if (timedEventModel->eventTimer && timedEventModel->State == TimedEventState::ACTIVE) SetTimerToUI();
}

void TimedEventUI::SpawnTaskInfo() {
    engine::ui::Grid* grid = taskPanelParent.Get();
    if (!grid) return;
    ClearChildren(&grid->Owner());
    for (const TimedEventTask& task : timedEventModel->currentEvent->eventTasks) {
        engine::GameObject* copy = engine::Prefabs::Instantiate(eventTaskPanel, &grid->Owner());
        if (!copy) return;
        if (auto* panel = copy->GetComponent<TimedEventTaskPanel>()) panel->SetTask(task);
    }
    // The grid is laid out once, after the last panel is in.
    grid->Reposition();
}

// Replaces the prizes on the bar and the display wolf. A wolf prize gets no panel on the bar; it
// appears as a model with its name, and with several wolves the label keeps the last name.
void TimedEventUI::SpawnRewards() {
    ClearChildren(rewardPanelParent.Get());
    ClearChildren(wolfSpawnPos.Get());
    const float fraction = timedEventModel->ProgressFraction();
    for (const TimedEventPrize& prize : timedEventModel->currentEvent->eventPrizes) {
        if (prize.Type() == TimedEventPrizeType::WOLF) {
            WolfSpawner* spawner = engine::Service<WolfSpawner>::Find();
            if (spawner && wolfSpawnPos) {
                const CharModelDataKey key(prize.WolfID(), RandomPersonality(), DISPLAY_WOLF_LEVEL);
                WolfBody* body = spawner->SpawnDisplayWolf(key, wolfSpawnPos.Get(), engine::Vector3(0),
                                                           engine::Quaternion(1, 0, 0, 0));
                // A body without character data counts as wingless and is enlarged too.
                if (body && !(body->CharData() && body->CharData()->hasWings()))
                    body->Owner().transform.SetLocalScale(engine::Vector3(WINGLESS_WOLF_SCALE));
            }
            if (wolfNameLabel)
                wolfNameLabel->SetTextFromTerm(
                    CharacterDataContainer::GetCharacterData(prize.WolfID()).Name());
            continue;
        }
        if (!rewardPanelParent) continue;
        engine::GameObject* copy = engine::Prefabs::Instantiate(eventRewardPanel, rewardPanelParent.Get());
        if (!copy) continue;
        const engine::Vector3 own = copy->transform.LocalPosition();
        // The panel sits at its share of the bar's width: on a bar 400 wide, a prize at 0.25 lands
        // at x 100. The depth stays the template's own.
        copy->transform.SetLocalPosition(
            engine::Vector3(static_cast<float>(progressBarWidth) * prize.percentRequired,
                            static_cast<float>(REWARD_PANEL_Y_POS), own.z));
        if (auto* panel = copy->GetComponent<TimedEventRewardPanel>()) {
            panel->SetReward(prize);
            // A prize exactly at the current share counts as reached.
            panel->RewardUnlocked(prize.percentRequired <= fraction);
        }
    }
}

void TimedEventUI::SetTimerToUI() {
    CountdownTimerUI* timer = eventTimerUI.Get();
    if (!timedEventModel || timedEventModel->State != TimedEventState::ACTIVE ||
        !timedEventModel->eventTimer) {
        if (timer) {
            // With no running event, the old countdown and its text are cleared so that a stale
            // time does not stay on screen.
            timer->SetCountdownTimer({});
            if (timer->timerDisplay) timer->timerDisplay->SetText("");
        }
        return;
    }
    if (timer) {
        timer->preTextTerm = engine::i18n::Term("Event_Timer");
        timer->SetCountdownTimer(timedEventModel->eventTimer);
    }
    // This method runs at each redraw of an active event with a timer, so without the flag another
    // expiry loop would start every time.
    if (!checkingForEventExpiry) {
        checkingForEventExpiry = true;
        expiryRoutine_ = StartRoutine(CheckIfEventExpired());
    }
}

engine::Routine TimedEventUI::CheckIfEventExpired() {
    while (true) {
        co_await engine::WaitSeconds(EXPIRY_CHECK_SECONDS);
        // The model is read again after each wait, as its state may have changed in the meantime.
        TimedEventModel* model = timedEventModel.get();
        if (!model || model->State != TimedEventState::ACTIVE) {
            // The next running event gets its own check.
            checkingForEventExpiry = false;
            co_return;
        }
        if (model->eventTimer && TimeProvider::TimeHasPassed(model->eventTimer->EndTime)) {
            // Cleared before the call below, so that if failing the event leads back to
            // SetTimerToUI with an active event, that event can start its own check.
            checkingForEventExpiry = false;
            model->FailTimedEvent();
            co_return;
        }
    }
}

// ---- Progress ---------------------------------------------------------------------------------------------

void TimedEventUI::UpdateEventProgress() {
    if (!timedEventModel) return;
    currentProgress = timedEventModel->ProgressFraction();
    // This sprite jumps to the real share at once, and the main bar then catches up with it.
    SetWidth(newProgressSprite.Get(), static_cast<float>(progressBarWidth) * currentProgress);
    // If the popup is closed, a higher share is just remembered in currentProgress. If a fill is
    // already running, it picks up the new target itself.
    if (showing && currentProgress > displayedProgress && !updatingProgress) {
        fillRoutine_ = StartRoutine(UpdateProgressOverTime());
    } else if (currentProgress < displayedProgress) {
        // The bar never runs backwards: a lower share (a new event) is set at once.
        SetProgress(currentProgress);
    }
}

engine::Routine TimedEventUI::UpdateProgressOverTime() {
    if (newProgressSprite) newProgressSprite->SetEnabled(true);
    updatingProgress = true;
    // The target is read afresh every frame, so points earned during a fill extend it.
    while (showing && currentProgress > displayedProgress) {
        // Moves a fixed part of the remaining way: at speed 0.1, from 0.2 towards 0.5, the next
        // share is 0.05 + 0.18 = 0.23. Steps shrink as the target nears.
        float next = currentProgress * progressBarSpeed + displayedProgress * (1 - progressBarSpeed);
        // Ends the slow approach: a share of 0.495 on the way to 0.5 snaps to 0.5, which lets the
        // loop finish.
        if (currentProgress - next < 0.01f) next = currentProgress;
        SetProgress(next);
        co_await engine::NextFrame();
    }
    // Applies when the popup closed during the fill.
    if (currentProgress > displayedProgress) SetProgress(currentProgress);
    updatingProgress = false;
    co_await engine::NextFrame();
    if (newProgressSprite) newProgressSprite->SetEnabled(false);
}

// Draws one share on the bar and label, records it as displayedProgress and refreshes the prize
// marks. UpdateEventProgress and the fill both rely on that record to see whether the bar lags
// behind.
void TimedEventUI::SetProgress(float progress) {
    if (engine::ui::Sprite* bar = progressBarSprite.Get()) {
        // At zero the bar is switched off instead of being given a width of 0.
        bar->SetEnabled(progress > 0);
        if (progress > 0) SetWidth(bar, static_cast<float>(progressBarWidth) * progress);
    }
    const int total = timedEventModel ? timedEventModel->totalPointsRequired : 0;
    if (progressBarLabel)
        progressBarLabel->SetText(
            std::to_string(static_cast<int>(std::round(static_cast<float>(total) * progress))) + "/" +
            std::to_string(total));
    displayedProgress = progress;
    MarkRewardPanels();
}

void TimedEventUI::MarkRewardPanels() {
    engine::GameObject* parent = rewardPanelParent.Get();
    if (!parent || !timedEventModel) return;
    // By the model's real share, not the share the bar shows now.
    const float fraction = timedEventModel->ProgressFraction();
    // Panels switched off by ClearChildren remain children until the end of the frame, so the
    // active check passes over them.
    for (engine::Transform* child : parent->transform.Children())
        if (auto* panel = child->Owner().GetComponent<TimedEventRewardPanel>();
            panel && child->Owner().ActiveSelf())
            panel->RewardUnlocked(panel->prize.percentRequired <= fraction);
}

// ---- Alerts, the wolf popup and the gem finish -----------------------------------------------------------

void TimedEventUI::ShowAlert() {
    // With the popup open the icons stay dark, but the saved value still becomes 1, so OnCreate
    // shows the alert next time unless HideAlert clears it first.
    if (!showing) {
        for (auto& icon : alertIcons)
            if (icon) icon->SetActive(true);
        if (eventButtonAnimator) eventButtonAnimator->SetEnabled(true);
    }
    platform::Prefs::Plain().SetInt(ALERT_ACTIVE_KEY, 1);
}

engine::Routine TimedEventUI::HideAlert() {
    // An icon can be active itself and yet hidden by a parent. Waiting for that keeps the alert
    // from being cleared while the icon is still in view; with no icons the wait ends at once.
    while (!alertIcons.empty() && alertIcons.front() && alertIcons.front()->ActiveInHierarchy())
        co_await engine::NextFrame();
    platform::Prefs::Plain().SetInt(ALERT_ACTIVE_KEY, 0);
    for (auto& icon : alertIcons)
        if (icon) icon->SetActive(false);
    if (engine::Component* animator = eventButtonAnimator.Get()) {
        animator->SetEnabled(false);
        // Undoes whatever scale the animation had reached when it was switched off.
        animator->Owner().transform.SetLocalScale(engine::Vector3(1));
    }
}

void TimedEventUI::ShowWolfUnlockedPopup(const IntIdEventArgs& args) {
    engine::Log::Info("ShowWolfUnlockedPopup Called");
    UIFramework* framework = engine::Service<UIFramework>::Find();
    engine::GameObject* root = framework ? framework->uiRoot.Get() : nullptr;
    engine::GameObject* copy = root ? engine::Prefabs::Instantiate(wolfUnlockedPopupTemplate, root) : nullptr;
    auto* popup = copy ? copy->GetComponent<WolfUnlockedPopup>() : nullptr;
    // Any missing piece, from the framework to the popup component, leads here and nothing is
    // shown.
    if (!popup) return;
    popup->Initialise();
    const std::string& term = CharacterDataContainer::GetCharacterData(args.ID).Name();
    const bool known = DynamicLocalizedUILabel::CheckIfTermExists(term);
    // A name without a term or translation is shown as it stands.
    popup->SetWolfName(known ? DynamicLocalizedUILabel::GetTermTranslation(term).value_or(term) : term);
    popup->Show();
}

void TimedEventUI::RaiseTimedEventBought(const GemSpendEventArgs& args) {
    // Passes the model's purchase on to the popup's own listeners, with the popup as the sender.
    TimedEventBought.Raise(*this, args);
}

}  // namespace Kestrune
