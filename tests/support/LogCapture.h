#pragma once

#include "engine/Log.h"

namespace test {

// Captures every log line for the life of the object.
class LogCapture {
public:
    LogCapture() : scope_(&sink_) {}
    bool Has(std::string_view line) const { return sink_.Contains(line); }
    bool HasSubstring(std::string_view text) const { return sink_.ContainsSubstring(text); }
    std::vector<engine::LogLine> Lines() const { return sink_.Lines(); }
    void Clear() { sink_.Clear(); }

private:
    engine::CapturingLogSink sink_;
    engine::ScopedLogSink scope_;
};

}  // namespace test
