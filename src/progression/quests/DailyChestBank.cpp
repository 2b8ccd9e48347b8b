/*
 * Keeps the daily chest's kind and two flags in the second store, while the caller supplies its
 * progress. A new chest starts with both flags off; SetChestAvailable turns the first on, and
 * SetChestOpened turns it off again and the second on.
 */
#include "progression/quests/DailyChestBank.h"

#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "progression/chests/IChestPrizeData.h"
#include "progression/chests/PrizeResource.h"

namespace Kestrune {

QuestChest DailyChestBank::CreateDailyChest(int claimed, int total) {
    platform::SecondStore& store = platform::Prefs::Second();
    // Available but not opened means the player has earned this chest; going on would reset the
    // flags and lose it.
    if (store.GetBool(DAILY_CHEST_AVAILABLE) && !store.GetBool(DAILY_CHEST_OPENED))
        return LoadDailyChest(claimed, total);
    ChestType type = ChestType::DAILY_NORMAL;
    if (PrizeResource* prizes = engine::Service<PrizeResource>::Find()) {
        // A kind without an asset (logged by the database) falls back to the normal daily chest.
        if (const IChestPrizeData* asset = prizes->GetDailyChestToGive()) type = asset->chestType;
    }
    // The kind is settled once and saved, so a reload shows the same chest instead of asking for
    // another.
    store.SetBool(DAILY_CHEST_AVAILABLE, false);
    store.SetBool(DAILY_CHEST_OPENED, false);
    store.SetInt(DAILY_CHEST_TYPE, static_cast<int>(type));
    return QuestChest(type, total, claimed);
}

QuestChest DailyChestBank::LoadDailyChest(int claimed, int total) {
    platform::SecondStore& store = platform::Prefs::Second();
    const int saved = store.GetInt(DAILY_CHEST_TYPE, static_cast<int>(ChestType::DAILY_NORMAL));
    std::optional<ChestType> type = ToChestType(saved);
    if (!type) {
        engine::Log::Error("Saved DailyChestType " + std::to_string(saved) +
                           " is not a chest kind; read as DAILY_NORMAL");
        type = ChestType::DAILY_NORMAL;
    }
    // Claims are capped at the total, so 4 claims of 3 read as 3 of 3.
    QuestChest chest(*type, total, std::min(claimed, total));
    chest.Opened = store.GetBool(DAILY_CHEST_OPENED);
    return chest;
}

bool DailyChestBank::ChestAvailable() {
    return platform::Prefs::Second().GetBool(DAILY_CHEST_AVAILABLE);
}

void DailyChestBank::SetChestAvailable() {
    platform::Prefs::Second().SetBool(DAILY_CHEST_AVAILABLE, true);
}

void DailyChestBank::SetChestOpened(QuestChest& chest) {
    chest.OpenChest();
    platform::SecondStore& store = platform::Prefs::Second();
    store.SetBool(DAILY_CHEST_AVAILABLE, false);
    store.SetBool(DAILY_CHEST_OPENED, true);
}

}  // namespace Kestrune
