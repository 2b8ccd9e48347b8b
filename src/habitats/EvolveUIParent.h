#pragma once

#include <memory>
#include <string>
#include <vector>

#include "abilities/Personality.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "habitats/IBreeder.h"
#include "habitats/PanelSelectedEventArgs.h"
#include "habitats/WolfInformation.h"
#include "ui/framework/UIParent.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

class CharacterEntity;
class CharacterManager;
class CharacterSelectUI;
class ChildrenDisplayPanel;
class DynamicLocalizedUILabel;
class EvolveController;
class LevelStars;

// The evolution screen's panel group: two pickers of wolves at their cap; picking one disables every
// wolf on the other side that cannot pair with it; a matching pair shows the evolve button.
class EvolveUIParent : public UIParent, public IBreeder {
public:
    engine::Event<EvolveUIParent> OnEvolveButtonShown;
    engine::Event<EvolveUIParent> OnEvolveButtonHide;

    engine::Ref<CharacterSelectUI> leftParentSelect;
    engine::Ref<CharacterSelectUI> rightParentSelect;
    engine::Ref<ChildrenDisplayPanel> childrenDisplay;
    engine::Ref<engine::GameObject> newCharacterParent;
    engine::Ref<engine::ui::Label> newCharName;
    engine::Ref<engine::ui::Label> personalityLabel;
    engine::Ref<LevelStars> newEvolutionStars;
    engine::Ref<engine::GameObject> returnButton;
    engine::Ref<DynamicLocalizedUILabel> infoLabel;  // in a container of its own
    engine::Ref<EvolveController> evolveController;
    CharacterManager* store = nullptr;

    void Breed() override;
    void ReturnToMainView();
    void ShowEvolveOrbInfo();
    // The habitat screen's way in: picks the wolf on the left, then its first match on the right.
    void SelectLeftParent(const std::shared_ptr<CharacterEntity>& character);
    void ShowNewCharUI();
    void SetNewCharacterDetails(const std::string& name, Personality persona, int stars);
    void ResetState();
    bool HasEvolvableCharacters() const;
    static bool CharacterCanEvolve(const CharacterEntity& character);
    static bool EvolvablePair(const CharacterEntity& charToMatch, const CharacterEntity& charToTest);
    bool DisableNonMatchingParents(CharacterSelectUI& parentSelecter, const CharacterEntity& charToEvolve,
                                   bool disable);
    void UpdateCanBreed();
    void LeftParentSelected(const PanelSelectedEventArgs& args);
    void RightParentSelected(const PanelSelectedEventArgs& args);

    void ShowChildren() override;
    void HideChildren() override;
    void OnBegin() override;

    bool CanBreed() const { return canBreed; }
    const WolfInformation& LeftWolf() const { return leftWolfInformation; }
    const WolfInformation& RightWolf() const { return rightWolfInformation; }

private:
    CharacterManager& Store() const;
    void ParentSelected(const PanelSelectedEventArgs& args, bool leftSide);
    void SelectCharacter(const std::shared_ptr<CharacterEntity>& character, bool leftSide);
    void DeselectCharacter(const std::shared_ptr<CharacterEntity>& character, bool leftSide);
    engine::GameObject* InfoContainer() const;

    WolfInformation leftWolfInformation;
    WolfInformation rightWolfInformation;
    bool canBreed = false;
    bool matchExistsForLastSelectedChar = false;
    std::vector<engine::Connection> pickerConnections;
};

}  // namespace Kestrune
