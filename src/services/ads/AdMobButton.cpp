/*
 * Runs a watch-ad button from arming to payment. Initialise finds the placement's container and
 * enables the button at once or when an ad loads; a press subscribes to the reward and close
 * events and shows the ad after a short delay. PayReward is the one place that runs the action,
 * and the container's new-ad callback arms the button again. Callbacks may arrive after the button
 * is gone, so OnDestroy drops its subscriptions and its hold on the container.
 */
#include "services/ads/AdMobButton.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "platform/Analytics.h"
#include "services/ads/AdMobAdContainer.h"
#include "services/ads/AdMobManager.h"

namespace Kestrune::Ads {

// The fields are stored first because the shorter form reads them. Calling that form directly
// relies on their being set already.
void AdMobButton::Initialise(std::function<void()> action, std::string placement,
                             engine::ui::Button* startButton, engine::GameObject* container) {
    adName = std::move(placement);
    beginAdButton = startButton;
    buttonContainer = container;
    Initialise(std::move(action));
}

void AdMobButton::Initialise(std::function<void()> action) {
    rewardAction = std::move(action);
    if (!CheckAdConfig()) {
        Hide();
        return;
    }
    engine::Log::Info("Initialise button " + adName);
    AdMobManager* manager = engine::Service<AdMobManager>::Get();
    AdMobAdContainer* container = manager ? manager->GetAdContainerByName(adName) : nullptr;
    if (!container) {
        Hide();
        return;
    }
    manager_ = manager;
    adContainer_ = container;
    if (container->CurrentAdLoaded()) {
        EnableBeginButton();
    } else {
        if (engine::ui::Button* button = beginAdButton.Get()) button->SetIsEnabled(false);
        loaded_ = container->OnAdLoaded.Subscribe([this] { OnLoaded(); });
    }
    if (engine::GameObject* shown = buttonContainer.Get()) shown->SetActive(true);
    if (engine::ui::Grid* grid = buttonGrid.Get()) grid->Reposition();
    // Set only when the button was really armed. A first call that ends in Hide leaves it false,
    // so StateName says "hidden" and no view is logged.
    initialised = true;
}

void AdMobButton::Hide() {
    if (engine::GameObject* shown = buttonContainer.Get()) shown->SetActive(false);
    if (engine::ui::Grid* grid = buttonGrid.Get()) grid->Reposition();
}

bool AdMobButton::CheckAdConfig() const {
    return AdMobManager::PlacementSwitch(adName);
}

std::string AdMobButton::StateName() const {
    const engine::GameObject* shown = buttonContainer.Get();
    if (!initialised || (shown && !shown->ActiveInHierarchy())) return "hidden";
    const engine::ui::Button* button = beginAdButton.Get();
    return button && button->IsEnabled() ? "ready" : "loading";
}

// The manager owns the container, so the raw pointer is given out only while the reference to the
// manager still resolves.
AdMobAdContainer* AdMobButton::Container() const {
    return manager_ ? adContainer_ : nullptr;
}

void AdMobButton::EnableBeginButton() {
    engine::ui::Button* button = beginAdButton.Get();
    if (!button) return;
    button->SetIsEnabled(true);
    button->onClick.Set({this, "BeginAd"}, [this] { OnPressed(); });
}

// One load is enough: without the disconnect, the second ad of a buffered pair could enable the
// button again after a press.
void AdMobButton::OnLoaded() {
    engine::Log::Info("loaded ad");
    loaded_.Disconnect();
    EnableBeginButton();
}

void AdMobButton::OnPressed() {
    AdMobAdContainer* container = Container();
    if (!container) return;
    giveReward = false;
    closed_ = false;
    reward_ = container->OnUserEarnedReward.Subscribe([this] { OnReward(); });
    closedConnection_ = container->OnAdClosed.Subscribe([this] { OnClosed(); });
    engine::Ref<AdMobButton> self(this);
    // The container keeps this callback beyond the press, so it holds a reference that can turn
    // null instead of a bare pointer. The last button pressed replaces an earlier holder.
    container->OnNewAdCreated = [self] {
        if (AdMobButton* button = self.Get()) button->OnNewAd();
    };
    container->newAdHolder = this;
    StartRoutine(BeginAfterDelay());
    if (engine::ui::Button* button = beginAdButton.Get()) {
        button->SetIsEnabled(false);
        button->onClick.Remove({this, "BeginAd"});
    }
}

engine::Routine AdMobButton::BeginAfterDelay() {
    co_await engine::WaitSeconds(BEGIN_DELAY);
    // The container is looked up again because the manager may have gone during the wait.
    if (AdMobAdContainer* container = Container()) container->BeginAd();
}

// Reward and close may come in either order, and the later one pays. Reward first sets giveReward
// and OnClosed pays; close first sets closed_ and the payment happens here.
void AdMobButton::OnReward() {
    engine::Log::Info("Give reward");
    reward_.Disconnect();
    giveReward = true;
    if (closed_) PayReward();
}

void AdMobButton::OnClosed() {
    closedConnection_.Disconnect();
    closed_ = true;
    if (giveReward) PayReward();
}

void AdMobButton::OnNewAd() {
    AdMobAdContainer* container = Container();
    if (!container) return;
    // In a buffered pair the other ad may be ready already, in which case no load event needs to
    // be awaited.
    if (container->CurrentAdLoaded())
        EnableBeginButton();
    else
        loaded_ = container->OnAdLoaded.Subscribe([this] { OnLoaded(); });
}

// The flags are cleared before the action runs, so a reward paid on a pause is not paid again when
// the close arrives.
void AdMobButton::PayReward() {
    giveReward = false;
    closed_ = false;
    if (rewardAction) rewardAction();
}

void AdMobButton::OnApplicationPause(bool) {
    if (giveReward) PayReward();
}

void AdMobButton::OnEnable() {
    // Stopping the earlier wait keeps a button that is switched off and on quickly from logging
    // two views.
    initWaitCo.Stop();
    initWaitCo = StartRoutine(WaitToLogView());
}

engine::Routine AdMobButton::WaitToLogView() {
    // Enabled at game time 10, the button has until 13 to be initialised; after that this showing
    // goes unlogged.
    const double until = engine::Time::GameTime() + VIEW_WINDOW;
    co_await engine::WaitUntil([this, until] { return initialised || engine::Time::GameTime() >= until; });
    if (!initialised) co_return;
    if (platform::EventAnalytics* analytics = engine::Service<platform::EventAnalytics>::Find())
        analytics->LogEvent(VIEWED_EVENT, {{"AdID", adName}});
}

void AdMobButton::OnDestroy() {
    loaded_.Disconnect();
    reward_.Disconnect();
    closedConnection_.Disconnect();
    // Another button may have taken the callback since, and its hold must stay.
    if (AdMobAdContainer* container = Container(); container && container->newAdHolder == this) {
        container->OnNewAdCreated = nullptr;
        container->newAdHolder = nullptr;
    }
}

}  // namespace Kestrune::Ads
