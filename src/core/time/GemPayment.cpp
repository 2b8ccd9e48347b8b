#include "core/time/GemPayment.h"

#include <string>

#include "engine/Log.h"

namespace Kestrune {

namespace {
std::function<bool(int)>& UseGemsHook() {
    static std::function<bool(int)> hook;
    return hook;
}
std::function<void(int)>& ShowGemOfferHook() {
    static std::function<void(int)> hook;
    return hook;
}
}  // namespace

void GemPayment::Install(std::function<bool(int)> useGems, std::function<void(int)> showGemOffer) {
    UseGemsHook() = std::move(useGems);
    ShowGemOfferHook() = std::move(showGemOffer);
}

bool GemPayment::UseGems(int gems) {
    if (!UseGemsHook()) {
        engine::Log::Error("No gem supply to pay " + std::to_string(gems) + " gems from");
        return false;
    }
    return UseGemsHook()(gems);
}

void GemPayment::ShowGemOffer(int gemCost) {
    if (!ShowGemOfferHook()) {
        engine::Log::Error("No gem offer to show for " + std::to_string(gemCost) + " gems");
        return;
    }
    ShowGemOfferHook()(gemCost);
}

}  // namespace Kestrune
