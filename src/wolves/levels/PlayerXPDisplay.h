#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/ports/InterfaceRef.h"
#include "wolves/currencies/IOversightHub.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

class BarDisplay;

// The player's level number and level bar on the main screen. After a level-up the number changes
// when the bar's glide reaches the end of the bar, not at the moment of the level-up.
class PlayerXPDisplay : public engine::Component {
public:
    engine::Ref<engine::ui::Label> playerLevel;

    void UpdatePlayerXPDisplay();
    void UpdatePlayerLevelDisplay();

    void OnCreate() override;
    void OnBegin() override;

private:
    InterfaceRef<IOversightHub> oversightModel;
    engine::Ref<BarDisplay> xpBar;
    engine::Connection xpChanged_;
    engine::Connection endOfBar_;
};

}  // namespace Kestrune
