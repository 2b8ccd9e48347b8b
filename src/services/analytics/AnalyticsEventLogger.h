#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/time/GemSpendEventArgs.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace platform {
struct StoreProduct;
}

namespace Kestrune {

class EnergyContainer;
class IAPController;
class Offer;
class PlayerXpBank;
class SupplyExchangeUIHandler;
class TimeDelayUI;
class VIPSubscriptionController;
class WolfPanelSpawner;
class IntIdEventArgs;
struct SupplyExchangeData;

// What both analytics loggers share: the sources the scene assigns them (each optional), the age flag
// read before the first frame, and the subscriptions made then, dropped with the logger. Neither
// logger is called by the game; each turns the notices of its sources into events of its service.
class AnalyticsEventLogger : public engine::Component {
public:
    static constexpr const char* PLAYER_OVER_13_KEY = "PlayerOver13";
    static constexpr const char* UNDER_13_LINE = "Player is under 13, app events will not be logged.";
    static constexpr const char* MISSING_SOURCES_LINE = "Not all events will be logged";

    // Sources the loggers cannot name (the chest shop and slots, the limited-time events, the
    // tutorial, the game's model and the battle state sit beside or above them): each subscribes the
    // handler it is given and hands back the connection. The scene sets them.
    template <class... Args>
    using Source = std::function<engine::Connection(std::function<void(Args...)>)>;
    using GemSpendSource = Source<const GemSpendEventArgs&>;
    // The main tutorial's completion: whether it was skipped, and the name of its active frame.
    using TutorialCompletedSource = Source<bool, const std::string&>;
    // A frame of the main tutorial started: the event's name and the frame's index.
    using FrameStartedSource = Source<const std::string&, int>;

    engine::Ref<IAPController> iapController;
    engine::Ref<VIPSubscriptionController> vipSubController;
    engine::Ref<EnergyContainer> energyContainer;
    engine::Ref<SupplyExchangeUIHandler> supplyUIHandler;
    engine::Ref<TimeDelayUI> addWolfTimeDelay;
    engine::Ref<WolfPanelSpawner> wolfPanelSpawner;
    std::vector<engine::Ref<Offer>> offers;  // each one's completed purchase is reported
    TutorialCompletedSource tutorialCompleted;
    FrameStartedSource tutorialFrameStarted;
    GemSpendSource chestBought;             // the chest shop's
    GemSpendSource timedEventBought;        // the limited-time event screen's
    GemSpendSource chestTimerSkipped;       // the chest slots'
    GemSpendSource currencyBoughtViaPopup;  // the game model's need-more popups
    GemSpendSource autoWinBought;           // the battle state's
    // The first-run wizard's age answer, heard whatever the age flag says (the wizard's scene sets it).
    Source<bool> playerPropertiesSet;

    bool canLogEvents = true;
    PlayerXpBank* playerXpBank = nullptr;

    // The first-run wizard's answer (the age handler): over 13 sends "PlayerOver13Created".
    virtual void OnPlayerPropertiesSet(bool over13) = 0;

protected:
    // Reads the age flag; false (after the under-13 line) when nothing more may be reported.
    bool ReadAgeFlag();
    // Hands the wizard's answer to `OnPlayerPropertiesSet`, when the scene has a wizard.
    void SubscribeAgeAnswer();
    // Subscribes what both loggers report; true when every source was there.
    bool SubscribeShared();
    void Keep(engine::Connection connection) { connections_.push_back(std::move(connection)); }
    static std::string VipTierName(int tier);

    virtual void OnLevelChanged(int level) = 0;
    virtual void OnTutorialCompleted(bool skipped, const std::string& lastFrame) = 0;
    virtual void OnFrameStarted(const std::string& eventName, int index) = 0;
    virtual void OnPurchaseSuccessful(const platform::StoreProduct& product) = 0;
    virtual void OnVipStarted(int tier) = 0;
    virtual void OnGemSpend(const GemSpendEventArgs& spend) = 0;
    virtual void OnOfferPurchased(const std::string& offerName) = 0;

    void OnDestroy() override;

private:
    void OnExchange(const SupplyExchangeData& exchange);

    std::vector<engine::Connection> connections_;
    bool exchangeHooked_ = false;
};

}  // namespace Kestrune
