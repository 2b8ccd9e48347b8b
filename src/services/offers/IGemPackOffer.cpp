#include "services/offers/IGemPackOffer.h"

#include "engine/Log.h"
#include "engine/Service.h"

namespace Kestrune {

namespace {

class NullGemPackOffer : public IGemPackOffer {
public:
    void ShowPackToBuy(int, std::function<void()> closed) override {
        if (!logged_) {
            logged_ = true;
            engine::Log::Warning("No buy-gems popup is installed; the offer shows again at once");
        }
        // Runs inside the caller's own call, so callers must finish hiding the offer before they
        // ask for the popup.
        if (closed) closed();
    }

private:
    bool logged_ = false;
};

}  // namespace

IGemPackOffer& IGemPackOffer::Get() {
    if (IGemPackOffer* found = engine::Service<IGemPackOffer>::Find()) return *found;
    static NullGemPackOffer none;
    return none;
}

}  // namespace Kestrune
