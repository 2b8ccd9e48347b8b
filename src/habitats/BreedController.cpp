/*
 * Runs the breeding stage between the screen, the player's supplies and the BreedModel that stores
 * the pending child. A successful BreedCharacters call takes the orbs, records the child and
 * starts a delayed sequence that reveals it. The child then stays pending until it is bought
 * through the wolf shop or sold, and both ways end in ClearBredCharacter. childCharData and the
 * model's saved state must be set and cleared together, because the later steps check both.
 */
#include "habitats/BreedController.h"

#include <string>

#include "core/sound/SoundManager.h"
#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "habitats/BreedUIParent.h"
#include "habitats/CutsceneLayers.h"
#include "habitats/HabitatController.h"
#include "habitats/IHabitatHub.h"
#include "habitats/IQuestNotice.h"
#include "habitats/StageBodies.h"
#include "habitats/WolfPanelSpawner.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/DifficultyCurves.h"
#include "wolves/roster/ITimedEventHooks.h"

namespace Kestrune {

namespace {

// A still body on the stage, playing its spawn jump.
engine::GameObject* SpawnStageBody(int kindID, Personality personality, int level,
                                   engine::GameObject* place) {
    // Emptying the place first means a new body replaces the old one instead of standing inside
    // it.
    StageBodies::ClearPlace(place);
    engine::GameObject* body = StageBodies::Spawn(kindID, personality, level, place);
    if (body)
        if (auto* stationary = body->GetComponent<HorseStationaryAnimator>()) stationary->SpawnJump();
    return body;
}

}  // namespace

void BreedController::OnCreate() {
    CutsceneLayers::Register();
}

void BreedController::OnBegin() {
    // The hub is found by its interface but kept as a Component reference, so Hub() has to cast it
    // back on each use.
    if (!oversightModel)
        oversightModel =
            dynamic_cast<engine::Component*>(Owner().OwnerEngine().FindObjectOfType<IHabitatHub>(true));
    if (!breedUI) breedUI = Owner().OwnerEngine().FindObjectOfType<BreedUIParent>(true);
    if (!wolfShop) wolfShop = Owner().OwnerEngine().FindObjectOfType<WolfPanelSpawner>(true);
    // A child paid for through the need-more-gold popup is placed after the press returned.
    if (WolfPanelSpawner* shop = wolfShop.Get()) {
        engine::Ref<BreedController> self(this);
        boughtViaPopup = shop->BredWolfBoughtViaPopup.Subscribe([self] {
            if (self) self->ClearBredCharacter();
        });
    }
    breedModel = std::make_unique<BreedModel>();
    // The model has just read the saved state, so a child left pending in an earlier session
    // returns to the stage without a new payment or sequence.
    if (breedModel->HasBredCharacter()) SetBredCharacter(breedModel->NewCharID());
}

void BreedController::OnDestroy() {
    engine::Service<BreedController>::Unregister(this);
}

IHabitatHub* BreedController::Hub() const {
    return dynamic_cast<IHabitatHub*>(oversightModel.Get());
}

int BreedController::BreedCost() const {
    const IHabitatHub* hub = Hub();
    const int level = hub ? hub->PlayerLevel() : 1;
    const auto& costs = DifficultyCurves::BreedCostAtPlayerLevel;
    // The level is clamped to 1 up to the last index, so entry 0 is not used. With a table of 5
    // entries, level 9 pays the cost at index 4.
    return costs[static_cast<std::size_t>(std::clamp(level, 1, static_cast<int>(costs.size()) - 1))];
}

// The cast drops the fraction: a base cost of 99 gives 19.8 and sells for 19.
int BreedController::SaleValue(const CharacterData& kind) {
    return static_cast<int>(static_cast<float>(kind.BaseGoldCost()) * SELL_FACTOR);
}

bool BreedController::BreedCharacters(const CharacterEntity& parent1, const CharacterEntity& parent2) {
    if (!breedModel) return false;
    // The parents are checked before any orbs are touched, so a refused pair costs nothing. The
    // identity test compares objects, which means two different wolves of the same kind may breed.
    if (&parent1 == &parent2 || !parent1.IsAdult() || !parent2.IsAdult()) {
        engine::Log::Warning("BreedController: breeding needs two different adult wolves");
        return false;
    }
    SupplyContainer* supplies = engine::Service<SupplyContainer>::Find();
    // UseSupply comes last in the condition because it is the step that pays; the tests before it
    // keep a missing container or supply from being dereferenced.
    if (!supplies || !supplies->BreedOrbs || !supplies->BreedOrbs->UseSupply(BreedCost())) {
        if (IHabitatHub* hub = Hub()) hub->ShowInfo("OutOfBreedingOrbs");
        return false;
    }
    CharacterData& child = breedModel->BreedCharacters(parent1, parent2);
    childCharData = &child;
    child.SetUnlocked(true);
    // This only starts the sequence and returns. The wolves-bred count and CharacterBred follow at
    // once, about two seconds before the child's body appears, so listeners must not expect to
    // find it on the stage.
    BreedSequence();
    const int evolution = breedModel->NewCharEvolution();
    if (ITimedEventHooks* events = engine::Service<ITimedEventHooks>::Find())
        events->IncrementWolvesBred(evolution);
    CharacterBred.Raise(child, evolution);
    return true;
}

void BreedController::BreedSequence() {
    SetZoomedIn(true);
    if (SoundManager* sounds = engine::Service<SoundManager>::Find(); sounds && succeedAudio)
        sounds->PlayOnce(succeedAudio.Get(), 1.0f);
    StartBreedSpawnEffects();
    ComponentExtensions::PerformActionAfterRealtimeDelay(
        *this,
        [this] {
            ClearBreedParticles();
            // The details are filled in even when the screen has been left, so they are ready for
            // the next visit; only the body and the new-child view depend on the screen showing.
            ShowChildDetails();
            // Left within the sequence: the screen's next visit shows the child, not the main view.
            if (!breedUI || breedUI->Showing()) {
                SpawnBredCharacter();
                if (breedUI) breedUI->ShowNewCharUI();
            }
            if (IQuestNotice* notice = engine::Service<IQuestNotice>::Find())
                notice->ShowNotificationIfPending();
        },
        SPAWN_NEW_CHAR_DELAY);
}

void BreedController::ShowChildDetails() {
    if (!childCharData || !breedModel || !breedUI) return;
    breedUI->SetNewCharacterDetails(childCharData->Name(), breedModel->NewCharPersonality(),
                                    childCharData->BaseGoldCost(), SaleValue(*childCharData),
                                    breedModel->NewCharEvolution());
}

void BreedController::SetZoomedIn(bool zoomed) {
    zoomedIn = zoomed;
    if (breedCameraAnimator) breedCameraAnimator->SetBool("zoomedIn", zoomed);
}

void BreedController::SetBredCharacter(int charTypeID) {
    // Must be set first, since both calls below read childCharData and return early when it is
    // null.
    childCharData = &CharacterDataContainer::GetCharacterData(charTypeID);
    ShowChildDetails();
    SpawnBredCharacter();
}

void BreedController::SpawnParent(CharacterEntity& wolf, engine::GameObject* place) {
    // ParentSpawned is raised only if a body was really made, so a failed spawn stays silent.
    if (SpawnStageBody(wolf.CharID(), wolf.Personality(), wolf.Level(), place)) ParentSpawned.Raise();
}

void BreedController::SpawnLeftParent(CharacterEntity& charData) {
    SpawnParent(charData, leftSpawnPos.Get());
}

void BreedController::SpawnRightParent(CharacterEntity& charData) {
    SpawnParent(charData, rightSpawnPos.Get());
}

void BreedController::SpawnBredCharacter() {
    if (!childCharData || !breedModel) return;
    // Level 1: the child always shows as a cub.
    SpawnStageBody(childCharData->ID(), breedModel->NewCharPersonality(), 1, bredCharSpawnPos.Get());
}

void BreedController::ClearLeftChar() {
    StageBodies::ClearPlace(leftSpawnPos.Get());
}

void BreedController::ClearRightChar() {
    StageBodies::ClearPlace(rightSpawnPos.Get());
}

void BreedController::ClearChildChar() {
    StageBodies::ClearPlace(bredCharSpawnPos.Get());
}

void BreedController::ShowPendingChild() {
    engine::GameObject* place = bredCharSpawnPos.Get();
    // Spawns only into an empty place; otherwise a body already standing there would be replaced
    // and jump again.
    if (place && place->transform.Children().empty()) SpawnBredCharacter();
}

void BreedController::SpawnBreedParticles() {
    // At most one ready effect exists at a time, so repeated calls do not stack them.
    if (breedReadyParticleEffect || !bredCharSpawnPos) return;
    engine::GameObject* effect = engine::CreateObject(READY_EFFECT, bredCharSpawnPos.Get());
    effect->transform.SetLocalPosition(engine::Vector3(0, 0.1f, 0));
    breedReadyParticleEffect = effect;
}

void BreedController::StartBreedSpawnEffects() {
    // The effect speeds up and its spawn bursts start; without a renderer only its name tells it.
    if (breedReadyParticleEffect)
        breedReadyParticleEffect->SetName(std::string(READY_EFFECT) + " (bursting)");
}

void BreedController::ClearBreedParticles() {
    if (!breedReadyParticleEffect) return;
    engine::Destroy(breedReadyParticleEffect.Get());
    // Dropping the reference lets SpawnBreedParticles make a fresh effect for the next pair.
    breedReadyParticleEffect = nullptr;
}

bool BreedController::AddChildToHabitat(const CharacterData& kind, int evolution, Personality personality) {
    WolfPanelSpawner* shop = wolfShop.Get();
    if (!shop) {
        engine::Log::Error("BreedController: no wolf shop to buy the child through; it stays pending");
        return false;
    }
    // The record is looked up again by ID because kind is const here, while the container hands
    // out a modifiable one.
    return shop->BuyWolf(CharacterDataContainer::GetCharacterData(kind.ID()), evolution, personality);
}

void BreedController::AddNewCharToHabitat() {
    if (!childCharData || !breedModel || !breedModel->HasBredCharacter()) return;
    // On false the child stays pending. If the purchase is completed later through the popup, the
    // subscription made in OnBegin clears it instead.
    if (AddChildToHabitat(*childCharData, breedModel->NewCharEvolution(), breedModel->NewCharPersonality()))
        ClearBredCharacter();
}

void BreedController::SellNewChar() {
    if (!childCharData || !breedModel || !breedModel->HasBredCharacter()) return;
    IHabitatHub* hub = Hub();
    if (!hub) return;  // nowhere to pay the gold: the child stays
    // The gold is paid before the clearing, which sets childCharData to null and would leave
    // nothing to price. After it, a second press fails the check at the top and pays nothing.
    hub->AddGold(SaleValue(*childCharData), true);
    ClearBredCharacter();
}

// Shared end of a child's life, also reached from the popup event. BredCharUsed resets the saved
// state too, so the child does not come back at the next start.
void BreedController::ClearBredCharacter() {
    ClearLeftChar();
    ClearRightChar();
    ClearChildChar();
    if (breedModel) breedModel->BredCharUsed();
    childCharData = nullptr;
    SetZoomedIn(false);
}

}  // namespace Kestrune
