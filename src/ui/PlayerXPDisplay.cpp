/*
 * Shows the player's XP on a bar and the level on a label, both read from the bank in the
 * player-model hub. A change in XP updates the bar straight away, but the level text waits until
 * the bar reports reaching its end. References are gathered in OnCreate and the subscriptions made
 * in OnBegin.
 */
#include "ui/PlayerXPDisplay.h"

#include <string>

#include "app/OversightModel.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "ui/BarDisplay.h"
#include "wolves/PlayerXpBank.h"

namespace Kestrune {

void PlayerXPDisplay::OnCreate() {
    oversightModel = Owner().OwnerEngine().FindObjectOfType<OversightModel>(true);
    xpBar = Owner().GetComponent<BarDisplay>();
}

void PlayerXPDisplay::OnBegin() {
    OversightModel* hub = oversightModel.Get();
    // Without a bank nothing is subscribed, so the bar and label keep their initial look.
    if (!hub || !hub->PlayerXpBank) {
        engine::Log::Error("PlayerXPDisplay on '" + Owner().Path() + "' finds no player-model hub");
        return;
    }
    xpChanged_ = hub->PlayerXpBank->PlayerXPValueChanged.Subscribe([this] { UpdatePlayerXPDisplay(); });
    // With no bar on this object, the level is written just once, by the call below.
    if (BarDisplay* bar = xpBar.Get())
        endOfBar_ = bar->EndOfBarReached.Subscribe([this] { UpdatePlayerLevelDisplay(); });
    // The events report only later changes, so the current values are drawn once here.
    UpdatePlayerXPDisplay();
    UpdatePlayerLevelDisplay();
}

void PlayerXPDisplay::UpdatePlayerXPDisplay() {
    OversightModel* hub = oversightModel.Get();
    BarDisplay* bar = xpBar.Get();
    if (!hub || !hub->PlayerXpBank || !bar) return;
    bar->UpdateDisplay(static_cast<float>(hub->PlayerXpBank->CurrentXpForLevel),
                       static_cast<float>(hub->PlayerXpBank->TotalXpForLevel));
}

void PlayerXPDisplay::UpdatePlayerLevelDisplay() {
    OversightModel* hub = oversightModel.Get();
    engine::ui::Label* label = playerLevel.Get();
    if (!hub || !hub->PlayerXpBank || !label) return;
    label->SetText(std::to_string(hub->PlayerXpBank->PlayerLevel()));
}

}  // namespace Kestrune
