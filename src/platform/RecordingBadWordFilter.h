/*
 * Answers each check with one preset bool, false until SetAnswer changes it, and logs the text and
 * sources of the checks in call order.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/BadWordFilter.h"

namespace platform {

// Test double: records every query and answers with a scripted result.
class RecordingBadWordFilter final : public BadWordFilter {
public:
    struct Query {
        std::string text;
        std::vector<std::string> sources;
    };

    bool ContainsBadWord(std::string_view text, const std::vector<std::string>& sources) const override {
        queries_.push_back({std::string(text), sources});
        return answer_;
    }

    void SetAnswer(bool answer) { answer_ = answer; }
    const std::vector<Query>& Queries() const { return queries_; }
    // Forgets the log only; the scripted answer stays.
    void Clear() { queries_.clear(); }

private:
    bool answer_ = false;
    // Mutable because the const ContainsBadWord appends to it.
    mutable std::vector<Query> queries_;
};

}  // namespace platform
