/*
 * Times the offers that open by themselves. Listen waits, starts the groups, then either schedules
 * a first draw, when the tutorial is already over, or subscribes to its completion. Later draws
 * follow the level-up popup's OK. Each delayed action runs through After and ends in Draw.
 */
#include "services/offers/OfferEventListener.h"

#include "engine/Log.h"
#include "services/offers/OfferController.h"
#include "wolves/levels/IFeedbackAsker.h"
#include "wolves/levels/PlayerLevelUpPanel.h"

namespace Kestrune {

void OfferEventListener::OnBegin() {
    StartRoutine(Listen());
}

// The action is taken by value so the coroutine owns it; a reference could dangle once the caller
// has returned during the wait.
engine::Routine OfferEventListener::After(float seconds, std::function<void()> action) {
    co_await engine::WaitSeconds(seconds);
    action();
}

engine::Routine OfferEventListener::Listen() {
    co_await engine::WaitSeconds(START_DELAY);
    OfferController* controller = offerController.Get();
    if (!controller) {
        engine::Log::Warning("The offer listener has no offer controller; no offer is shown");
        co_return;
    }
    controller->StartOfferGroups();
    if (tutorialComplete && tutorialComplete()) {
        StartRoutine(After(SHOW_DELAY, [this] { Draw(&OfferController::ShowRandomOfferGroup); }));
        SubscribeLevelUp();
        co_return;
    }
    if (!tutorialCompleted) {
        engine::Log::Warning("The offer listener has no main tutorial; offers follow level-ups only");
        SubscribeLevelUp();
        co_return;
    }
    // A skip opens the first listed normal group after AFTER_SKIP_DELAY; a tutorial played to its
    // end opens nothing here. The second subscription hooks level-ups in both cases.
    connections_.push_back(tutorialCompleted([this](bool skipped) {
        if (skipped)
            StartRoutine(After(AFTER_SKIP_DELAY,
                               [this] { Draw([](OfferController& c) { c.ShowOfferGroup(0, false); }); }));
    }));
    connections_.push_back(tutorialCompleted([this](bool) { SubscribeLevelUp(); }));
}

void OfferEventListener::SubscribeLevelUp() {
    // A tutorial run again in the same scene completes again; one hook is enough.
    if (levelUpHooked_) return;
    PlayerLevelUpPanel* panel = playerLevelUpPanel.Get();
    if (!panel) {
        engine::Log::Warning("The offer listener has no level-up popup; no offer follows a level-up");
        return;
    }
    levelUpHooked_ = true;
    connections_.push_back(panel->OnOkButtonPressed.Subscribe([this] { OnLevelUpOk(); }));
}

void OfferEventListener::OnLevelUpOk() {
    // When the feedback dialog takes this level-up, no draw is scheduled for it.
    if (IFeedbackAsker::Current().DisplayFeedbackDialog()) return;
    StartRoutine(After(SHOW_DELAY, [this] { Draw(&OfferController::ShowRandomOfferGroup); }));
}

void OfferEventListener::Draw(std::function<void(OfferController&)> show) {
    // Checked after the delay, so a controller that went away or draws switched off during the
    // wait show nothing.
    OfferController* controller = offerController.Get();
    if (!controller || !automaticDraws) return;
    show(*controller);
}

}  // namespace Kestrune
