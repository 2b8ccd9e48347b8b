/*
 * Makes the object that carries the two analytics loggers, and later hands those loggers the
 * components and events they report on. Components are looked up in the running engine. Event
 * sources are stored as pointers or as closures that take a handler and give back a connection.
 * The closures hold an engine::Ref, so they can outlive the component and then return an empty
 * connection. Creation and wiring are separate calls, because the loggers have to exist before
 * some of the components they are wired to.
 */
#include "scenes/AnalyticsLoggers.h"

#include "app/BattleState.h"
#include "app/OversightModel.h"
#include "app/StartGUICallerScript.h"
#include "app/StoryBoardState.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "habitats/HabitatController.h"
#include "habitats/WolfPanelSpawner.h"
#include "progression/chests/ChestPanelSpawner.h"
#include "progression/chests/ChestSlotsController.h"
#include "progression/events/TimedEventUI.h"
#include "services/analytics/FacebookAppEventLogger.h"
#include "services/analytics/FirebaseEventLogger.h"
#include "services/offers/Offer.h"
#include "services/social/FacebookController.h"
#include "services/store/IAPController.h"
#include "services/store/VIPSubscriptionController.h"
#include "tutorial/steps/TutorialEvent.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/TimeDelayUI.h"
#include "wolves/currencies/EnergyContainer.h"
#include "wolves/currencies/SupplyExchangeUIHandler.h"

namespace Kestrune {

namespace {

template <class T>
T* Find() {
    // The result may be null, which SpendsOf and the `if` tests below rely on. The current engine
    // is used untested, so one has to be running when wiring starts.
    return engine::Engine::Current()->FindObjectOfType<T>(true);
}

// The gem spends a component raises as `Event<T, T&, const GemSpendEventArgs&>`; none without it.
template <class T, class E>
AnalyticsEventLogger::GemSpendSource SpendsOf(T* source, E T::*event) {
    // The lookup is not repeated later: a component missing at wiring time leaves this source
    // empty until the next wiring.
    if (!source) return nullptr;
    engine::Ref<T> ref(source);
    // Nothing is subscribed here; that happens when a logger calls the closure with its handler.
    // The inner lambda drops the component argument, so one handler type fits spends raised by
    // different classes.
    return [ref, event](std::function<void(const GemSpendEventArgs&)> handler) {
        T* alive = ref.Get();
        return alive ? (alive->*event).Subscribe([handler](T&, const GemSpendEventArgs& args) {
            handler(args);
        })
                     : engine::Connection();
    };
}

// Fills the sources both loggers share, through their base type. It can run again, since it
// assigns and does not append. Sources inside an `if`, the tutorial pair and addWolfTimeDelay,
// keep their earlier value when their object is not found.
void Wire(AnalyticsEventLogger& logger, const TutorialEventHolder* tutorials) {
    logger.iapController = Find<IAPController>();
    // The tutorial is sought under the holder's own object, not in the whole scene.
    if (TutorialEvent* tutorial =
            tutorials ? tutorials->Owner().GetComponentInChildren<TutorialEvent>(true) : nullptr) {
        engine::Ref<TutorialEvent> ref(tutorial);
        logger.tutorialCompleted = [ref](std::function<void(bool, const std::string&)> handler) {
            TutorialEvent* alive = ref.Get();
            return alive ? alive->EventCompleted.Subscribe([handler](TutorialEvent& event) {
                // Both values are read when the event fires, so the logger receives the frame that
                // is active at that moment.
                handler(event.forceCompleted(), event.activeFrameName());
            })
                         : engine::Connection();
        };
        logger.tutorialFrameStarted = [ref](std::function<void(const std::string&, int)> handler) {
            TutorialEvent* alive = ref.Get();
            return alive ? alive->FrameStarted.Subscribe(handler) : engine::Connection();
        };
    }
    logger.chestBought = SpendsOf(Find<ChestPanelSpawner>(), &ChestPanelSpawner::ChestBought);
    logger.timedEventBought = SpendsOf(Find<TimedEventUI>(), &TimedEventUI::TimedEventBought);
    logger.chestTimerSkipped =
        SpendsOf(Find<ChestSlotsController>(), &ChestSlotsController::ChestTimerSkipped);
    logger.currencyBoughtViaPopup = SpendsOf(Find<OversightModel>(), &OversightModel::CurrencyBoughtViaPopup);
    logger.autoWinBought = SpendsOf(Find<BattleState>(), &BattleState::AutoWinBought);
    logger.vipSubController = Find<VIPSubscriptionController>();
    logger.energyContainer = Find<EnergyContainer>();
    logger.supplyUIHandler = Find<SupplyExchangeUIHandler>();
    // The cast gives null when the framework's delay widget is of another type.
    if (UIFramework* framework = Find<UIFramework>())
        logger.addWolfTimeDelay = dynamic_cast<TimeDelayUI*>(framework->timeDelay.Get());
    logger.wolfPanelSpawner = Find<WolfPanelSpawner>();
    // Emptied first, so a second wiring does not list the same offers twice.
    logger.offers.clear();
    for (Offer* offer : engine::Engine::Current()->FindObjectsOfType<Offer>(true))
        logger.offers.emplace_back(offer);
}

}  // namespace

engine::GameObject* CreateAnalyticsLoggers() {
    engine::GameObject* loggers = engine::CreateObject("AnalyticsLoggers");
    loggers->AddComponent<FirebaseEventLogger>();
    loggers->AddComponent<FacebookAppEventLogger>();
    return loggers;
}

void WireAnalyticsLoggers(engine::GameObject* loggers, const TutorialEventHolder* tutorials) {
    if (!loggers) return;
    auto* firebase = loggers->GetComponent<FirebaseEventLogger>();
    auto* facebook = loggers->GetComponent<FacebookAppEventLogger>();
    // Both or neither: if one logger is missing, the other is left unwired too.
    if (!firebase || !facebook) return;
    Wire(*firebase, tutorials);
    Wire(*facebook, tutorials);
    // From here on the sources go to the Facebook logger alone, which is why they are not set in
    // Wire.
    facebook->stableController = Find<HabitatController>();
    facebook->facebookController = Find<FacebookController>();
    if (StoryBoardState* story = Find<StoryBoardState>()) {
        engine::Ref<StoryBoardState> ref(story);
        facebook->storyboardStarted = [ref](std::function<void()> handler) {
            StoryBoardState* alive = ref.Get();
            return alive ? alive->StoryboardStarted.Subscribe(handler) : engine::Connection();
        };
    }
}

void WireWizardAnswer(engine::GameObject* loggers, StartGUICallerScript* wizard) {
    if (!loggers || !wizard) return;
    engine::Ref<StartGUICallerScript> ref(wizard);
    const AnalyticsEventLogger::Source<bool> answer = [ref](std::function<void(bool)> handler) {
        StartGUICallerScript* alive = ref.Get();
        return alive ? alive->PlayerPropertiesSet.Subscribe(handler) : engine::Connection();
    };
    // Found by base type, so this works with whichever loggers the object has, unlike the main
    // scene's wiring. They receive copies of one closure and subscribe through it separately.
    for (AnalyticsEventLogger* logger : loggers->GetComponents<AnalyticsEventLogger>())
        logger->playerPropertiesSet = answer;
}

}  // namespace Kestrune
