#pragma once

#include "engine/Component.h"
#include "services/offers/IOfferChestDisplay.h"

namespace Kestrune {

// The chests as chest and bundle offers show them: the display contents of a container made for
// level 0, the chest model from the prize database's model table, shop reward cards and the
// contents viewer. The main scene's table installs it as engine::Service<IOfferChestDisplay>.
class OfferChestDisplay : public engine::Component, public IOfferChestDisplay {
public:
    OfferChestContents Contents(ChestType type) override;
    engine::GameObject* SpawnChestModel(ChestType type, engine::GameObject& parent) override;
    bool ShowContentsOfChest(ChestType type, std::function<void()> closed) override;

    void OnDestroy() override;
};

}  // namespace Kestrune
