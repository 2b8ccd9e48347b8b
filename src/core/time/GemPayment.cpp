/*
 * Forwards both calls to the callbacks of the registered GemPayment service, which is looked up
 * anew on each call.
 */
#include "core/time/GemPayment.h"

#include <string>

#include "engine/Log.h"
#include "engine/Service.h"

namespace Kestrune {

bool GemPayment::UseGems(int gems) {
    const GemPayment* payment = engine::Service<GemPayment>::Find();
    // The callback is tested as well as the service, because calling an empty std::function
    // throws.
    if (!payment || !payment->useGems) {
        engine::Log::Error("No gem supply to pay " + std::to_string(gems) + " gems from");
        return false;
    }
    return payment->useGems(gems);
}

void GemPayment::ShowGemOffer(int gemCost) {
    const GemPayment* payment = engine::Service<GemPayment>::Find();
    if (!payment || !payment->showGemOffer) {
        engine::Log::Error("No gem offer to show for " + std::to_string(gemCost) + " gems");
        return;
    }
    payment->showGemOffer(gemCost);
}

}  // namespace Kestrune
