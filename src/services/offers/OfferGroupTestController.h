#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class OfferGroup;

// A developer aid: in developer mode the Space key starts its group when it has not run yet and
// shows it.
class OfferGroupTestController : public engine::Component {
public:
    engine::Ref<OfferGroup> chestOfferGroup;

    void OnFrame() override;
};

}  // namespace Kestrune
