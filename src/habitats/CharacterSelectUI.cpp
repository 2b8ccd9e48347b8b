/*
 * Builds a picker's panels from the store's wolves, highest level first, and controls which of
 * them can be chosen. SpawnCharacterPanels clears the earlier panels, adds new ones, lays out the
 * grid and moves the picker in. The events of selectable panels are raised again as this object's
 * PanelSelected, so a listener needs a single subscription that outlasts the panels. The remaining
 * methods search characterSelectPanels, either for one wolf object or with a caller's match
 * function.
 */
#include "habitats/CharacterSelectUI.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "habitats/CharacterSelectPanel.h"
#include "ui/framework/UIFramework.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

CharacterManager& CharacterSelectUI::Store() const {
    // A store set on this object takes precedence over the shared instance.
    return store ? *store : CharacterManager::Instance();
}

void CharacterSelectUI::OnBegin() {
    // Setup empties the grid, so it is not repeated here once it has run; that would remove panels
    // already spawned.
    if (!setup) Setup();
}

void CharacterSelectUI::Setup() {
    ClearPanels();
    if (charGrid) {
        // Copied into a local list first, so destroying children cannot disturb the loop. This
        // also removes grid children that were never tracked as panels.
        std::vector<engine::Transform*> children = charGrid->Owner().transform.Children();
        for (engine::Transform* child : children) engine::Destroy(&child->Owner());
    }
    setup = true;
}

void CharacterSelectUI::ClearPanels() {
    // The relays go first, so a panel being taken down can no longer raise this object's event.
    relays.clear();
    for (auto& panel : characterSelectPanels) {
        if (!panel) continue;
        // Detached and switched off before Destroy, so the old panel is out of the grid when the
        // new ones are laid out, even if the destruction completes later.
        panel->Owner().transform.SetParent(nullptr);
        panel->Owner().SetActive(false);
        engine::Destroy(&panel->Owner());
    }
    characterSelectPanels.clear();
}

CharacterSelectPanel* CharacterSelectUI::AddPanel(const std::shared_ptr<CharacterEntity>& wolf) {
    if (!charGrid) return nullptr;
    engine::GameObject* object = engine::Prefabs::Instantiate(characterSelectTemplate, &charGrid->Owner());
    CharacterSelectPanel* panel = object ? object->GetComponent<CharacterSelectPanel>() : nullptr;
    if (!panel) {
        engine::Log::Error("CharacterSelectUI: template \"" + characterSelectTemplate + "\" makes no panel");
        // An object without the panel component would otherwise stay in the grid as an untracked
        // item.
        if (object) engine::Destroy(object);
        return nullptr;
    }
    // The wolf must not be null here, as its name is read without a check.
    panel->SetPanelData(wolf, wolf->name());
    characterSelectPanels.emplace_back(panel);
    // Numbered from 1 in list order, so a path names one panel.
    object->SetName("Panel" + std::to_string(characterSelectPanels.size()));
    return panel;
}

void CharacterSelectUI::SpawnCharacterPanels(const std::function<bool(const CharacterEntity&)>& showCharacter,
                                             bool useDisabledPanels) {
    if (setup) ClearPanels();
    CharacterManager::WolfList wolves = Store().GetAllCharacters();
    // Levels 5, 9, 5 become 9, 5, 5, with the two equal wolves still in the store's order. The
    // comparison must stay strict, since the sort requires that equal levels compare as false both
    // ways.
    std::stable_sort(wolves.begin(), wolves.end(),
                     [](const auto& a, const auto& b) { return a->Level() > b->Level(); });
    for (const auto& wolf : wolves) {
        if (showCharacter(*wolf)) {
            CharacterSelectPanel* panel = AddPanel(wolf);
            if (!panel) continue;
            relays.push_back(panel->PanelSelected.Subscribe(
                [this](CharacterSelectPanel&, const PanelSelectedEventArgs& args) {
                    PanelSelected.Raise(*this, args);
                }));
        } else if (useDisabledPanels) {
            // A wolf the filter rejects is still shown, but its panel ignores taps and so never
            // reports, which is why it gets no relay.
            if (CharacterSelectPanel* panel = AddPanel(wolf)) panel->SetIgnoreSelection(true);
        }
    }
    // The layout comes after the last panel and before the scroll reset, so the view is reset
    // against the new content.
    if (charGrid) charGrid->Reposition();
    if (charScrollView) charScrollView->ResetPosition();
    Show();
}

