/*
 * Sells an owned wolf after checking the reasons to keep it, and pays through the hub before the
 * store lets it go.
 */
#include "habitats/WolfSale.h"

#include "engine/Log.h"
#include "engine/Service.h"
#include "habitats/IHabitatHub.h"
#include "habitats/IQuestWolfUse.h"
#include "wolves/roster/CharEntityID.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

int WolfSale::Price(const CharacterEntity& wolf) {
    return wolf.characterData().SellPrice();
}

std::optional<std::string_view> WolfSale::Refusal(const CharEntityID& id) const {
    // Checked before the lookup, so with one wolf left even an unknown ID gets this answer.
    if (store_.GetNumberOfCharacters() == 1) return "InfoLabel_CantSellWolf";
    const auto wolf = store_.GetCharacter(id);
    if (!wolf) return "InfoLabel_NoWolfInHabitat";
    // A quest's wolf stays until its quest is done, so no quest is left pointing at nothing.
    if (IQuestWolfUse::QuestsUseChar(*wolf)) return "InfoLabel_WolfOnQuest";
    return std::nullopt;
}

bool WolfSale::Sell(const CharEntityID& id) {
    if (const auto refusal = Refusal(id)) {
        if (*refusal == "InfoLabel_WolfOnQuest")
            engine::Log::Info("HabitatModel: " + store_.GetCharacter(id)->name() +
                              " is on a quest and is not sold");
        hub_.ShowInfo(*refusal);
        return false;
    }
    const auto wolf = store_.GetCharacter(id);
    // The price is read while the wolf is still in the store.
    hub_.AddGold(Price(*wolf), true);
    store_.RemoveCharacterInHabitat(*wolf->ID());
    // Called after the removal, when the remaining wolves have their new numbers.
    if (IQuestWolfUse* quests = engine::Service<IQuestWolfUse>::Find()) quests->WolvesRenumbered();
    return true;
}

}  // namespace Kestrune
