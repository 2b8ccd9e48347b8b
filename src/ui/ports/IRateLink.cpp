/*
 * Passes a request for the store page to the registered rate link; the static flag limits the
 * warning to one per run.
 */
#include "ui/ports/IRateLink.h"

#include "engine/Log.h"
#include "engine/Service.h"

namespace Kestrune {

void IRateLink::Open() {
    if (IRateLink* link = engine::Service<IRateLink>::Find()) {
        link->OpenRateLink();
        return;
    }
    static bool told = false;
    if (!told) engine::Log::Warning("No rate link is installed; the store page is not opened");
    told = true;
}

}  // namespace Kestrune
