/*
 * Decides when to ask for feedback and steers the player through the answer. OnBegin loads the
 * saved answer and start date, which DisplayFeedbackDialog then compares with today, so it has to
 * run first. AskForFeedback opens a question whose buttons branch to ShowFeedbackDialog,
 * ShowRateUsPanel or HideFeedbackDialog. The flowRunning_ and paid_ flags, set afresh for each
 * question, keep the finish event and the food reward from being repeated when several callbacks
 * report the same ending.
 */
#include "services/social/EarlyFeedbackAsker.h"

#include "core/time/TimeProvider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "services/social/RateUsPanel.h"
#include "ui/framework/DialogPanel.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UISounds.h"
#include "wolves/currencies/Supply.h"

namespace Kestrune {

namespace {

platform::DateTime DatePart(const platform::DateTime& when) {
    const auto ticks = when.GetTicks();
    return platform::DateTime::FromTicks(ticks - ticks % platform::DateTime::MICROS_PER_DAY);
}

}  // namespace

void EarlyFeedbackAsker::OnDestroy() {
    engine::Service<IFeedbackAsker>::Unregister(this);
    engine::Service<IRateLink>::Unregister(this);
}

void EarlyFeedbackAsker::OnBegin() {
    feedbackGiven = platform::ArrayPrefs::GetBool(FEEDBACK_GIVEN_KEY, false);
    auto& second = platform::Prefs::Second();
    const std::string saved = second.GetString(DATE_STARTED_PLAYING_KEY);
    std::optional<platform::DateTime> parsed;
    if (!saved.empty()) {
        parsed = platform::DateTime::Parse(saved);
        if (!parsed)
            engine::Log::Warning(std::string("EarlyFeedbackAsker: the saved \"") + DATE_STARTED_PLAYING_KEY +
                                 "\" is not a date (\"" + saved + "\"); the count starts today");
    }
    if (parsed) {
        dateStartedPlaying = *parsed;
    } else {
        // A first run and an unreadable saved text both land here. Today is written back at once,
        // so the next start parses it and the count does not begin again.
        dateStartedPlaying = DatePart(TimeProvider::Now());
        second.SetString(DATE_STARTED_PLAYING_KEY, dateStartedPlaying.ToText());
    }
}

// Both sides are midnights, so the calendar day counts and not the hours played: a start at 23:50
// on the 10th is saved as the 10th, gives false until midnight, and gives true from 00:00 on the
// 11th.
bool EarlyFeedbackAsker::DisplayFeedbackDialog() {
    if (feedbackGiven) return false;
    return dateStartedPlaying < DatePart(TimeProvider::Now());
}

void EarlyFeedbackAsker::AskForFeedback() {
    UIFramework* framework = engine::Service<UIFramework>::Get();
    DialogPanel* dialog = framework
                              ? framework->SpawnDialog(framework->dialog1, "DialogueHeader_Hi",
                                                       "DialogueBody_EnjoyingGame", "heart1", "No", "Yes")
                              : nullptr;
    if (!dialog) {
        engine::Log::Error("EarlyFeedbackAsker: the feedback question could not be made");
        // Raised directly because EndFlow does nothing while flowRunning_ is false, and a waiting
        // caller would otherwise never hear that the question is over.
        FeedbackFinished.Raise();
        return;
    }
    flowRunning_ = true;
    paid_ = false;
    // The callbacks hold a Ref and not the raw pointer, so a dialog that is gone by then arrives
    // as null, which each handler accepts.
    engine::Ref<DialogPanel> ref = dialog;
    dialog->AddCallbackToButton1([this, ref] { ShowFeedbackDialog(ref.Get()); });
    dialog->AddCallbackToButton2([this, ref] { ShowRateUsPanel(ref.Get()); });
    dialog->AddCallbackToCloseButton([this, ref] { HideFeedbackDialog(ref.Get()); });
    dialog->Show();
    FeedbackStarted.Raise();
}

void EarlyFeedbackAsker::ShowFeedbackDialog(DialogPanel* dialog) {
    if (dialog) dialog->Hide();
    UISounds::PlayForwardButton();
    // Saved before the notice is made, so the player is not asked again even if the notice fails
    // to appear.
    SetFeedbackGiven();
    UIFramework* framework = engine::Service<UIFramework>::Get();
    DialogPanel* sorry = framework ? framework->SpawnDialog(framework->dialog3, "DialogueHeader_Sorry",
                                                            "DialogueBody_SendEmail", "heart1", "Ok", "")
                                   : nullptr;
    if (!sorry) {
        engine::Log::Error("EarlyFeedbackAsker: the sorry notice could not be made");
        EndFlow();
        return;
    }
    engine::Ref<DialogPanel> ref = sorry;
    sorry->AddCallbackToButton1([this, ref] { HideFeedbackDialog(ref.Get()); });
    // Its close button leaves the flow the same way as its Ok.
    sorry->AddCallbackToCloseButton([this, ref] { HideFeedbackDialog(ref.Get()); });
    sorry->Show();
}

// Shared by the close button of the question and both exits of the sorry notice. It does not mark
// feedback as given, so closing the question unanswered lets it come up again, while after the
// notice the answer is already saved.
void EarlyFeedbackAsker::HideFeedbackDialog(DialogPanel* dialog) {
    if (dialog) dialog->Hide();
    UISounds::PlayBackButton();
    EndFlow();
}

void EarlyFeedbackAsker::ShowRateUsPanel(DialogPanel* dialog) {
    if (dialog) dialog->Hide();
    UISounds::PlayForwardButton();
    if (!wonParticles.empty()) {
        engine::GameObject* effect = engine::Prefabs::Instantiate(wonParticles);
        if (effect && wonParticlesSpawn)
            effect->transform.SetPosition(wonParticlesSpawn->transform.Position());
        // Kept so that RateUsHidden can destroy the effect; it stays up behind the rating popup
        // until then.
        currentParticles = effect;
    }
    UISounds::PlayLevelUp();
    StartRoutine(ShowRateUsAfterDelay());
}

engine::Routine EarlyFeedbackAsker::ShowRateUsAfterDelay() {
    co_await engine::WaitSeconds(RATE_US_DELAY);
    // Looked up after the wait, since the framework or its root may have changed during that
    // second.
    UIFramework* framework = engine::Service<UIFramework>::Get();
    engine::GameObject* root = framework ? framework->uiRoot.Get() : nullptr;
    engine::GameObject* popupObject =
        root ? engine::Prefabs::Instantiate(rateUsPanelTemplate, root) : nullptr;
    RateUsPanel* popup = popupObject ? popupObject->GetComponent<RateUsPanel>() : nullptr;
    if (!popup) {
        engine::Log::Error("EarlyFeedbackAsker: the rating popup \"" + rateUsPanelTemplate +
                           "\" could not be made");
        RateUsHidden();
        co_return;
    }
    // Both subscriptions come before Show, so a popup that closes at once is still noticed.
    rateUsHidden_ = popup->RateUsHidden.Subscribe([this] { RateUsHidden(); });
    // However it goes away (also through a way that pays nothing), the flow ends with it.
    rateUsClosed_ = popup->OnPopUpHide.Subscribe([this] { EndFlow(); });
    popup->Show();
    // RateUsShown follows two seconds after Show, about three seconds after the player's "Yes".
    co_await engine::WaitSeconds(RATE_US_SHOWN_DELAY);
    RateUsShown.Raise();
}

void EarlyFeedbackAsker::RateUsHidden() {
    UISounds::PlayBackButton();
    if (engine::GameObject* effect = currentParticles.Get()) effect->OwnerEngine().Destroy(effect);
    currentParticles.Reset();
    // One payment per flow, however often the popup reports.
    if (!paid_) {
        paid_ = true;
        if (food)
            food->AddSupply(RateUsPanel::REWARD_FOOD, true);
        else
            engine::Log::Error("EarlyFeedbackAsker: no food supply to pay the rating reward into");
    }
    // For a "Yes" the answer is saved here and not at the click, so quitting before the popup
    // closes leaves the question open for another session.
    SetFeedbackGiven();
}

void EarlyFeedbackAsker::SetFeedbackGiven() {
    feedbackGiven = true;
    platform::ArrayPrefs::SetBool(FEEDBACK_GIVEN_KEY, true);
}

void EarlyFeedbackAsker::OpenRateLink() {
    RateUsPanel::OpenRateLink();
}

void EarlyFeedbackAsker::EndFlow() {
    if (!flowRunning_) return;
    // Cleared before the event is raised, so a listener that leads back here finds the flow ended.
    // Dropping the connections also means a RateUsHidden raised after OnPopUpHide no longer
    // reaches the payment.
    flowRunning_ = false;
    rateUsHidden_.Disconnect();
    rateUsClosed_.Disconnect();
    FeedbackFinished.Raise();
}

}  // namespace Kestrune
