#pragma once

#include <memory>
#include <string>

#include "abilities/Personality.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "habitats/IBreeder.h"
#include "habitats/PanelSelectedEventArgs.h"
#include "ui/framework/UIParent.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Kestrune {

class BreedController;
class CharacterEntity;
class CharacterManager;
class CharacterSelectUI;
class ChildrenDisplayPanel;
class DialogPanel;
class DynamicLocalizedUILabel;
class LevelStars;

// The breeding screen's panel group: two pickers of adults, the predicted child with its breed button,
// and the pending child's details with add and sell. While a child is pending only it shows.
class BreedUIParent : public UIParent, public IBreeder {
public:
    engine::Ref<CharacterSelectUI> leftParentSelect;
    engine::Ref<CharacterSelectUI> rightParentSelect;
    engine::Ref<ChildrenDisplayPanel> childrenDisplay;
    engine::Ref<engine::GameObject> newCharacterParent;
    engine::Ref<engine::ui::Label> newCharName;
    engine::Ref<engine::ui::Label> addCost;
    engine::Ref<engine::ui::Label> sellValue;
    engine::Ref<DynamicLocalizedUILabel> personalityLabel;
    engine::Ref<LevelStars> newEvolutionStars;
    engine::Ref<engine::GameObject> returnButton;
    engine::Ref<DynamicLocalizedUILabel> infoLabel;      // in a container of its own
    engine::Ref<engine::ui::Button> anotherAdultButton;  // with its label, in a container of their own
    engine::Ref<DynamicLocalizedUILabel> anotherAdultLabel;
    engine::Ref<BreedController> breedController;
    // The owned-wolf store; the game's own unless a test gives another.
    CharacterManager* store = nullptr;

    void Breed() override;
    void ReturnToMainView();
    void ShowBreedOrbInfo();
    void AddToHabitat();
    void Sell();
    void GoToFirstChildWolf();
    void OpenCommonWolfShop();
    void SetNewCharacterDetails(const std::string& name, Personality persona, int cost, int value, int stars);
    void ShowNewCharUI();
    void HideNewCharUI();
    void ResetState();
    bool HasTwoAdults() const;
    bool HasTwoWolves() const;
    static bool CharacterCanBreed(const CharacterEntity& character);
    void UpdateCanBreed();
    void LeftParentSelected(const PanelSelectedEventArgs& args);
    void RightParentSelected(const PanelSelectedEventArgs& args);

    void ShowChildren() override;
    void HideChildren() override;
    void OnBegin() override;

    bool CanBreed() const { return canBreed; }
    const std::shared_ptr<CharacterEntity>& LeftParent() const { return leftParentChar; }
    const std::shared_ptr<CharacterEntity>& RightParent() const { return rightParentChar; }

private:
    enum class Side { Left, Right };
    CharacterManager& Store() const;
    void ParentSelected(Side side, const PanelSelectedEventArgs& args);
    void SelectParent(Side side, const std::shared_ptr<CharacterEntity>& wolf);
    void DeselectParent(Side side);
    void SellNewCharConfirmed();
    void CloseSellDialog();

    std::shared_ptr<CharacterEntity> leftParentChar;
    std::shared_ptr<CharacterEntity> rightParentChar;
    bool canBreed = false;
    engine::Ref<DialogPanel> sellNewCharDialog;
    std::vector<engine::Connection> pickerConnections;
};

}  // namespace Kestrune
