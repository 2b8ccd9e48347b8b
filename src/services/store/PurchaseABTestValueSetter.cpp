/*
 * Settles the purchase test group of this install and applies the second group's scaling.
 * IsBSample keeps its draw in the second preference store, so later calls read the same answer,
 * whoever asks. At creation the second group gets its consumable products and the gem-pack table
 * multiplied by the same factor; the component is then destroyed, so the scaling is not repeated.
 */
#include "services/store/PurchaseABTestValueSetter.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "platform/PreferenceStores.h"
#include "services/store/IAPProduct.h"
#include "services/store/IAPProductMethods.h"

namespace Kestrune {

bool PurchaseABTestValueSetter::IsBSample() {
    platform::SecondStore& second = platform::Prefs::Second();
    const platform::PlainStore& plain = platform::Prefs::Plain();
    // These conditions only rule out a new draw. An answer already stored is still read below,
    // even if the platform or mode would now forbid drawing one.
    if (plain.GetString("Platform") != "IOS" && plain.GetString("Mode") != "Game" &&
        !second.HasKey(IS_B_SAMPLE_KEY))
        // A source of its own, so the draw leaves every other seeded draw of the run as it was.
        second.SetBool(IS_B_SAMPLE_KEY, engine::Random::Shared().Branch(0x1AB).Range(0, 2) == 1);
    return second.GetBool(IS_B_SAMPLE_KEY);
}

void PurchaseABTestValueSetter::ScaleProductValues() {
    // Unset references and products of other types are passed over.
    for (const engine::Ref<IAPProduct>& ref : products)
        if (IAPProduct* product = ref.Get();
            product && product->productType == platform::StoreProductType::Consumable)
            product->ScaleConsumableValue(scaleFactor);
    if (IAPProductMethods* methods = productMethods.Get()) methods->ScalePackageValues(scaleFactor);
    engine::Log::Info("B sample, Scaling product values!!!");
}

void PurchaseABTestValueSetter::OnCreate() {
    if (IsBSample()) ScaleProductValues();
    if (engine::Engine* engine = engine::Engine::Current())
        engine->Destroy(static_cast<engine::Component*>(this));
}

}  // namespace Kestrune
