#include "scenes/StoreObjects.h"

#include <array>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "progression/chests/IChestService.h"
#include "services/store/IAPController.h"
#include "services/store/IAPMessageController.h"
#include "services/store/IAPProduct.h"
#include "services/store/IAPProductMethods.h"
#include "services/store/PurchaseABTestValueSetter.h"
#include "services/store/VIPStatusDisplayer.h"
#include "services/store/VIPSubscriptionController.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"

namespace Kestrune {

namespace {

struct GemPack {
    const char* id;
    int gems;
    int loyaltyPoints;
};

constexpr std::array<GemPack, 3> GEM_PACKS{{
    {"plindor.qy.gems_1", 100, 10},
    {"plindor.qy.gems_2", 550, 60},
    {"plindor.qy.gems_3", 1200, 150},
}};

struct Bundle {
    const char* id;
    int gems;
    int gold;
    int meat;
};

constexpr std::array<Bundle, 2> BUNDLES{{
    {"plindor.qy.bundle_1", 200, 2000, 100},
    {"plindor.qy.bundle_2", 600, 6000, 300},
}};

IAPProduct* AddProduct(engine::GameObject* parent, const std::string& id, platform::StoreProductType type) {
    auto* product = engine::CreateObject(id, parent)->AddComponent<IAPProduct>();
    product->productID = id;
    product->productType = type;
    return product;
}

}  // namespace

void BuildStoreServices(engine::GameObject* mainScreen, LoyaltyPointsUIParent* loyalty) {
    engine::GameObject* service = engine::CreateObject("IAPController");
    service->AddComponent<IAPController>();
    service->AddComponent<IAPMessageController>();

    engine::GameObject* table = engine::CreateObject("IAPProductMethods");
    auto* methods = table->AddComponent<IAPProductMethods>();
    methods->loyaltyPointController = loyalty;
    auto* setter = table->AddComponent<PurchaseABTestValueSetter>();
    setter->productMethods = methods;
    for (std::size_t i = 0; i < GEM_PACKS.size(); ++i) {
        methods->gemPackageValues.push_back(GEM_PACKS[i].gems);
        methods->loyaltyPointsValues.push_back(GEM_PACKS[i].loyaltyPoints);
        IAPProduct* pack = AddProduct(table, GEM_PACKS[i].id, platform::StoreProductType::Consumable);
        const int packageNum = static_cast<int>(i) + 1;
        pack->productPurchaseMethod = [methods = engine::Ref<IAPProductMethods>(methods), packageNum] {
            if (IAPProductMethods* m = methods.Get()) m->AddGemPackage(packageNum);
        };
        methods->gemPackages.emplace_back(pack);
        setter->products.emplace_back(pack);
    }
    for (const Bundle& bundle : BUNDLES) {
        IAPProduct* product = AddProduct(table, bundle.id, platform::StoreProductType::NonConsumable);
        product->productPurchaseMethod = [bundle] {
            SupplyAssets::Gems().AddSupply(bundle.gems, true);
            SupplyAssets::Gold().AddSupply(bundle.gold, true);
            SupplyAssets::Meat().AddSupply(bundle.meat, true);
        };
    }

    auto* vip = engine::CreateObject("VIPSubscriptionController")->AddComponent<VIPSubscriptionController>();
    vip->openEndangeredChest = [] {
        if (IChestService* chests = engine::Service<IChestService>::Find())
            chests->OpenChest(ChestType::ENDANGERED);
    };
    if (mainScreen) {
        engine::GameObject* status = engine::CreateObject("VIPStatus", mainScreen);
        status->AddComponent<VIPStatusDisplayer>()->VIPIcon = engine::CreateObject("VIPIcon", status);
    }
}

}  // namespace Kestrune
