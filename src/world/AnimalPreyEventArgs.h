#pragma once

#include "engine/Object.h"

namespace Kestrune {

class AnimalPrey;
class PreyActivityRoute;

// A creature and its route, as its Died, ApproachingEscape and Escaped events carry them.
struct AnimalPreyEventArgs {
    AnimalPreyEventArgs(AnimalPrey* prey, PreyActivityRoute* route);

    engine::Ref<AnimalPrey> animalPrey;
    engine::Ref<PreyActivityRoute> preyActivityRoute;
};

}  // namespace Kestrune
