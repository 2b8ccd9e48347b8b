/*
 * Puts damage, heals and messages into one FloatingText, which every Spawn method reaches through
 * Text(). Without that component a spawn logs a warning and shows nothing.
 */
#include "ui/widgets/FloatingDamageOverlay.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/FloatingText.h"

namespace Kestrune {

void FloatingDamageOverlay::OnCreate() {
    // A reference set in the editor wins; the object is searched only when none was given.
    if (!ht) ht = Owner().GetComponent<engine::ui::FloatingText>();
}

engine::ui::FloatingText* FloatingDamageOverlay::Text() {
    if (!ht) engine::Log::Warning("FloatingDamageOverlay " + Owner().Name() + ": no floating text");
    return ht.Get();
}

void FloatingDamageOverlay::SpawnDamage(float number) {
    // Handed over as a number, not as text, so that blows can be summed.
    if (auto* text = Text()) text->Add(number, DAMAGE_COLOUR, 0.0f);
}

void FloatingDamageOverlay::SpawnHeal(int number) {
    // Written out as text, so a heal never joins another entry.
    if (auto* text = Text()) text->Add("+" + std::to_string(number), HEAL_COLOUR, 0.0f);
}

void FloatingDamageOverlay::SpawnMessage(std::string message, engine::Color colour) {
    if (auto* text = Text()) text->Add(std::move(message), colour, 0.0f);
}

}  // namespace Kestrune
