#pragma once

#include <string>

#include "platform/Analytics.h"
#include "services/analytics/AnalyticsEventLogger.h"

namespace Kestrune {

// Reports the player's progress, tutorial, gem spends, VIP start and offers bought to the event analytics
// service. Collection is switched on at creation, whatever the age; only an answer of over 13 in the wizard
// and the watch-ad buttons' views go out for a player not known to be over 13.
class FirebaseEventLogger : public AnalyticsEventLogger {
public:
    // The service's own names of its predefined events and parameters.
    static constexpr const char* EVENT_LEVEL_UP = "level_up";
    static constexpr const char* EVENT_TUTORIAL_COMPLETE = "tutorial_complete";
    static constexpr const char* EVENT_SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
    static constexpr const char* EVENT_SIGN_UP = "sign_up";
    static constexpr const char* EVENT_ECOMMERCE_PURCHASE = "ecommerce_purchase";
    static constexpr const char* PARAMETER_TRANSACTION_ID = "transaction_id";
    static constexpr const char* PARAMETER_LEVEL = "level";
    static constexpr const char* PARAMETER_GROUP_ID = "group_id";
    static constexpr const char* PARAMETER_INDEX = "index";
    static constexpr const char* PARAMETER_ORIGIN = "origin";
    static constexpr const char* PARAMETER_QUANTITY = "quantity";
    static constexpr const char* PARAMETER_ITEM_NAME = "item_name";
    static constexpr const char* PARAMETER_END_DATE = "end_date";

    // Straight to the service, whatever the age flag (the watch-ad buttons' views).
    static void LogCustomEvent(const std::string& eventName,
                               const platform::AnalyticsParameters& parameters = {});

    void OnCreate() override;
    void OnBegin() override;
    void OnPlayerPropertiesSet(bool over13) override;

protected:
    void OnLevelChanged(int level) override;
    void OnTutorialCompleted(bool skipped, const std::string& lastFrame) override;
    void OnFrameStarted(const std::string& eventName, int index) override;
    void OnPurchaseSuccessful(const platform::StoreProduct&) override {}
    void OnVipStarted(int tier) override;
    void OnGemSpend(const GemSpendEventArgs& spend) override;
    void OnOfferPurchased(const std::string& offerName) override;
};

}  // namespace Kestrune
