/*
 * Routes log text to one process-wide sink, falling back to stderr when none is set. The Log
 * functions look the sink up on every call, so a SetSink takes effect from the next message. Both
 * sinks lock while writing.
 */
#include "engine/Log.h"

#include <atomic>
#include <iostream>

namespace engine {

namespace {
StderrLogSink& DefaultSink() {
    // Built on first use, so logging during static initialization still finds a constructed sink.
    static StderrLogSink sink;
    return sink;
}
std::atomic<LogSink*> currentSink{nullptr};
}  // namespace

void StderrLogSink::Write(LogLevel level, std::string_view text) {
    // Static, so all instances share one lock, as they share std::cerr.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    switch (level) {
        case LogLevel::Info:
            std::cerr << text << '\n';
            break;
        case LogLevel::Warning:
            std::cerr << "[warning] " << text << '\n';
            break;
        case LogLevel::Error:
            std::cerr << "[error] " << text << '\n';
            break;
    }
}

void CapturingLogSink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex_);
    // Copies the text, since the caller's view may not outlive the call.
    lines_.push_back({level, std::string(text)});
}

std::vector<LogLine> CapturingLogSink::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

bool CapturingLogSink::Contains(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.text == text) return true;
    return false;
}

bool CapturingLogSink::ContainsSubstring(std::string_view text) const {
    std::lock_guard lock(mutex_);
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

void CapturingLogSink::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

void Log::Info(std::string_view text) {
    Sink()->Write(LogLevel::Info, text);
}
void Log::Warning(std::string_view text) {
    Sink()->Write(LogLevel::Warning, text);
}
void Log::Error(std::string_view text) {
    Sink()->Write(LogLevel::Error, text);
}

void Log::SetSink(LogSink* sink) {
    // Ownership is not taken: the sink must outlive its use here. Null restores the default.
    currentSink.store(sink);
}

LogSink* Log::Sink() {
    // Loaded once, so the null test and the returned pointer agree even if another thread swaps
    // the sink.
    LogSink* sink = currentSink.load();
    return sink ? sink : &DefaultSink();
}

}  // namespace engine
