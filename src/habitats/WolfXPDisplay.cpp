/*
 * Shows one wolf's experience and level and keeps them current from the bank's events. Initialise
 * takes the hub's selected wolf and subscribes; both update methods then drop news of wolves other
 * than the current one.
 */
#include "habitats/WolfXPDisplay.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "habitats/IHabitatHub.h"
#include "ui/widgets/BarDisplay.h"
#include "wolves/levels/XPandLevelBank.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

namespace {
void Show(engine::ui::Label* label, bool show) {
    if (label) label->Owner().SetActive(show);
}
}  // namespace

IHabitatHub* WolfXPDisplay::Hub() {
    return FindHabitatHub(oversightModel, Owner().OwnerEngine());
}

void WolfXPDisplay::Initialise() {
    // Set before the hub is looked up, so a failed lookup isn't tried again.
    initialised = true;
    xpBar = Owner().GetComponent<BarDisplay>();
    IHabitatHub* hub = Hub();
    if (!hub) return;
    currentCharacter = hub->SelectedWolf();
    if (XPandLevelBank* bank = hub->WolfXpBank()) {
        connections.push_back(bank->WolfXPValueChanged.Subscribe(
            [this](const XPandLevelBank::Wolf& wolf, bool) { UpdateWolfXPDisplay(*wolf); }));
        connections.push_back(bank->WolfLevelChanged.Subscribe(
            [this](const XPandLevelBank::Wolf& wolf, int level) { UpdateWolfLevelDisplay(*wolf, level); }));
    }
}

void WolfXPDisplay::OnBegin() {
    if (!initialised) Initialise();
    if (currentCharacter) {
        UpdateWolfXPDisplay(*currentCharacter);
        UpdateWolfLevelDisplay(*currentCharacter, currentCharacter->Level());
    }
}

void WolfXPDisplay::SetCurrentWolf(std::shared_ptr<CharacterEntity> character) {
    // Must come before the assignment: a later Initialise would replace the given wolf with the
    // hub's selection.
    if (!initialised) Initialise();
    currentCharacter = std::move(character);
    // With no wolf the labels keep their last text, and the updates ignore all news.
    if (!currentCharacter) return;
    UpdateWolfLevelDisplay(*currentCharacter, currentCharacter->Level());
    UpdateWolfXPDisplay(*currentCharacter);
}

void WolfXPDisplay::UpdateWolfXPDisplay(const CharacterEntity& character) {
    // Compared by address, so an equal copy of the wolf doesn't count.
    if (currentCharacter.get() != &character || !xpBar) return;
    const int lower =
        XPandLevelBank::CalculateLowerXPBound(character.xp(), DifficultyCurves::WolfXPandLevelCurve);
    const int upper =
        XPandLevelBank::CalculateUpperXPBound(character.xp(), DifficultyCurves::WolfXPandLevelCurve);
    // The bar runs within the current level: with bounds of 100 and 250, 160 XP shows as 60 of
    // 150.
    xpBar->UpdateDisplay(static_cast<float>(character.xp() - lower), static_cast<float>(upper - lower));
}

// The level comes from the caller and not from the wolf. The cap depends on the evolution, which
// must be a valid index into the table.
void WolfXPDisplay::UpdateWolfLevelDisplay(const CharacterEntity& character, int newLevel) {
    if (currentCharacter.get() != &character) return;
    const int cap =
        DifficultyCurves::WolfLevelLimitPerEvolution[static_cast<std::size_t>(character.evolution())];
    if (wolfLevelLabel) wolfLevelLabel->SetText(std::to_string(newLevel));
    if (maxLevelLabel) maxLevelLabel->SetText(std::to_string(cap));
    const bool atCap = newLevel == cap;
    Show(evoLimitReachedLabel.Get(), atCap);
    // At the cap the fraction gives way to the note.
    if (xpBar) Show(xpBar->fractionLabel.Get(), !atCap);
}

// False without a wolf.
bool WolfXPDisplay::WolfIsMaxLevel() const {
    if (!currentCharacter) return false;
    return currentCharacter->Level() == DifficultyCurves::WolfLevelLimitPerEvolution[static_cast<std::size_t>(
                                            currentCharacter->evolution())];
}

}  // namespace Kestrune
