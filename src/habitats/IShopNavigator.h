#pragma once

#include <optional>

#include "engine/Service.h"
#include "wolves/currencies/IShopTabs.h"
#include "wolves/roster/ChestType.h"
#include "wolves/roster/Rarity.h"

namespace Kestrune {

// The way into the shop screen for screens below it: open a tab, or the chest tab at the chest in
// which wolves of a rarity are found. The shop screen's main menu implements it.
class IShopNavigator : public IShopTabs {
public:
    // The chest tab, scrolled to the chest of the rarity (just the tab when no chest holds it).
    virtual void OpenChestShopForRarity(Rarity rarity) = 0;
    // The chest in which wolves of the rarity are found, if any.
    virtual std::optional<ChestType> ChestForRarity(Rarity rarity) const = 0;
};
// The scene's shop is engine::Service<IShopNavigator> and <IShopTabs>: the scene's table installs it and
// it clears itself on destruction; none when the scene has none.

}  // namespace Kestrune
