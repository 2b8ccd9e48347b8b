/*
 * Answers questions about a chest type from the scene's PrizeResource and passes openings on to
 * its ChestController. Both are looked up anew on each call, so a scene without them gets fallback
 * values or an error in the log.
 */
#include "progression/chests/ChestService.h"

#include <string>

#include "engine/Log.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/ChestPrizeData.h"
#include "progression/chests/PrizeResource.h"

namespace Kestrune {

namespace {
// Null also when the asset exists but is not a ChestPrizeData; the callers then fall back to the
// default hours and a cost of 0.
ChestPrizeData* OrdinaryAsset(ChestType type) {
    PrizeResource* prizes = engine::Service<PrizeResource>::Find();
    return prizes ? dynamic_cast<ChestPrizeData*>(prizes->GetChestAsset(type)) : nullptr;
}
}  // namespace

static double HoursToOpenOf(ChestPrizeData* asset) {
    return asset ? static_cast<double>(asset->TimeToOpen().count()) : ChestPrizeData::DEFAULT_HOURS_TO_OPEN;
}

double ChestService::HoursToOpen(ChestType type) {
    return HoursToOpenOf(OrdinaryAsset(type));
}

int ChestService::UnlockCost(ChestType type) {
    const ChestPrizeData* asset = OrdinaryAsset(type);
    return asset ? asset->unlockCost : 0;
}

std::string ChestService::ModelTemplate(ChestType type) {
    PrizeResource* prizes = engine::Service<PrizeResource>::Find();
    const IChestPrizeData* asset = prizes ? prizes->GetChestAsset(type) : nullptr;
    // An empty string means no model: no prize database, no asset, or no entry for the asset's
    // kind. ChestSlotUI::SpawnChestToSlot then puts a bare object in the slot.
    if (!asset) return {};
    const auto model = prizes->chestModelDatabase.find(asset->chestModelKind);
    return model == prizes->chestModelDatabase.end() ? std::string() : model->second;
}

ChestType ChestService::BattleChestToGive() {
    PrizeResource* prizes = engine::Service<PrizeResource>::Find();
    const IChestPrizeData* asset = prizes ? prizes->GetBattleChestToGive() : nullptr;
    return asset ? asset->chestType : ChestType::BATTLE_NORMAL;
}

void ChestService::OpenChest(ChestType type) {
    ChestController* controller = engine::Service<ChestController>::Find();
    if (!controller || !controller->OpenChest(type))
        engine::Log::Error("A " + std::string(ChestTypeName(type)) + " chest could not be opened");
}

}  // namespace Kestrune
