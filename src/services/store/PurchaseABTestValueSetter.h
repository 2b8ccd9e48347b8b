#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class IAPProduct;
class IAPProductMethods;

// The purchase test group: drawn once per install (never on "IOS", never for a player already in
// "Game" mode); the second group sees the consumable packs at `scaleFactor` times their values and
// buys every product under its id with "_b". Scales at creation, before the gem packs take their
// values at their first frame, then removes itself.
class PurchaseABTestValueSetter : public engine::Component {
public:
    static constexpr const char* IS_B_SAMPLE_KEY = "isBSample";

    int scaleFactor = 2;
    engine::Ref<IAPProductMethods> productMethods;
    std::vector<engine::Ref<IAPProduct>> products;

    // Draws when nothing is drawn yet; whoever asks first (a product registering, this component) draws.
    static bool IsBSample();

    void ScaleProductValues();
    void OnCreate() override;
};

}  // namespace Kestrune
