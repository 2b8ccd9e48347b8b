/*
 * Looks up the registered chest display at each call and otherwise hands out one shared fallback
 * with empty answers, whose single warning covers all three requests.
 */
#include "services/offers/IOfferChestDisplay.h"

#include "engine/Log.h"
#include "engine/Service.h"

namespace Kestrune {

namespace {

class NullOfferChestDisplay : public IOfferChestDisplay {
public:
    OfferChestContents Contents(ChestType) override {
        Warn();
        return {};
    }
    engine::GameObject* SpawnChestModel(ChestType, engine::GameObject&) override {
        Warn();
        return nullptr;
    }
    bool ShowContentsOfChest(ChestType, std::function<void()>) override {
        Warn();
        // False makes ChestOffer bring its panel back itself, since `closed` is not run here.
        return false;
    }

private:
    void Warn() {
        if (logged_) return;
        logged_ = true;
        engine::Log::Warning("No chest display is installed; chest offers show no chest and no contents");
    }
    bool logged_ = false;
};

}  // namespace

IOfferChestDisplay& IOfferChestDisplay::Get() {
    if (IOfferChestDisplay* found = engine::Service<IOfferChestDisplay>::Find()) return *found;
    // One instance for the whole run, so the warning is not repeated per offer.
    static NullOfferChestDisplay none;
    return none;
}

}  // namespace Kestrune
