/*
 * Drives the evolution screen: two pickers choose the parents, each choice narrows the other
 * picker, and a valid pair brings up the panel whose button calls Breed. Reports from the pickers
 * end in ParentSelected, which updates that side's WolfInformation, its stage body and the other
 * picker, then calls UpdateCanBreed. Breed hands both sides to the EvolveController, which later
 * calls back ShowNewCharUI and SetNewCharacterDetails to present the result.
 */
#include "habitats/EvolveUIParent.h"

#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/i18n/NamedParameter.h"
#include "engine/ui/Label.h"
#include "habitats/CharacterSelectUI.h"
#include "habitats/ChildrenDisplayPanel.h"
#include "habitats/EvolveController.h"
#include "habitats/PanelMoves.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "ui/widgets/LevelStars.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

CharacterManager& EvolveUIParent::Store() const {
    return store ? *store : CharacterManager::Instance();
}

void EvolveUIParent::OnBegin() {
    UIParent::OnBegin();
    if (!evolveController) evolveController = Owner().OwnerEngine().FindObjectOfType<EvolveController>(true);
    for (CharacterSelectUI* picker : {leftParentSelect.Get(), rightParentSelect.Get()})
        if (picker) picker->Setup();
}

engine::GameObject* EvolveUIParent::InfoContainer() const {
    return PanelMoves::Container(infoLabel.Get());
}

// ---- Tests ----------------------------------------------------------------------------------------

bool EvolveUIParent::CharacterCanEvolve(const CharacterEntity& character) {
    return character.IsMaxLevel() && character.evolution() < CharacterEntity::MAX_EVOLUTION_LEVEL;
}

// One qualifying wolf is enough, even without a partner; ParentSelected tells the player about a
// missing partner once the wolf is picked.
bool EvolveUIParent::HasEvolvableCharacters() const {
    for (const auto& wolf : Store().GetAllCharacters())
        if (CharacterCanEvolve(*wolf)) return true;
    return false;
}

// The level cap is not tested here, because the pickers list only wolves that pass
// CharacterCanEvolve. BreedCharacters checks the full rule again before it takes payment.
bool EvolveUIParent::EvolvablePair(const CharacterEntity& charToMatch, const CharacterEntity& charToTest) {
    return &charToMatch != &charToTest && charToMatch.CharID() == charToTest.CharID() &&
           charToMatch.evolution() == charToTest.evolution();
}

bool EvolveUIParent::DisableNonMatchingParents(CharacterSelectUI& parentSelecter,
                                               const CharacterEntity& charToEvolve, bool disable) {
    // The result tells whether a partner exists, for either value of disable. EvolvablePair
    // rejects the wolf itself, so a lone wolf does not count as its own match.
    return parentSelecter.SetIgnoreSelection(EvolvablePair, charToEvolve, disable);
}

// ---- Showing and hiding ---------------------------------------------------------------------------

void EvolveUIParent::ShowChildren() {
    UIParent::ShowChildren();
    // Old connections go first, so showing twice in a row leaves one handler per picker.
    pickerConnections.clear();
    if (leftParentSelect)
        pickerConnections.push_back(leftParentSelect->PanelSelected.Subscribe(
            [this](CharacterSelectUI&, const PanelSelectedEventArgs& args) { LeftParentSelected(args); }));
    if (rightParentSelect)
        pickerConnections.push_back(rightParentSelect->PanelSelected.Subscribe(
            [this](CharacterSelectUI&, const PanelSelectedEventArgs& args) { RightParentSelected(args); }));
    // Must run before the info message is moved in below, since it moves that same container out.
    ResetState();
    PanelMoves::MoveIn(PanelMoves::Container(leftParentSelect.Get()));
    PanelMoves::MoveIn(PanelMoves::Container(rightParentSelect.Get()));
    PanelMoves::MoveIn(returnButton.Get());
    if (!HasEvolvableCharacters()) {
        PanelMoves::MoveIn(InfoContainer());
        if (infoLabel) infoLabel->SetTextFromTerm("Evolve_NoEvolvableChar");
    }
}

void EvolveUIParent::HideChildren() {
    UIParent::HideChildren();
    pickerConnections.clear();
    PanelMoves::MoveOut(PanelMoves::Container(leftParentSelect.Get()));
    PanelMoves::MoveOut(PanelMoves::Container(rightParentSelect.Get()));
    if (childrenDisplay) PanelMoves::MoveOut(&childrenDisplay->Owner());
    PanelMoves::MoveOut(returnButton.Get());
    PanelMoves::MoveOut(newCharacterParent.Get());
    PanelMoves::MoveOut(InfoContainer());
    for (CharacterSelectUI* picker : {leftParentSelect.Get(), rightParentSelect.Get()})
        if (picker) picker->Hide();
}

