/*
 * Runs the breeding screen in one of two states: a pending child to add or sell, or two pickers
 * from which a left and a right adult are chosen. A pick travels through ParentSelected, which
 * changes one side's wolf, its body at the controller and what the other picker may select;
 * UpdateCanBreed then redraws the predicted child and its price. Breed hands the pair to the
 * controller and moves the panels out if that succeeds. The chosen pair, canBreed and the sell
 * dialog are the state these steps share, and ShowChildren resets the pair when no child is
 * pending.
 */
#include "habitats/BreedUIParent.h"

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/i18n/NamedParameter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "habitats/BreedController.h"
#include "habitats/BreedModel.h"
#include "habitats/CharacterSelectUI.h"
#include "habitats/ChildrenDisplayPanel.h"
#include "habitats/HabitatController.h"
#include "habitats/IShopNavigator.h"
#include "habitats/PanelMoves.h"
#include "ui/framework/DialogPanel.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/LevelStars.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

namespace {

void ChangeView(ViewNames view) {
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find()) manager->ChangeView(view);
}

void PlayForward() {
    if (SoundManager* sounds = engine::Service<SoundManager>::Find()) sounds->PlayForwardButton();
}

}  // namespace

// The fallback is resolved on each call, so a store assigned later takes effect from the next use.
CharacterManager& BreedUIParent::Store() const {
    return store ? *store : CharacterManager::Instance();
}

void BreedUIParent::OnBegin() {
    UIParent::OnBegin();
    // A controller already assigned is kept; the lookup only fills an empty reference.
    if (!breedController) breedController = engine::Service<BreedController>::Find();
    for (CharacterSelectUI* picker : {leftParentSelect.Get(), rightParentSelect.Get()})
        if (picker) picker->Setup();
}

// ---- Showing and hiding ---------------------------------------------------------------------------

void BreedUIParent::ShowChildren() {
    UIParent::ShowChildren();
    // Old connections are dropped before new ones are made, so a second show without a hide
    // between still leaves one handler per picker and a pick is handled once.
    pickerConnections.clear();
    if (leftParentSelect)
        pickerConnections.push_back(leftParentSelect->PanelSelected.Subscribe(
            [this](CharacterSelectUI&, const PanelSelectedEventArgs& args) { LeftParentSelected(args); }));
    if (rightParentSelect)
        pickerConnections.push_back(rightParentSelect->PanelSelected.Subscribe(
            [this](CharacterSelectUI&, const PanelSelectedEventArgs& args) { RightParentSelected(args); }));

    BreedModel* model = breedController ? breedController->Model() : nullptr;
    if (model && model->HasBredCharacter()) {
        ShowNewCharUI();
        return;  // the pending child alone shows until it is added or sold
    }
    // The pickers are refilled and the old pair cleared before the containers slide in, so they
    // arrive with nothing chosen.
    ResetState();
    PanelMoves::MoveIn(PanelMoves::Container(leftParentSelect.Get()));
    PanelMoves::MoveIn(PanelMoves::Container(rightParentSelect.Get()));
    PanelMoves::MoveIn(returnButton.Get());
    // With fewer than two adults the pickers stay in view, and the extra button leads to a second
    // adult: by growing a wolf already owned or on its way, else by buying one.
    if (!HasTwoAdults()) {
        if (anotherAdultButton) {
            // Both handlers are removed because the case may have changed since the last show. A
            // player who had one wolf and then bought a cub moves from the shop handler to the cub
            // handler, and one press must not run both.
            anotherAdultButton->onClick.Remove({this, "GoToFirstChildWolf"});
            anotherAdultButton->onClick.Remove({this, "OpenCommonWolfShop"});
            if (HasTwoWolves()) {
                if (anotherAdultLabel) anotherAdultLabel->SetTextFromTerm("Breed_GrowAnotherWolf");
                anotherAdultButton->onClick.Add({this, "GoToFirstChildWolf"},
                                                [this] { GoToFirstChildWolf(); });
            } else {
                if (anotherAdultLabel) anotherAdultLabel->SetTextFromTerm("Breed_BuyAnotherWolf");
                anotherAdultButton->onClick.Add({this, "OpenCommonWolfShop"},
                                                [this] { OpenCommonWolfShop(); });
            }
        }
        PanelMoves::MoveIn(PanelMoves::Container(anotherAdultButton.Get()));
        PanelMoves::MoveIn(PanelMoves::Container(infoLabel.Get()));
        if (infoLabel) infoLabel->SetTextFromTerm("Breed_NeedAnotherAdult");
    }
}

