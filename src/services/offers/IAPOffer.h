#pragma once

#include "services/offers/Offer.h"

namespace Kestrune {

// A store-priced offer that gives nothing of its own: its goods are its store product's grant, and
// the offer adds its loyalty points and marks itself purchased when the store accepts the purchase.
class IAPOffer : public Offer {};

}  // namespace Kestrune
