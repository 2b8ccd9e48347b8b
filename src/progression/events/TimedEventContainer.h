#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Service.h"
#include "progression/events/LimitedTimeEvent.h"

namespace Kestrune {

// The main scene's chain of limited-time events (editor data, in chain order). An event's index in
// TimedEvents is its place in the chain, which the save keeps.
class TimedEventContainer : public engine::Component {
public:
    // The container created last and not yet destroyed; none outside the main scene.

    std::vector<std::shared_ptr<LimitedTimeEvent>> TimedEvents;

    void OnDestroy() override;
};

}  // namespace Kestrune
