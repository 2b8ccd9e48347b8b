/*
 * Looks up the registered event screen at each call, so one registered later replaces the fallback
 * from then on.
 */
#include "services/offers/IOfferEventScreen.h"

#include "engine/Log.h"
#include "engine/Service.h"

namespace Kestrune {

namespace {

class NullOfferEventScreen : public IOfferEventScreen {
public:
    bool EventOver() const override { return false; }
    void ShowEventScreen() override {
        if (logged_) return;
        logged_ = true;
        engine::Log::Warning("No limited-time event screen is installed; the offer draw shows nothing");
    }

private:
    bool logged_ = false;
};

}  // namespace

IOfferEventScreen& IOfferEventScreen::Get() {
    if (IOfferEventScreen* found = engine::Service<IOfferEventScreen>::Find()) return *found;
    // Shared by all callers, which keeps the warning to one per run.
    static NullOfferEventScreen none;
    return none;
}

}  // namespace Kestrune
