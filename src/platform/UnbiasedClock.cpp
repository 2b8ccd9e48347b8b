#include "platform/UnbiasedClock.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <system_error>

#include "engine/Log.h"
#include "engine/Service.h"
#include "platform/DeviceClock.h"

namespace platform {

namespace {
constexpr int FORMAT_VERSION = 1;

const UnbiasedClock*& Installed() {
    static const UnbiasedClock* clock = nullptr;
    return clock;
}
}  // namespace

UnbiasedClock::UnbiasedClock(const DeviceClock& device)
    : device_(device), baseMonotonic_(device.MonotonicMicros()), baseUtc_(device.UtcMicros()) {}

void UnbiasedClock::Start(const std::filesystem::path& saveDirectory, Base base) {
    file_ = saveDirectory / FILE_NAME;
    const std::int64_t monotonic = device_.MonotonicMicros();
    const std::int64_t deviceUtc = device_.UtcMicros();
    baseMonotonic_ = monotonic;
    baseUtc_ = deviceUtc;

    std::ifstream in;
    if (base == Base::Saved) in.open(file_);
    if (in) {
        int version = 0;
        std::string bootId;
        std::int64_t savedMonotonic = 0, savedUtc = 0, savedDeviceUtc = 0;
        if (in >> version >> bootId >> savedMonotonic >> savedUtc >> savedDeviceUtc &&
            version == FORMAT_VERSION) {
            if (bootId == device_.BootId() && monotonic >= savedMonotonic) {
                // Same boot: the monotonic clock bridges the time the game was closed.
                baseUtc_ = savedUtc + (monotonic - savedMonotonic);
            } else {
                // After a reboot only the correction measured so far can be kept.
                baseUtc_ = deviceUtc + (savedUtc - savedDeviceUtc);
            }
        } else {
            engine::Log::Error("Unreadable " + file_.string() + "; the clock starts from the device time");
        }
    }
    Save();
}

void UnbiasedClock::Save() const {
    if (file_.empty()) return;
    const std::int64_t monotonic = device_.MonotonicMicros();
    std::ostringstream text;
    text << FORMAT_VERSION << ' ' << device_.BootId() << ' ' << monotonic << ' '
         << baseUtc_ + (monotonic - baseMonotonic_) << ' ' << device_.UtcMicros() << '\n';
    // Write beside and rename, so a kill never leaves half a file.
    const std::filesystem::path temporary = file_.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << text.str();
        if (!out.flush()) {
            engine::Log::Error("Could not save " + file_.string());
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file_, ec);
    if (ec) engine::Log::Error("Could not save " + file_.string() + ": " + ec.message());
}

std::int64_t UnbiasedClock::UtcMicros() const {
    return baseUtc_ + (device_.MonotonicMicros() - baseMonotonic_);
}

DateTime UnbiasedClock::Now() const {
    return device_.ToLocal(UtcMicros());
}

const UnbiasedClock& UnbiasedClock::Instance() {
    if (const UnbiasedClock* registered = engine::Service<const UnbiasedClock>::Find()) return *registered;
    // Built over the device clock in use and made again when another one is registered, so it never
    // reads a device clock that is gone.
    static std::unique_ptr<UnbiasedClock> builtIn;
    static std::uint64_t builtOver = 0;
    const std::uint64_t deviceChanges = engine::Service<const DeviceClock>::Changes();
    if (!builtIn || builtOver != deviceChanges) {
        builtIn = std::make_unique<UnbiasedClock>(DeviceClock::Instance());
        builtOver = deviceChanges;
    }
    return *builtIn;
}

}  // namespace platform