// Empties both sides and builds fresh lists. canBreed is set directly, not through UpdateCanBreed,
// so OnEvolveButtonHide is not raised here.
void EvolveUIParent::ResetState() {
    leftWolfInformation = {};
    rightWolfInformation = {};
    canBreed = false;
    if (childrenDisplay) PanelMoves::MoveOut(&childrenDisplay->Owner());
    PanelMoves::MoveOut(InfoContainer());
    if (evolveController) {
        evolveController->ClearLeftChar();
        evolveController->ClearRightChar();
    }
    // With false, wolves that cannot evolve get no panel at all, rather than a disabled one.
    for (CharacterSelectUI* picker : {leftParentSelect.Get(), rightParentSelect.Get()})
        if (picker) picker->SpawnCharacterPanels(CharacterCanEvolve, false);
}

// ---- Picking --------------------------------------------------------------------------------------

void EvolveUIParent::LeftParentSelected(const PanelSelectedEventArgs& args) {
    ParentSelected(args, true);
}

void EvolveUIParent::RightParentSelected(const PanelSelectedEventArgs& args) {
    ParentSelected(args, false);
}

void EvolveUIParent::ParentSelected(const PanelSelectedEventArgs& args, bool leftSide) {
    if (!args.character) return;
    WolfInformation& side = leftSide ? leftWolfInformation : rightWolfInformation;
    if (args.selected) {
        // A repeated report of the wolf this side already holds stops here, so its body is not
        // spawned again.
        if (side.characterEntity == args.character) return;
        // The old wolf is let go while the side still holds it, as DeselectCharacter returns at
        // once for any other wolf. On an empty side it gets null and does nothing.
        DeselectCharacter(side.characterEntity, leftSide);
        SelectCharacter(args.character, leftSide);
        UpdateCanBreed();
        // A first pick leaves canBreed false, so the match flag decides: with no partner in the
        // other picker the message comes in, with one it goes out.
        if (!canBreed && !matchExistsForLastSelectedChar) {
            PanelMoves::MoveIn(InfoContainer());
            if (infoLabel)
                infoLabel->SetTextFromTerm(
                    engine::i18n::NamedParameters{{"LEVEL", std::to_string(args.character->Level())},
                                                  {"WOLF", args.character->characterData().Name()}},
                    "Evolve_NeedMatchingChar");
        } else if (matchExistsForLastSelectedChar) {
            PanelMoves::MoveOut(InfoContainer());
        }
        return;
    }
    DeselectCharacter(args.character, leftSide);
    // Emptied after DeselectCharacter, which needs the wolf still recorded, and before
    // UpdateCanBreed, which must see the side empty.
    side = {};
    UpdateCanBreed();
    PanelMoves::MoveOut(InfoContainer());
}

// The argument must not refer to this side's own characterEntity, because the record is emptied
// before the argument is read.
void EvolveUIParent::SelectCharacter(const std::shared_ptr<CharacterEntity>& character, bool leftSide) {
    WolfInformation& side = leftSide ? leftWolfInformation : rightWolfInformation;
    side = {};
    side.characterEntity = character;
    if (!character) return;
    if (evolveController)
        side.wolfbody = leftSide ? evolveController->SpawnLeftParent(*character)
                                 : evolveController->SpawnRightParent(*character);
    CharacterSelectUI* other = (leftSide ? rightParentSelect : leftParentSelect).Get();
    if (!other) return;
    // The chosen wolf cannot be picked on both sides, and then the wolves that are no partner
    // ignore taps too. Picking a wolf at stage 2 leaves only others of its kind at stage 2 open in
    // the other picker.
    other->DisallowSelectingCharacter(*character);
    matchExistsForLastSelectedChar = DisableNonMatchingParents(*other, *character, true);
}

// Undoes what SelectCharacter did to the other picker and the stage. The side's record stays as it
// was; the caller empties or overwrites it.
void EvolveUIParent::DeselectCharacter(const std::shared_ptr<CharacterEntity>& character, bool leftSide) {
    WolfInformation& side = leftSide ? leftWolfInformation : rightWolfInformation;
    if (!character || side.characterEntity != character) return;
    CharacterSelectUI* own = (leftSide ? leftParentSelect : rightParentSelect).Get();
    CharacterSelectUI* other = (leftSide ? rightParentSelect : leftParentSelect).Get();
    if (own) own->SelectCharacter(*character, false);
    if (other) {
        other->AllowSelectingCharacter(*character);
        DisableNonMatchingParents(*other, *character, false);
    }
    if (evolveController) {
        if (leftSide) {
            evolveController->ClearLeftChar();
        } else {
            evolveController->ClearRightChar();
        }
    }
}

