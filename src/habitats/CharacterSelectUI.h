#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "habitats/PanelSelectedEventArgs.h"

namespace engine::ui {
class Grid;
class ScrollView;
}  // namespace engine::ui

namespace Kestrune {

class CharacterEntity;
class CharacterManager;
class CharacterSelectPanel;

// A scrolling list of the player's owned wolves, highest level first (equal levels keep the store's
// order). The owning screen chooses which wolves show, which are selected and which ignore taps; every
// tap that changes a selection is reported through PanelSelected with the picker as sender. Panels are
// matched to wolves by identity: the store hands every screen the same wolf objects.
class CharacterSelectUI : public engine::Component {
public:
    using Match = std::function<bool(const CharacterEntity& charToMatch, const CharacterEntity& panelWolf)>;

    engine::Ref<engine::ui::ScrollView> charScrollView;
    engine::Ref<engine::ui::Grid> charGrid;
    std::string characterSelectTemplate;  // prefab of one panel
    // The owned-wolf store; the game's own unless a test gives another.
    CharacterManager* store = nullptr;

    engine::Event<CharacterSelectUI, CharacterSelectUI&, const PanelSelectedEventArgs&> PanelSelected;

    void Setup();
    bool IsSetup() const { return setup; }
    // Rebuilds the list: wolves passing `showCharacter` get a panel; the others get a disabled one
    // with `useDisabledPanels`, none otherwise.
    void SpawnCharacterPanels(const std::function<bool(const CharacterEntity&)>& showCharacter,
                              bool useDisabledPanels);
    void SpawnCharacterPanels();
    void Show();
    void Hide();

    void SelectCharacter(const CharacterEntity& character, bool select);
    void DisallowSelectingCharacter(const CharacterEntity& character);
    void AllowSelectingCharacter(const CharacterEntity& character);
    void SelectFirstCharacterThatMatches(const Match& matchFunction, const CharacterEntity& charToMatch);
    // Panels whose wolf does not match get `ignore`; true when any panel matched.
    bool SetIgnoreSelection(const Match& matchFunction, const CharacterEntity& charToMatch, bool ignore);
    void DisallowNewSelections();
    void AllowNewSelections();
    void LockSelectCharacterPanel(const CharacterEntity& character);
    // None past the end of the list.
    CharacterSelectPanel* GetSelectPanelTransform(int index) const;
    const std::vector<engine::Ref<CharacterSelectPanel>>& Panels() const { return characterSelectPanels; }

    void OnBegin() override;

private:
    CharacterManager& Store() const;
    CharacterSelectPanel* FirstPanelOf(const CharacterEntity& character) const;
    CharacterSelectPanel* AddPanel(const std::shared_ptr<CharacterEntity>& wolf);
    void ClearPanels();

    std::vector<engine::Ref<CharacterSelectPanel>> characterSelectPanels;
    std::vector<engine::Connection> relays;
    bool setup = false;
};

}  // namespace Kestrune
