#pragma once

#include "abilities/PreyType.h"
#include "engine/Component.h"

namespace Kestrune {

// Stand-in for the open world's creature: what the Normal state reads of a tapped one.
class AnimalPrey : public engine::Component {
public:
    bool isPrey = true;  // false: a fighting animal
    PreyType preyType = PreyType::Null;
};

}  // namespace Kestrune
