/*
 * Keeps one number of microseconds in a small text file between runs, after a format version: a
 * lead of 2.5 seconds is stored as "1 2500000".
 */
#include "ClockLead.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/Log.h"

namespace kestrune_app {

namespace {
constexpr int FORMAT_VERSION = 1;

std::filesystem::path FilePath(const std::string& saveDirectory) {
    return std::filesystem::path(saveDirectory) / ClockLead::FILE_NAME;
}
}  // namespace

std::int64_t ClockLead::Load(const std::string& saveDirectory) {
    const std::filesystem::path file = FilePath(saveDirectory);
    std::ifstream in(file);
    if (!in) return 0;
    int version = 0;
    std::int64_t micros = 0;
    // Another version, a negative lead or text that is not a number is refused, and the caller
    // gets 0.
    if (in >> version >> micros && version == FORMAT_VERSION && micros >= 0) return micros;
    engine::Log::Error("Unreadable " + file.string() + "; the clocks start at the real time");
    return 0;
}

bool ClockLead::Save(const std::string& saveDirectory, std::int64_t micros) {
    const std::filesystem::path file = FilePath(saveDirectory);
    const std::filesystem::path temporary = file.string() + ".tmp";
    {
        // The inner block closes the stream before the rename below. A failed open also shows up
        // at the flush, since the stream stays in its failed state.
        std::ofstream out(temporary, std::ios::trunc);
        out << FORMAT_VERSION << ' ' << micros << '\n';
        if (!out.flush()) {
            engine::Log::Error("Could not save " + file.string());
            return false;
        }
    }
    std::error_code ec;
    // The error_code form reports a failure without throwing.
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        engine::Log::Error("Could not save " + file.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace kestrune_app
