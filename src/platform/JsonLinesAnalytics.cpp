/*
 * Records analytics events in memory and, when a file is set, as lines of JSON. The three logging
 * methods build a record and pass it to Record, which stamps the time, appends the line and then
 * keeps the record even when the write failed. The collection switch stops LogEvent alone.
 */
#include "platform/JsonLinesAnalytics.h"

#include <deque>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/DeviceClock.h"

namespace platform {

// With a repeated name the first parameter is returned, while ToJsonLine keeps the value of the
// last.
const AnalyticsParameter* AnalyticsRecord::Find(const std::string& parameter) const {
    for (const AnalyticsParameter& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

JsonLinesAnalytics::JsonLinesAnalytics(std::optional<std::filesystem::path> file) : file_(std::move(file)) {}

void JsonLinesAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // With collection off the service drops what it is sent.
    if (!collectionEnabled_) return;
    Record({name, parameters, std::nullopt, std::nullopt, {}});
}

void JsonLinesAnalytics::LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                                     const AnalyticsParameters& parameters) {
    Record({name, parameters, valueToSum, std::nullopt, {}});
}

void JsonLinesAnalytics::LogPurchase(double amount, const std::string& isoCurrency,
                                     const AnalyticsParameters& parameters) {
    Record({PURCHASE_EVENT, parameters, amount, isoCurrency, {}});
}

int JsonLinesAnalytics::Count(const std::string& name) const {
    int count = 0;
    for (const AnalyticsRecord& record : records_) count += record.name == name ? 1 : 0;
    return count;
}

std::string JsonLinesAnalytics::ToJsonLine(const AnalyticsRecord& record) {
    nlohmann::json line;
    line["event"] = record.name;
    nlohmann::json parameters = nlohmann::json::object();
    for (const AnalyticsParameter& p : record.parameters)
        std::visit([&](const auto& value) { parameters[p.name] = value; }, p.value);
    line["parameters"] = parameters;
    // The currency is what marks a purchase: 1.99 in EUR gives amount 1.99 and currency EUR, an
    // app event with the value 5 gives sum 5, and an event with neither gets none of these keys.
    if (record.currency) {
        line["amount"] = record.valueToSum.value_or(0);
        line["currency"] = *record.currency;
    } else if (record.valueToSum) {
        line["sum"] = *record.valueToSum;
    }
    line["time"] = record.time;
    return line.dump();
}

void JsonLinesAnalytics::Record(AnalyticsRecord record) {
    record.time = DeviceClock::Instance().Now().ToText();
    if (file_) {
        std::ofstream out(*file_, std::ios::app);
        out << ToJsonLine(record) << '\n';
        // Flushing makes a failed write show in the stream state before it is tested.
        out.flush();
        if (!out && !writeFailed_) engine::Log::Error("Analytics: cannot write to " + file_->string());
        // One error is logged per run of failed writes; the next good write arms the message
        // again.
        writeFailed_ = !out;
    }
    records_.push_back(std::move(record));
}

std::vector<std::string> JsonLinesAnalytics::LastLines(const std::filesystem::path& file, std::size_t count) {
    std::ifstream in(file);
    std::deque<std::string> last;
    for (std::string line; std::getline(in, line);) {
        if (line.empty()) continue;
        last.push_back(line);
        // At most count + 1 lines are held at a time. With a count of 0 each line is dropped at
        // once and the result is empty.
        if (last.size() > count) last.pop_front();
    }
    return {last.begin(), last.end()};
}

}  // namespace platform
