#pragma once

#include "abilities/AnimalType.h"
#include "abilities/PreyType.h"
#include "engine/Service.h"

namespace Kestrune {

// What the hunt, the battle, breeding and evolution tell the limited-time event chain (its model in
// progression implements it). Callers ask engine::Service<ITimedEventHooks> each time and do nothing when it
// is none.
class ITimedEventHooks {
public:
    virtual ~ITimedEventHooks() = default;

    // A battle met in the world was won against that animal (never a quest battle).
    virtual void IncrementBattlesWon(AnimalType battledAnimal) = 0;
    // A hunt of that prey ended in a kill, once its reward screen has closed.
    virtual void IncrementHuntsCompleted(PreyType huntedAnimal) = 0;
    // A paid breeding made a child of that evolution stage.
    virtual void IncrementWolvesBred(int evolutionLevel) = 0;
    // An evolution reached that evolution stage.
    virtual void IncrementWolvesEvolved(int evolutionLevel) = 0;
};
// The service is the model created last and not yet destroyed (it registers itself on creation and
// unregisters on destruction); none outside the main scene.

}  // namespace Kestrune
