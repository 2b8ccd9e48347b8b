/*
 * Hands out the registered notification texts or a built-in plain pair, looking them up afresh on
 * each call so that texts registered later take over.
 */
#include "wolves/currencies/IEnergyNotificationTexts.h"

#include "engine/Log.h"
#include "engine/Service.h"

namespace Kestrune {

namespace {

class NullEnergyNotificationTexts final : public IEnergyNotificationTexts {
public:
    std::pair<std::string, std::string> GetEnergyFullNotificationPair() override {
        if (!told_) engine::Log::Warning("No notification texts are installed; the energy notice is plain");
        told_ = true;
        return {"Energy", "Your energy is full."};
    }

private:
    bool told_ = false;
};

}  // namespace

IEnergyNotificationTexts& IEnergyNotificationTexts::Current() {
    // Static, so told_ lasts between calls and the warning is not repeated.
    static NullEnergyNotificationTexts none;
    IEnergyNotificationTexts* texts = engine::Service<IEnergyNotificationTexts>::Find();
    return texts ? *texts : none;
}

}  // namespace Kestrune