// Undoes both states of ShowChildren without asking which panels are in view. The chosen pair is
// left as it is; ResetState clears it on the next show that has no pending child.
void BreedUIParent::HideChildren() {
    UIParent::HideChildren();
    pickerConnections.clear();
    PanelMoves::MoveOut(PanelMoves::Container(leftParentSelect.Get()));
    PanelMoves::MoveOut(PanelMoves::Container(rightParentSelect.Get()));
    if (childrenDisplay) PanelMoves::MoveOut(&childrenDisplay->Owner());
    PanelMoves::MoveOut(returnButton.Get());
    PanelMoves::MoveOut(PanelMoves::Container(infoLabel.Get()));
    PanelMoves::MoveOut(PanelMoves::Container(anotherAdultButton.Get()));
    if (anotherAdultButton) {
        anotherAdultButton->onClick.Remove({this, "GoToFirstChildWolf"});
        anotherAdultButton->onClick.Remove({this, "OpenCommonWolfShop"});
    }
    BreedModel* model = breedController ? breedController->Model() : nullptr;
    if (model && model->HasBredCharacter()) HideNewCharUI();
    for (CharacterSelectUI* picker : {leftParentSelect.Get(), rightParentSelect.Get()})
        if (picker) picker->Hide();
    if (sellNewCharDialog) CloseSellDialog();
}

void BreedUIParent::ResetState() {
    // With canBreed back at false, the next complete pair counts as a change in UpdateCanBreed and
    // brings childrenDisplay in again.
    canBreed = false;
    leftParentChar = nullptr;
    rightParentChar = nullptr;
    if (breedController) {
        breedController->ClearLeftChar();
        breedController->ClearRightChar();
        breedController->ClearBreedParticles();
    }
    if (childrenDisplay) PanelMoves::MoveOut(&childrenDisplay->Owner());
    // Both pickers are given their panels anew, so the wolves cleared above need no separate
    // deselect or allow call as in DeselectParent.
    for (CharacterSelectUI* picker : {leftParentSelect.Get(), rightParentSelect.Get()})
        if (picker) picker->SpawnCharacterPanels(CharacterCanBreed, false);
}

// ---- Eligibility ----------------------------------------------------------------------------------

bool BreedUIParent::CharacterCanBreed(const CharacterEntity& character) {
    // The same test fills the pickers and counts adults in HasTwoAdults, so the hint for another
    // adult and the wolves on offer follow one rule.
    return character.IsAdult();
}

bool BreedUIParent::HasTwoAdults() const {
    int adults = 0;
    for (const auto& wolf : Store().GetAllCharacters())
        if (CharacterCanBreed(*wolf) && ++adults == 2) return true;
    return false;
}

bool BreedUIParent::HasTwoWolves() const {
    if (Store().GetNumberOfCharacters() >= 2) return true;
    HabitatController* habitats = engine::Service<HabitatController>::Find();
    // A wolf still being added counts too, with -1 meaning none. One wolf owned and one on its way
    // gives true, so the player is told to grow a wolf, not to buy one.
    return habitats && habitats->WolfBeingAdded() != -1;
}

// Reads the roster again at the press, as it may differ from what ShowChildren saw. With several
// wolves it goes to the first cub, or does nothing if there is none; otherwise it goes to the
// arriving wolf's habitat, and with no arrival to the shop.
void BreedUIParent::GoToFirstChildWolf() {
    HabitatController* habitats = engine::Service<HabitatController>::Find();
    if (!habitats) return;
    if (Store().GetNumberOfCharacters() > 1) {
        if (auto cub = Store().GetFirstCub()) habitats->GoToWolf(*cub);
        return;
    }
    const int arriving = habitats->WolfBeingAdded();
    if (arriving != -1) {
        habitats->GoToHabitat(arriving);
    } else {
        OpenCommonWolfShop();
    }
}

void BreedUIParent::OpenCommonWolfShop() {
    // The wolves tab (with its Common page), whatever tab the shop was last left at.
    if (IShopNavigator* shop = engine::Service<IShopNavigator>::Find()) {
        shop->OpenShopAtTab(IShopNavigator::WOLF_TAB);
        return;
    }
    // Without a registered navigator the shop view still opens, but no tab is requested.
    ChangeView(ViewNames::Shop);
}

// ---- Picking --------------------------------------------------------------------------------------

void BreedUIParent::LeftParentSelected(const PanelSelectedEventArgs& args) {
    ParentSelected(Side::Left, args);
}

void BreedUIParent::RightParentSelected(const PanelSelectedEventArgs& args) {
    ParentSelected(Side::Right, args);
}

