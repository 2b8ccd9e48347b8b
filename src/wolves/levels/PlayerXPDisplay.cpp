/*
 * Shows the experience of the current level as a bar and the level as a number, both read from the
 * bank behind the player-model hub. An experience notice redraws only the bar, and the bar
 * reaching its end redraws the number.
 */
#include "wolves/levels/PlayerXPDisplay.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "ui/widgets/BarDisplay.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

void PlayerXPDisplay::OnCreate() {
    oversightModel = IOversightHub::Find(Owner().OwnerEngine());
    xpBar = Owner().GetComponent<BarDisplay>();
}

void PlayerXPDisplay::OnBegin() {
    IOversightHub* hub = oversightModel.Get();
    PlayerXpBank* bank = hub ? hub->GetPlayerXpBank() : nullptr;
    if (!bank) {
        engine::Log::Error("PlayerXPDisplay on '" + Owner().Path() + "' finds no player-model hub");
        return;
    }
    xpChanged_ = bank->PlayerXPValueChanged.Subscribe([this] { UpdatePlayerXPDisplay(); });
    if (BarDisplay* bar = xpBar.Get())
        endOfBar_ = bar->EndOfBarReached.Subscribe([this] { UpdatePlayerLevelDisplay(); });
    // Neither notice reports the starting state, so both parts are drawn once here.
    UpdatePlayerXPDisplay();
    UpdatePlayerLevelDisplay();
}

void PlayerXPDisplay::UpdatePlayerXPDisplay() {
    IOversightHub* hub = oversightModel.Get();
    PlayerXpBank* bank = hub ? hub->GetPlayerXpBank() : nullptr;
    BarDisplay* bar = xpBar.Get();
    if (!bank || !bar) return;
    // The bank already counts from the start of the level, so no lower bound is taken off as the
    // loyalty bar does.
    bar->UpdateDisplay(static_cast<float>(bank->CurrentXpForLevel),
                       static_cast<float>(bank->TotalXpForLevel));
}

void PlayerXPDisplay::UpdatePlayerLevelDisplay() {
    IOversightHub* hub = oversightModel.Get();
    PlayerXpBank* bank = hub ? hub->GetPlayerXpBank() : nullptr;
    engine::ui::Label* label = playerLevel.Get();
    if (!bank || !label) return;
    label->SetText(std::to_string(bank->PlayerLevel()));
}

}  // namespace Kestrune