// Panel moves and button events happen only when the answer changes. The panel's contents are
// rewritten on every call with a valid pair, which Breed relies on to renew the price.
void EvolveUIParent::UpdateCanBreed() {
    const auto& left = leftWolfInformation.characterEntity;
    const auto& right = rightWolfInformation.characterEntity;
    const bool can = left && right && EvolvablePair(*left, *right);
    if (can != canBreed) {
        canBreed = can;
        if (childrenDisplay) {
            if (can) {
                PanelMoves::MoveIn(&childrenDisplay->Owner());
                OnEvolveButtonShown.Raise();
            } else {
                // Tested before MoveOut, so the event is raised only for a panel that is still
                // active.
                if (childrenDisplay->Owner().ActiveSelf()) OnEvolveButtonHide.Raise();
                PanelMoves::MoveOut(&childrenDisplay->Owner());
            }
        }
    }
    if (!canBreed) {
        if (evolveController) evolveController->ClearBreedParticles();
        return;
    }
    if (childrenDisplay && evolveController) {
        const CharacterData& kind = left->characterData();
        // The panel previews a child that does not exist yet: the pair's kind, with the stage it
        // would reach.
        childrenDisplay->SetChildData(kind, EvolveController::GetEvolutionOfChild(*left, *right),
                                      kind.Name());
        childrenDisplay->SetButtonData("Evolve", "orb_growth_jpg", evolveController->EvolveCost(), this);
    }
}

// Picks a pair from code: the given wolf on the left at 0.3 s, then its first partner on the right
// at 0.4 s. The right search must come second, once the left pick has narrowed that picker. Both
// steps capture the report by value, so it outlasts this call.
void EvolveUIParent::SelectLeftParent(const std::shared_ptr<CharacterEntity>& character) {
    if (!character) return;
    engine::Ref<EvolveUIParent> self = this;
    const PanelSelectedEventArgs report{character, true};
    ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self, report] {
            if (!self) return;
            if (self->leftParentSelect) self->leftParentSelect->SelectCharacter(*report.character, true);
            // Called directly rather than left to the picker's event. If the picker has reported
            // the pick as well, the early return in ParentSelected stops the repeat.
            self->ParentSelected(report, true);
        },
        0.3f);
    ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self, report] {
            if (self && self->rightParentSelect)
                self->rightParentSelect->SelectFirstCharacterThatMatches(EvolvablePair, *report.character);
        },
        0.4f);
}

// ---- Actions --------------------------------------------------------------------------------------

void EvolveUIParent::Breed() {
    if (!canBreed || !evolveController) return;
    // The price on the button is the price charged: a level change since it was shown refreshes it
    // and waits for another press.
    if (childrenDisplay && childrenDisplay->ShownCost() != evolveController->EvolveCost()) {
        // canBreed is still true, so this moves nothing and only rewrites the panel. If the button
        // showed 3 and the cost is now 4, this press changes it to "4x" and the next one pays 4.
        UpdateCanBreed();
        return;
    }
    // On a refusal the screen stays as it is, so the player can press again or pick another pair.
    if (!evolveController->BreedCharacters(leftWolfInformation, rightWolfInformation)) return;
    if (childrenDisplay) PanelMoves::MoveOut(&childrenDisplay->Owner());
    // Stays away while the scene plays; ShowNewCharUI brings it back.
    PanelMoves::MoveOut(returnButton.Get());
    PanelMoves::MoveOut(PanelMoves::Container(leftParentSelect.Get()));
    PanelMoves::MoveOut(PanelMoves::Container(rightParentSelect.Get()));
    PanelMoves::MoveOut(InfoContainer());
    for (CharacterSelectUI* picker : {leftParentSelect.Get(), rightParentSelect.Get()})
        if (picker) picker->Hide();
}

void EvolveUIParent::ReturnToMainView() {
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        manager->ChangeView(ViewNames::Main);
}

void EvolveUIParent::ShowEvolveOrbInfo() {
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->ShowInfo("EvolveOrbInfo");
}

// The controller calls this in the last step of its sequence, once the evolved body is on the
// stage, and fills in the details right after.
void EvolveUIParent::ShowNewCharUI() {
    PanelMoves::MoveIn(returnButton.Get());
    PanelMoves::MoveIn(newCharacterParent.Get());
}

void EvolveUIParent::SetNewCharacterDetails(const std::string& name, Personality persona, int stars) {
    if (newCharName) newCharName->SetText(name);
    // The personality's own name in every language.
    if (personalityLabel) personalityLabel->SetText("Personality: " + std::string(PersonalityName(persona)));
    if (newEvolutionStars) newEvolutionStars->SetNumberOfStars(stars);
}

}  // namespace Kestrune
