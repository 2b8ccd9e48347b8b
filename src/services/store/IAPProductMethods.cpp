/*
 * Hands out the gem-pack table in two places: the begin step writes gems and loyalty points into
 * the IAPProduct of each pack, and AddGemPackage later credits them from the same vectors. A
 * scaling therefore has to come before the begin step, or the packs would go on showing the old
 * values. It multiplies the gems only; the loyalty points stay as they are.
 */
#include "services/store/IAPProductMethods.h"

#include "engine/Log.h"
#include "services/store/IAPProduct.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/levels/LoyaltyPointsBank.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"

namespace Kestrune {

void IAPProductMethods::OnBegin() {
    // The position ties the three vectors together, so an empty slot is skipped without shifting
    // the later packs to other values.
    for (std::size_t i = 0; i < gemPackages.size(); ++i) {
        IAPProduct* pack = gemPackages[i].Get();
        if (!pack) continue;
        int value = 0;
        if (i < gemPackageValues.size()) {
            value = gemPackageValues[i];
        } else {
            engine::Log::Warning(
                "Not enough values in the Gem Package Values array. Go to the IAPController and "
                "make sure there are enough values in the array.");
            if (!gemPackageValues.empty()) value = gemPackageValues.back();
        }
        pack->SetCurrencyValue(value);
        // Stays 0 when the points table is too short; unlike the gems above, the last entry is not
        // reused.
        int points = 0;
        if (i < loyaltyPointsValues.size())
            points = loyaltyPointsValues[i];
        else
            engine::Log::Warning(
                "Not enough values in the Loyalty Points Values array. Go to the IAPController and "
                "make sure there are enough values in the array.");
        pack->SetLoyaltyPoints(points);
    }
}

void IAPProductMethods::AddGemPackage(int packageNum) {
    // Checked at both ends: a pack number of 0 or below is as wrong as one beyond the table.
    const int index = packageNum - 1;
    if (index < 0 || index >= static_cast<int>(gemPackageValues.size())) {
        engine::Log::Error("Package num incorrect. Check if products applied");
        return;
    }
    SupplyAssets::Gems().AddSupply(gemPackageValues[index], true);
    // The points table may be shorter than the gem table: a pack without an entry still pays its
    // gems and grants 0 points.
    const int points = index < static_cast<int>(loyaltyPointsValues.size()) ? loyaltyPointsValues[index] : 0;
    if (LoyaltyPointsUIParent* parent = loyaltyPointController.Get())
        if (LoyaltyPointsBank* bank = parent->Bank()) bank->GrantPoints(points);
}

void IAPProductMethods::ScalePackageValues(int scaleFactor) {
    for (int& value : gemPackageValues) value *= scaleFactor;
}

}  // namespace Kestrune
