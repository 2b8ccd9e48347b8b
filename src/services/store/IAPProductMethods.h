#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace Kestrune {

class IAPProduct;
class LoyaltyPointsUIParent;

// The gem-pack table: how many gems and loyalty points each gem pack gives. The packs take their
// values at their first frame, after the test group has scaled the table, so what a pack shows is
// what its grant gives.
class IAPProductMethods : public engine::Component {
public:
    std::vector<int> gemPackageValues;
    std::vector<int> loyaltyPointsValues;
    std::vector<engine::Ref<IAPProduct>> gemPackages;
    // Owns the player's loyalty bank (may be none: then no points are granted).
    engine::Ref<LoyaltyPointsUIParent> loyaltyPointController;

    // The grant of gem pack `packageNum`, counted from 1.
    void AddGemPackage(int packageNum);
    void ScalePackageValues(int scaleFactor);

    void OnBegin() override;
};

}  // namespace Kestrune
