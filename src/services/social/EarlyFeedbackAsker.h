#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "platform/DateTime.h"
#include "ui/ports/IRateLink.h"
#include "wolves/levels/IFeedbackAsker.h"

namespace Kestrune {

class DialogPanel;
class RateUsPanel;
class Supply;

// Asks, from the second calendar day of the game clock on, whether the player enjoys the game, at the
// close of a level-up, until answered. "No" leads to a sorry notice, "Yes" to a celebration and the
// rating popup, which pays 300 food when it is closed or rated. Every way out of the flow raises
// FeedbackFinished once, so whoever waits on it (the level-up panel, the room guard) goes on. Also the
// menu's rate link.
class EarlyFeedbackAsker : public engine::Component, public IFeedbackAsker, public IRateLink {
public:
    static constexpr const char* FEEDBACK_GIVEN_KEY = "FeedbackGiven";
    static constexpr const char* DATE_STARTED_PLAYING_KEY = "DateStartedPlaying";
    static constexpr double RATE_US_DELAY = 1.0;
    static constexpr double RATE_US_SHOWN_DELAY = 2.0;

    // Editor data.
    std::string wonParticles;
    engine::Ref<engine::GameObject> wonParticlesSpawn;
    std::string rateUsPanelTemplate;
    Supply* food = nullptr;

    engine::Event<EarlyFeedbackAsker> FeedbackStarted;
    engine::Event<EarlyFeedbackAsker> RateUsShown;
    engine::Event<EarlyFeedbackAsker> FeedbackFinished;

    void OnDestroy() override;
    void OnBegin() override;

    bool DisplayFeedbackDialog() override;
    void AskForFeedback() override;
    engine::Sink<>& FeedbackFinishedSink() override { return FeedbackFinished; }
    void OpenRateLink() override;

    void SetFeedbackGiven();
    bool FeedbackGiven() const { return feedbackGiven; }
    // Whether a dialog or the rating popup of the flow is up (what look tells).
    bool FlowRunning() const { return flowRunning_; }

    // The answer handlers.
    void ShowFeedbackDialog(DialogPanel* dialog);
    void HideFeedbackDialog(DialogPanel* dialog);
    void ShowRateUsPanel(DialogPanel* dialog);
    void RateUsHidden();

private:
    engine::Routine ShowRateUsAfterDelay();
    void EndFlow();

    engine::Ref<engine::GameObject> currentParticles;
    platform::DateTime dateStartedPlaying;
    bool feedbackGiven = false;
    bool flowRunning_ = false;
    bool paid_ = false;
    engine::Connection rateUsHidden_;
    engine::Connection rateUsClosed_;
};

}  // namespace Kestrune
