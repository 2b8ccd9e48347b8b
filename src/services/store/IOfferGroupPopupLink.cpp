/*
 * Returns the registered offer-group link, or else a shared null object whose popup is null, so
 * callers get a usable reference either way.
 */
#include "services/store/IOfferGroupPopupLink.h"

#include "engine/Log.h"
#include "engine/Service.h"

namespace Kestrune {

namespace {

// One static instance serves all calls, so its flag limits the warning to once per run.
class NullOfferGroupPopupLink : public IOfferGroupPopupLink {
public:
    PopupWindow* Popup() override {
        if (!logged_) {
            logged_ = true;
            engine::Log::Warning("No offer-group popup is registered; other packs never close one");
        }
        return nullptr;
    }

private:
    bool logged_ = false;
};

}  // namespace

IOfferGroupPopupLink& IOfferGroupPopupLink::Get() {
    // Looked up on each call, so a link registered later takes over.
    if (IOfferGroupPopupLink* found = engine::Service<IOfferGroupPopupLink>::Find()) return *found;
    static NullOfferGroupPopupLink none;
    return none;
}

}  // namespace Kestrune
