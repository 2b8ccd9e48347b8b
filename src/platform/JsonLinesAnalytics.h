#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Analytics.h"

namespace platform {

// Both analytics services of this machine, one instance per service: every event is appended as one
// JSON line (event, typed parameters, sum or currency, time of the device clock) to its file and kept
// in memory. Without a file it only keeps them: the recording fake of tests.
class JsonLinesAnalytics final : public EventAnalytics, public AppEventAnalytics {
public:
    static constexpr const char* PURCHASE_EVENT = "purchase";

    explicit JsonLinesAnalytics(std::optional<std::filesystem::path> file = std::nullopt);

    void SetCollectionEnabled(bool enabled) override { collectionEnabled_ = enabled; }
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters = {}) override;
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const AnalyticsParameters& parameters = {}) override;
    void LogPurchase(double amount, const std::string& isoCurrency,
                     const AnalyticsParameters& parameters = {}) override;

    bool CollectionEnabled() const { return collectionEnabled_; }
    const std::vector<AnalyticsRecord>& Records() const { return records_; }
    // How many events of that name this service got.
    int Count(const std::string& name) const;
    void Clear() { records_.clear(); }
    const std::optional<std::filesystem::path>& File() const { return file_; }

    // One record as its JSON line.
    static std::string ToJsonLine(const AnalyticsRecord& record);
    // The last `count` lines of a service's file (fewer when it holds fewer; none when absent).
    static std::vector<std::string> LastLines(const std::filesystem::path& file, std::size_t count);

private:
    void Record(AnalyticsRecord record);

    std::optional<std::filesystem::path> file_;
    bool collectionEnabled_ = true;
    std::vector<AnalyticsRecord> records_;
    bool writeFailed_ = false;
};

}  // namespace platform
