/*
 * Turns a chest type into what an offer can show: prize cards, a chest model and a contents popup.
 * ChestData finds the type's prize data, from which Contents makes a container and Cards wraps its
 * prizes as card makers that the offer runs later under its own parent. The class holds no state
 * of its own and asks the services on each call. A missing piece gives an empty result, null or
 * false.
 */
#include "scenes/OfferChestDisplay.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "progression/chests/ChestAssets.h"
#include "progression/chests/ChestContentPopup.h"
#include "progression/chests/ChestContentSpawner.h"
#include "progression/chests/IChestPrizeData.h"
#include "progression/chests/Prize.h"
#include "progression/chests/PrizeItem.h"
#include "progression/chests/PrizeResource.h"
#include "progression/chests/RewardCard.h"

namespace Kestrune {

namespace {

// The table is chosen as a whole. Once the prize resource has any entry, a type it lacks gives
// null, even if ChestAssets knows that type.
std::shared_ptr<IChestPrizeData> ChestData(ChestType type) {
    const PrizeResource* prizes = engine::Service<PrizeResource>::Find();
    const auto& table = prizes && !prizes->chestPrizeDictionary.empty() ? prizes->chestPrizeDictionary
                                                                        : ChestAssets::Dictionary();
    const auto found = table.find(type);
    return found == table.end() ? nullptr : found->second;
}

// Null prizes are skipped, so the list can be shorter than the dip. A prize without an item gets
// wolfID 0.
std::vector<OfferPrize> Cards(const LuckyDipLottery* dip) {
    std::vector<OfferPrize> cards;
    if (!dip) return cards;
    for (const std::shared_ptr<Prize>& prize : dip->Prizes()) {
        if (!prize) continue;
        OfferPrize card;
        card.wolfID = prize->PrizeItem ? prize->PrizeItem->WolfID : 0;
        // The lambda holds the shared prize, which keeps it alive after Contents has destroyed its
        // container. A template without a RewardCard still gives an object, just with no values
        // set.
        card.makeCard = [prize](const std::string& cardTemplate,
                                engine::GameObject& parent) -> engine::GameObject* {
            engine::GameObject* object = engine::Prefabs::Instantiate(cardTemplate, &parent);
            if (!object) return nullptr;
            if (auto* reward = object->GetComponent<RewardCard>()) reward->SetCardValues(*prize, true, true);
            return object;
        };
        cards.push_back(std::move(card));
    }
    return cards;
}

}  // namespace

void OfferChestDisplay::OnDestroy() {
    engine::Service<IOfferChestDisplay>::Unregister(this);
}

OfferChestContents OfferChestDisplay::Contents(ChestType type) {
    OfferChestContents contents;
    const std::shared_ptr<IChestPrizeData> data = ChestData(type);
    if (!data) {
        engine::Log::Error("Offers: no chest asset for " + std::string(ChestTypeName(type)));
        return contents;
    }
    // Shown only: the purchase rolls its own chest for the player's level.
    const std::unique_ptr<PrizeContainer> container = data->CreatePrizeContainer(0);
    // No container gives the same empty contents as missing data, but without a log line.
    if (!container) return contents;
    contents.wolves = Cards(container->wolfDip.get());
    contents.resources = Cards(container->resourceDip.get());
    contents.abilities = Cards(container->abilityDip.get());
    return contents;
}

// Two lookups: the type leads to its data, and the data's chestModelKind to the model's template
// name. The prize resource is required here even when the data came from ChestAssets, since the
// model table is its own.
engine::GameObject* OfferChestDisplay::SpawnChestModel(ChestType type, engine::GameObject& parent) {
    const PrizeResource* prizes = engine::Service<PrizeResource>::Find();
    const std::shared_ptr<IChestPrizeData> data = ChestData(type);
    if (!prizes || !data) return nullptr;
    const auto model = prizes->chestModelDatabase.find(data->chestModelKind);
    if (model == prizes->chestModelDatabase.end()) return nullptr;
    return engine::Prefabs::Instantiate(model->second, &parent);
}

// On false, closed is never called and the caller must carry on by itself; on true it runs when
// the popup closes.
bool OfferChestDisplay::ShowContentsOfChest(ChestType type, std::function<void()> closed) {
    ChestContentSpawner* spawner = engine::Service<ChestContentSpawner>::Find();
    ChestContentPopup* popup = spawner ? spawner->ShowContentsOfChest(type) : nullptr;
    if (!popup) return false;
    popup->OnClosed
        .Subscribe([closed = std::move(closed)] {
            if (closed) closed();
        })
        .Release();
    return true;
}

}  // namespace Kestrune
