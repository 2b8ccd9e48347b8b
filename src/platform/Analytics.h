#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// One named, typed parameter of an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, std::int64_t, double, bool> value;
};
using AnalyticsParameters = std::vector<AnalyticsParameter>;

// One event as a service got it: a purchase carries its amount and currency.
struct AnalyticsRecord {
    std::string name;
    AnalyticsParameters parameters;
    std::optional<double> valueToSum;
    std::optional<std::string> currency;
    std::string time;

    // The parameter of that name, or none.
    const AnalyticsParameter* Find(const std::string& parameter) const;
};

// The event analytics service (Service Locator: engine::Service<EventAnalytics>): a collection switch
// and named events with typed parameters.
class EventAnalytics {
public:
    virtual ~EventAnalytics() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {}) = 0;
};

// The app-event analytics service (Service Locator: engine::Service<AppEventAnalytics>): app events
// with an optional number to sum, and purchases with an amount and an ISO currency code.
class AppEventAnalytics {
public:
    virtual ~AppEventAnalytics() = default;
    virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                             const AnalyticsParameters& parameters = {}) = 0;
    virtual void LogPurchase(double amount, const std::string& isoCurrency,
                             const AnalyticsParameters& parameters = {}) = 0;
};

}  // namespace platform
