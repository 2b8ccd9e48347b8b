/*
 * Rolls a prize's quantity: a range of 2 to 5 gives 2, 3 or 4.
 */
#include "progression/chests/Prize.h"

#include "engine/Random.h"

namespace Kestrune {

void Prize::GenerateQuantityValue() {
    Quantity = MinItemQuantity == MaxItemQuantity
                   ? MinItemQuantity
                   : engine::Random::Shared().Range(MinItemQuantity, MaxItemQuantity);
}

}  // namespace Kestrune
