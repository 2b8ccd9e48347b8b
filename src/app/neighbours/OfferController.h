#pragma once

#include "engine/Component.h"
#include "engine/Log.h"

namespace Kestrune {

// Stand-in for the shop subsystem's offer controller: says in the log that the offers are not built yet.
class OfferController : public engine::Component {
public:
    void ResetOfferGroups() {
        engine::Log::Info("OfferController.ResetOfferGroups: the offers are not built yet; nothing changes");
    }
};

}  // namespace Kestrune