void CharacterSelectUI::SpawnCharacterPanels() {
    SpawnCharacterPanels([](const CharacterEntity&) { return true; }, false);
}

void CharacterSelectUI::Show() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find())
        framework->MoveInChildren(&Owner(), UIFramework::standardMoveInDelay);
}

void CharacterSelectUI::Hide() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveOutChildren(&Owner());
}

CharacterSelectPanel* CharacterSelectUI::FirstPanelOf(const CharacterEntity& character) const {
    // Compares addresses, so the caller must pass the very object the panel holds; an equal copy
    // finds nothing.
    for (const auto& panel : characterSelectPanels)
        if (panel && panel->character.get() == &character) return panel.Get();
    return nullptr;
}

void CharacterSelectUI::SelectCharacter(const CharacterEntity& character, bool select) {
    // Changes the panel silently: SetSelectedState raises no event, so listeners do not hear of
    // it.
    if (CharacterSelectPanel* panel = FirstPanelOf(character)) panel->SetSelectedState(select);
}

void CharacterSelectUI::DisallowSelectingCharacter(const CharacterEntity& character) {
    if (CharacterSelectPanel* panel = FirstPanelOf(character)) panel->SetIgnoreSelection(true);
}

void CharacterSelectUI::AllowSelectingCharacter(const CharacterEntity& character) {
    if (CharacterSelectPanel* panel = FirstPanelOf(character)) panel->SetIgnoreSelection(false);
}

void CharacterSelectUI::SelectFirstCharacterThatMatches(const Match& matchFunction,
                                                        const CharacterEntity& charToMatch) {
    for (const auto& panel : characterSelectPanels) {
        // The match function receives the wanted wolf first and the panel's wolf second, which
        // matters when the test is not symmetric.
        if (!panel || !panel->character || !matchFunction(charToMatch, *panel->character)) continue;
        panel->SetSelectedState(true);
        // Raised by hand because SetSelectedState is silent. This does not pass through the
        // panel's own check, so listeners are told even if that panel ignores taps.
        PanelSelected.Raise(*this, PanelSelectedEventArgs{panel->character, true});
        return;
    }
}

bool CharacterSelectUI::SetIgnoreSelection(const Match& matchFunction, const CharacterEntity& charToMatch,
                                           bool ignore) {
    bool anyMatched = false;
    for (const auto& panel : characterSelectPanels) {
        if (!panel || !panel->character) continue;
        if (matchFunction(charToMatch, *panel->character)) {
            anyMatched = true;
        } else {
            // Only the panels that do not match are changed. With three panels, one matching and
            // ignore true, the other two stop answering and the result is true; an empty list
            // gives false.
            panel->SetIgnoreSelection(ignore);
        }
    }
    return anyMatched;
}

void CharacterSelectUI::DisallowNewSelections() {
    // Selected panels are passed over, so they still answer a tap that takes the selection back.
    for (const auto& panel : characterSelectPanels)
        if (panel && !panel->IsSelected) panel->SetIgnoreSelection(true);
}

void CharacterSelectUI::AllowNewSelections() {
    // Goes by the selection alone: an unselected panel answers taps again whatever made it ignore
    // them.
    for (const auto& panel : characterSelectPanels)
        if (panel && !panel->IsSelected) panel->SetIgnoreSelection(false);
}

void CharacterSelectUI::LockSelectCharacterPanel(const CharacterEntity& character) {
    // Does not stop at the first hit, so each panel showing this wolf is locked. Being selected, a
    // locked panel is then passed over by AllowNewSelections and stays locked.
    for (const auto& panel : characterSelectPanels)
        if (panel && panel->character.get() == &character) panel->TogglePanelSelectionLock(true);
}

CharacterSelectPanel* CharacterSelectUI::GetSelectPanelTransform(int index) const {
    // Counts from 0 while the object names count from 1, so index 0 is "Panel1". An index out of
    // range gives null.
    if (index < 0 || index >= static_cast<int>(characterSelectPanels.size())) return nullptr;
    return characterSelectPanels[static_cast<std::size_t>(index)].Get();
}

}  // namespace Kestrune