// Applies one picker event to one side. If the left holds A and B is picked, A is released on both
// pickers, B is stored and blocked on the right, and only then is the pair judged. Picking the
// wolf already held changes nothing, and a deselect for a wolf this side no longer holds leaves
// the current one in place.
void BreedUIParent::ParentSelected(Side side, const PanelSelectedEventArgs& args) {
    if (!args.character) return;
    std::shared_ptr<CharacterEntity>& current = side == Side::Left ? leftParentChar : rightParentChar;
    if (args.selected) {
        if (current == args.character) return;
        DeselectParent(side);
        SelectParent(side, args.character);
    } else if (current == args.character) {
        DeselectParent(side);
    }
    UpdateCanBreed();
}

void BreedUIParent::SelectParent(Side side, const std::shared_ptr<CharacterEntity>& wolf) {
    CharacterSelectUI* other = (side == Side::Left ? rightParentSelect : leftParentSelect).Get();
    (side == Side::Left ? leftParentChar : rightParentChar) = wolf;
    if (breedController) {
        if (side == Side::Left) {
            breedController->SpawnLeftParent(*wolf);
        } else {
            breedController->SpawnRightParent(*wolf);
        }
    }
    // Blocking the wolf in the other picker keeps it from being chosen as both parents;
    // DeselectParent lifts the block.
    if (other) other->DisallowSelectingCharacter(*wolf);
}

// Releases one side's wolf in its own picker, in the other picker and at the controller. An empty
// side returns at once, so ParentSelected can call this before every new choice.
void BreedUIParent::DeselectParent(Side side) {
    std::shared_ptr<CharacterEntity>& current = side == Side::Left ? leftParentChar : rightParentChar;
    if (!current) return;
    CharacterSelectUI* own = (side == Side::Left ? leftParentSelect : rightParentSelect).Get();
    CharacterSelectUI* other = (side == Side::Left ? rightParentSelect : leftParentSelect).Get();
    if (own) own->SelectCharacter(*current, false);
    if (other) other->AllowSelectingCharacter(*current);
    if (breedController) {
        if (side == Side::Left) {
            breedController->ClearLeftChar();
        } else {
            breedController->ClearRightChar();
        }
    }
    // Cleared last, because the picker calls above still dereference it.
    current = nullptr;
}

// The panel slides only when the answer changes, while the prediction is refreshed on each call
// with a valid pair. Swapping one parent for another therefore updates the child in place, since
// ParentSelected calls this only after the new wolf is stored.
void BreedUIParent::UpdateCanBreed() {
    // The comparison is by entity, not by kind: two different wolves of kind 1 are a valid pair,
    // and the table gives them a child of kind 1.
    const bool can = leftParentChar && rightParentChar && leftParentChar != rightParentChar;
    if (can != canBreed) {
        canBreed = can;
        if (childrenDisplay) {
            if (can) {
                PanelMoves::MoveIn(&childrenDisplay->Owner());
            } else {
                PanelMoves::MoveOut(&childrenDisplay->Owner());
            }
        }
    }
    if (!canBreed || !breedController || !breedController->Model()) {
        if (breedController) breedController->ClearBreedParticles();
        return;
    }
    BreedModel* model = breedController->Model();
    // This only predicts and stores no pending child. Parents of kinds 0 and 1 show kind 4, and
    // parents at evolutions 2 and 1 show evolution 1.
    const CharacterData& child = model->GetChildCharFromParents(*leftParentChar, *rightParentChar);
    if (childrenDisplay) {
        childrenDisplay->SetChildData(child, model->GetEvolutionOfChild(*leftParentChar, *rightParentChar),
                                      child.Name());
        // The cost passed here is what Breed later compares with the current price, and this
        // object goes along as the IBreeder whose Breed the button serves.
        childrenDisplay->SetButtonData("Breed", "orb_breeding_jpg", breedController->BreedCost(), this);
    }
    breedController->SpawnBreedParticles();
}

// ---- Actions --------------------------------------------------------------------------------------

void BreedUIParent::Breed() {
    if (!canBreed || !breedController || !leftParentChar || !rightParentChar) return;
    // The price on the button is the price charged: a level change since it was shown refreshes it
    // and waits for another press.
    if (childrenDisplay && childrenDisplay->ShownCost() != breedController->BreedCost()) {
        UpdateCanBreed();
        return;
    }
    // A refusal by the controller leaves the panels and both chosen wolves untouched, so the
    // player can press again or pick others.
    if (!breedController->BreedCharacters(*leftParentChar, *rightParentChar)) return;
    // Only the picking panels and the return button leave here; the child's details come in
    // separately, through ShowNewCharUI.
    if (childrenDisplay) PanelMoves::MoveOut(&childrenDisplay->Owner());
    PanelMoves::MoveOut(returnButton.Get());
    PanelMoves::MoveOut(PanelMoves::Container(leftParentSelect.Get()));
    PanelMoves::MoveOut(PanelMoves::Container(rightParentSelect.Get()));
    for (CharacterSelectUI* picker : {leftParentSelect.Get(), rightParentSelect.Get()})
        if (picker) picker->Hide();
}

