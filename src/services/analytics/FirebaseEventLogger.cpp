/*
 * Maps game notices to the event service's predefined event and parameter names, sending them all
 * through LogCustomEvent. Collection is enabled at creation, before OnBegin reads the age flag and
 * decides whether the shared sources are subscribed.
 */
#include "services/analytics/FirebaseEventLogger.h"

#include "engine/Log.h"
#include "engine/Service.h"

namespace Kestrune {

// Makes no age check of its own: for the shared sources the gate is in OnBegin, which leaves them
// unsubscribed. Without a service the event is dropped.
void FirebaseEventLogger::LogCustomEvent(const std::string& eventName,
                                         const platform::AnalyticsParameters& parameters) {
    if (platform::EventAnalytics* service = engine::Service<platform::EventAnalytics>::Find())
        service->LogEvent(eventName, parameters);
}

void FirebaseEventLogger::OnCreate() {
    if (platform::EventAnalytics* service = engine::Service<platform::EventAnalytics>::Get())
        service->SetCollectionEnabled(true);
}

void FirebaseEventLogger::OnBegin() {
    const bool over13 = ReadAgeFlag();
    // Must come before the return, or the wizard's answer would go unheard for a player whose flag
    // is not set yet.
    SubscribeAgeAnswer();
    if (!over13) return;
    if (!SubscribeShared()) engine::Log::Error(MISSING_SOURCES_LINE);
}

void FirebaseEventLogger::OnPlayerPropertiesSet(bool over13) {
    if (over13) LogCustomEvent("PlayerOver13Created", {{"", std::string()}});
}

void FirebaseEventLogger::OnLevelChanged(int level) {
    LogCustomEvent(EVENT_LEVEL_UP, {{PARAMETER_LEVEL, std::int64_t{level}}});
}

// The skipped flag goes out as the text "True" or "False" here, whereas the app-event logger
// passes a bool.
void FirebaseEventLogger::OnTutorialCompleted(bool skipped, const std::string& lastFrame) {
    LogCustomEvent(EVENT_TUTORIAL_COMPLETE, {{"Tutorial Skipped", std::string(skipped ? "True" : "False")},
                                             {"Last Active Frame", lastFrame}});
}

void FirebaseEventLogger::OnFrameStarted(const std::string& eventName, int index) {
    LogCustomEvent(EVENT_TUTORIAL_COMPLETE,
                   {{PARAMETER_GROUP_ID, eventName}, {PARAMETER_INDEX, std::int64_t{index}}});
}

void FirebaseEventLogger::OnVipStarted(int tier) {
    LogCustomEvent(EVENT_SIGN_UP, {{PARAMETER_END_DATE, VipTierName(tier)}});
}

void FirebaseEventLogger::OnGemSpend(const GemSpendEventArgs& spend) {
    LogCustomEvent(EVENT_SPEND_VIRTUAL_CURRENCY,
                   {{PARAMETER_ORIGIN, spend.Source}, {PARAMETER_QUANTITY, std::int64_t{spend.Amount}}});
}

void FirebaseEventLogger::OnOfferPurchased(const std::string& offerName) {
    LogCustomEvent(EVENT_ECOMMERCE_PURCHASE, {{PARAMETER_TRANSACTION_ID, offerName}});
}

}  // namespace Kestrune
