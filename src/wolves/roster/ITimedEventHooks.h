#pragma once

#include "abilities/AnimalType.h"
#include "abilities/PreyType.h"

namespace Kestrune {

// What the hunt, the battle, breeding and evolution tell the limited-time event chain (its model in
// progression implements it). Callers ask Instance() each time and do nothing when it is none.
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

    // The model created last and not yet destroyed; none outside the main scene.
    static ITimedEventHooks* Instance();

protected:
    // The model registers itself on creation; on destruction it clears the slot only if it still holds it.
    static void SetInstance(ITimedEventHooks* hooks);
    static void ClearInstance(const ITimedEventHooks* hooks);
};

}  // namespace Kestrune
