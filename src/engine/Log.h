#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogSink {
public:
    virtual ~LogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

// Writes "[warning] ..." and "[error] ..." prefixes; info lines as they are.
class StderrLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
};

// Keeps every line, for tests and for the front end's `log` command.
class CapturingLogSink final : public LogSink {
public:
    void Write(LogLevel level, std::string_view text) override;
    std::vector<LogLine> Lines() const;
    bool Contains(std::string_view text) const;  // exact line match
    bool ContainsSubstring(std::string_view text) const;
    void Clear();

private:
    mutable std::mutex mutex_;
    std::vector<LogLine> lines_;
};

// The engine's one log. Texts are part of the behaviour, so callers pass them exactly.
class Log {
public:
    static void Info(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    // The sink is not owned; nullptr restores stderr.
    static void SetSink(LogSink* sink);
    static LogSink* Sink();
};

// Installs a sink for a scope and restores the previous one.
class ScopedLogSink {
public:
    explicit ScopedLogSink(LogSink* sink) : previous_(Log::Sink()) { Log::SetSink(sink); }
    ~ScopedLogSink() { Log::SetSink(previous_); }
    ScopedLogSink(const ScopedLogSink&) = delete;
    ScopedLogSink& operator=(const ScopedLogSink&) = delete;

private:
    LogSink* previous_;
};

}  // namespace engine
