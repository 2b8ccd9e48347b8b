/*
 * Stores the creature and route pointers as the Refs that event handlers read.
 */
#include "world/AnimalPreyEventArgs.h"

#include "world/AnimalPrey.h"
#include "world/PreyActivityRoute.h"

namespace Kestrune {

AnimalPreyEventArgs::AnimalPreyEventArgs(AnimalPrey* prey, PreyActivityRoute* route)
    : animalPrey(prey), preyActivityRoute(route) {}

}  // namespace Kestrune
