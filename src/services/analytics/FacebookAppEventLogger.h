#pragma once

#include <functional>
#include <string>

#include "platform/Analytics.h"
#include "services/analytics/AnalyticsEventLogger.h"

namespace Kestrune {

class FacebookController;
class HabitatController;

// Reports to the app-event analytics service: the offer test group (drawn here once per
// installation, at player level 14 or less), the intro story's start, the wizard's over-13 answer and,
// for a player known to be over 13, progress, wolves, purchases, gem spends and VIP.
class FacebookAppEventLogger : public AnalyticsEventLogger {
public:
    static constexpr const char* OFFER_TEST_KEY = "OfferTest";
    static constexpr int OFFER_TEST_MAX_LEVEL = 14;

    engine::Ref<HabitatController> stableController;
    engine::Ref<FacebookController> facebookController;
    // The intro storyboard's start (the story state sits above the loggers).
    std::function<engine::Connection(std::function<void()>)> storyboardStarted;

    void OnBegin() override;
    void OnPlayerPropertiesSet(bool over13) override;

protected:
    void OnLevelChanged(int level) override;
    void OnTutorialCompleted(bool skipped, const std::string& lastFrame) override;
    void OnFrameStarted(const std::string& eventName, int index) override;
    void OnPurchaseSuccessful(const platform::StoreProduct& product) override;
    void OnVipStarted(int tier) override;
    void OnGemSpend(const GemSpendEventArgs& spend) override;
    void OnOfferPurchased(const std::string& offerName) override;

private:
    void DrawOfferTestGroup();
    static void Send(const std::string& name, std::optional<double> sum,
                     const platform::AnalyticsParameters& parameters = {});
};

}  // namespace Kestrune
