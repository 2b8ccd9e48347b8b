/*
 * Carries a wolf's experience and level from the player-model hub to a bar and a label. OnBegin
 * finds the hub, takes its selected wolf and subscribes to both change events. After that, events,
 * SetCurrentHorse and switching updates back on lead to RefreshBar, ShowLevel or both. Without a
 * hub nothing is subscribed.
 */
#include "ui/widgets/BarController.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Label.h"
#include "ui/ports/IWolfExperienceSource.h"
#include "ui/widgets/BarDisplay.h"

namespace Kestrune {

// The reference can only hold a component, so the interface is recovered by a cross-cast on each
// call; null once the hub is gone.
IWolfExperienceSource* BarController::Source() const {
    return oversightModel ? dynamic_cast<IWolfExperienceSource*>(oversightModel.Get()) : nullptr;
}

void BarController::OnBegin() {
    // The hub lives on its own object of the scene ("PlayerModels/Oversight"), not beside the bar.
    if (auto* hub = Owner().OwnerEngine().FindObjectOfType<IWolfExperienceSource>(true))
        oversightModel = dynamic_cast<engine::Component*>(hub);
    IWolfExperienceSource* source = Source();
    if (!source) {
        engine::Log::Error("BarController on '" + Owner().Path() + "' finds no player-model hub");
        return;
    }
    currentCharacter = source->GetSelectedCharacter();
    xpChanged_ =
        source->WolfXPValueChanged().Subscribe([this](CharacterEntity& c) { UpdateHorseXPDisplay(c); });
    levelChanged_ = source->WolfLevelChanged().Subscribe(
        [this](CharacterEntity& c, int level) { UpdateHorseLevelDisplay(c, level); });
    RefreshBar();
    ShowLevel(source->GetCurrentHorseLevel());
}

void BarController::SetCanUpdateDisplay(bool value) {
    canUpdateDisplay_ = value;
    // Experience events that came while updates were off were dropped, so the bar is read again
    // here.
    if (value) RefreshBar();
}

void BarController::UpdateHorseXPDisplay(CharacterEntity&) {
    // Whichever wolf changed, the bar shows the wolf on display.
    RefreshBar();
}

void BarController::RefreshBar() {
    IWolfExperienceSource* source = Source();
    BarDisplay* bar = xpBar.Get();
    // The locked pointer keeps the wolf alive through the hub calls below; an expired one ends the
    // refresh.
    const std::shared_ptr<CharacterEntity> wolf = currentCharacter.lock();
    if (!canUpdateDisplay_ || !bar || !source || !wolf) return;
    const float lower = source->GetLevelLowerXpBound(*wolf);
    const float upper = source->GetLevelUpperXpBound(*wolf);
    // The bar shows progress within the level, not total experience: 250 with bounds 200 and 300
    // becomes 50 of 100.
    bar->UpdateDisplay(source->GetWolfXP(*wolf) - lower, upper - lower);
}

void BarController::UpdateHorseLevelDisplay(CharacterEntity& character, int newLevel) {
    // Compares identity, so another wolf's level never reaches the label; an expired wolf locks to
    // null and matches nothing.
    if (!canUpdateDisplay_ || &character != currentCharacter.lock().get()) return;
    ShowLevel(newLevel);
}

void BarController::ShowLevel(int level) {
    if (engine::ui::Label* label = horseLevel.Get()) label->SetText(std::to_string(level));
}

void BarController::SetCurrentHorse(const std::shared_ptr<CharacterEntity>& character) {
    currentCharacter = character;
    IWolfExperienceSource* source = Source();
    if (source && character) ShowLevel(source->CalcWolfLevel(*character));
    RefreshBar();
}

}  // namespace Kestrune
