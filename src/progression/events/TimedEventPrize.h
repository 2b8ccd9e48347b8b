#pragma once

#include "abilities/Abilities.h"
#include "progression/events/TimedEventPrizeType.h"

namespace Kestrune {

// One milestone prize of a limited-time event, due at a fraction of the event's required points.
// `received` and `ScaledQuantity` belong to the current run of the event and are never saved: the
// model works them out again at every load.
class TimedEventPrize {
public:
    float percentRequired = 0;
    bool received = false;
    TimedEventPrizeType type = TimedEventPrizeType::GOLD;
    int wolfID = 0;
    Abilities ability = Abilities::ClawAttack;
    int quantity = 0;
    int ScaledQuantity = 0;

    TimedEventPrizeType Type() const { return type; }
    int WolfID() const { return wolfID; }
    Abilities Ability() const { return ability; }
    int Quantity() const { return quantity; }
};

}  // namespace Kestrune