void BreedUIParent::ReturnToMainView() {
    ChangeView(ViewNames::Main);
}

void BreedUIParent::ShowBreedOrbInfo() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->ShowInfo("BreedOrbInfo");
}

void BreedUIParent::AddToHabitat() {
    if (breedController) breedController->AddNewCharToHabitat();
}

void BreedUIParent::Sell() {
    UIFramework* framework = engine::Service<UIFramework>::Find();
    // A dialog already held means the question is still open, so a second press does not stack
    // another one.
    if (!framework || sellNewCharDialog) return;
    // The panels are hidden before the dialog is stored, because HideChildren closes whatever
    // sellNewCharDialog holds.
    Hide();
    PlayForward();
    DialogPanel* dialog = framework->SpawnDialog(framework->dialog1, "DialogueHeader_SellHorse",
                                                 "DialogueBody_SellWolf", "WolfIcon", "Yes", "No",
                                                 engine::i18n::NamedParameter{"HORSENAME", "New Wolf"});
    // With no dialog there is nothing to answer, so the panels hidden above are brought back at
    // once.
    if (!dialog) {
        Show();
        return;
    }
    sellNewCharDialog = dialog;
    // The callbacks hold this reference and test it, so an answer that comes after the panel group
    // is destroyed does nothing.
    engine::Ref<BreedUIParent> self = this;
    dialog->AddCallbackToButton1([self] {
        if (self) self->SellNewCharConfirmed();
    });
    // Shared by the No button and the close button. The child is still pending, so ShowChildren
    // returns to its details.
    auto cancel = [self] {
        if (!self) return;
        self->Show();
        self->CloseSellDialog();
    };
    dialog->AddCallbackToButton2(cancel);
    dialog->AddCallbackToCloseButton(cancel);
    dialog->Show();
}

void BreedUIParent::SellNewCharConfirmed() {
    // The sale comes before Show because ShowChildren chooses its state by HasBredCharacter: once
    // the child is gone, the pickers appear.
    if (breedController) breedController->SellNewChar();
    Show();
    CloseSellDialog();
}

void BreedUIParent::CloseSellDialog() {
    engine::Ref<DialogPanel> dialog = sellNewCharDialog;
    // The field is emptied before the dialog is hidden, so a further call finds nothing to close
    // and returns before the sound and the destroy. The local reference carries the dialog through
    // the rest.
    sellNewCharDialog = nullptr;
    if (!dialog) return;
    dialog->Hide();
    if (SoundManager* sounds = engine::Service<SoundManager>::Find()) sounds->PlayBackButton();
    // The delay keeps the object alive for two seconds after Hide, leaving time for it to move
    // out.
    engine::Destroy(&dialog->Owner(), 2.0);
}

void BreedUIParent::SetNewCharacterDetails(const std::string& name, Personality persona, int cost, int value,
                                           int stars) {
    if (newCharName) newCharName->SetText(name);
    if (personalityLabel) {
        const std::string term(PersonalityName(persona));
        // A personality without a translation is shown by its term, so the parameter is never left
        // unfilled.
        const std::string translated = DynamicLocalizedUILabel::GetTermTranslation(term).value_or(term);
        personalityLabel->SetTextFromTerm(engine::i18n::NamedParameter{"PERSONALITY", translated},
                                          "Personality:");
    }
    if (addCost) addCost->SetText(std::to_string(cost));
    if (sellValue) sellValue->SetText(std::to_string(value));
    if (newEvolutionStars) newEvolutionStars->SetNumberOfStars(stars);
}

void BreedUIParent::ShowNewCharUI() {
    // ShowChildren returns before its own move of the return button when a child is pending, so it
    // is brought in here.
    PanelMoves::MoveIn(returnButton.Get());
    PanelMoves::MoveIn(newCharacterParent.Get());
}

void BreedUIParent::HideNewCharUI() {
    PanelMoves::MoveOut(returnButton.Get());
    PanelMoves::MoveOut(newCharacterParent.Get());
}

}  // namespace Kestrune
