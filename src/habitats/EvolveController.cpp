/*
 * Runs the evolution stage: BreedCharacters checks the pair, takes the orbs, has the
 * CharacterEvolver make the child and starts BreedSequence, which plays the rest through nested
 * real-time delays. The child exists before the first howl, so the delays govern only what is
 * shown and when the result is reported. evolvedChild carries that result from the payment to the
 * last step. Bodies stand at three places (left, right and middle), which the Spawn and Clear
 * methods fill and empty.
 */
#include "habitats/EvolveController.h"

#include <algorithm>

#include "core/sound/SoundManager.h"
#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "habitats/BreedController.h"
#include "habitats/CharacterEvolver.h"
#include "habitats/CutsceneLayers.h"
#include "habitats/EvolveOrbManager.h"
#include "habitats/EvolveUIParent.h"
#include "habitats/HabitatController.h"
#include "habitats/IHabitatHub.h"
#include "habitats/StageBodies.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/DifficultyCurves.h"
#include "wolves/roster/ITimedEventHooks.h"

namespace Kestrune {

namespace {

// Empties the place first, so the new body does not stand beside an old one.
engine::GameObject* SpawnStageBody(CharacterEntity& wolf, engine::GameObject* place) {
    StageBodies::ClearPlace(place);
    return StageBodies::Spawn(wolf.CharID(), wolf.Personality(), wolf.Level(), place);
}

// Takes a pointer to a SoundManager member, so the clip is read only once the service has been
// found. Without a body there is neither animation nor sound.
void Howl(engine::GameObject* body, const engine::AudioClipPtr SoundManager::*clip) {
    if (!body) return;
    if (auto* animator = body->GetComponentInChildren<engine::Animator>()) animator->SetTrigger("ranged");
    if (SoundManager* sounds = engine::Service<SoundManager>::Find()) sounds->PlayOnce(sounds->*clip);
}

}  // namespace

void EvolveController::OnBegin() {
    engine::Engine& engine = Owner().OwnerEngine();
    CutsceneLayers::Register();
    // The hub is an interface, so it is stored as the Component behind it; Hub() casts it back on
    // each call.
    if (!oversightModel)
        oversightModel = dynamic_cast<engine::Component*>(engine.FindObjectOfType<IHabitatHub>(true));
    if (!characterEvolver) characterEvolver = engine.FindObjectOfType<CharacterEvolver>(true);
    if (!evolveUI) evolveUI = engine.FindObjectOfType<EvolveUIParent>(true);
    if (!evolveOrbManager) evolveOrbManager = engine.FindObjectOfType<EvolveOrbManager>(true);
    // The controller listens to its own event, so that an evolved wolf becomes the selected one in
    // the habitats. A wolf without an ID is skipped.
    evolvedSelects = CharacterEvolved.Subscribe([](CharacterEntity& wolf) {
        if (HabitatController* habitats = engine::Service<HabitatController>::Find(); habitats && wolf.ID())
            habitats->SelectWolf(*wolf.ID());
    });
}

IHabitatHub* EvolveController::Hub() const {
    return dynamic_cast<IHabitatHub*>(oversightModel.Get());
}

// A supply set by hand wins over the container's. The container is looked up on each call, and
// null means there is nothing to pay with.
Supply* EvolveController::Orbs() const {
    if (evolveOrbSupply) return evolveOrbSupply;
    SupplyContainer* supplies = engine::Service<SupplyContainer>::Find();
    return supplies ? supplies->EvolveOrbs : nullptr;
}

// The table is read from index 1 up to its last entry. With 31 entries, level 0 reads entry 1 and
// level 50 reads entry 30. Without a hub the level counts as 1.
int EvolveController::EvolveCost() const {
    const IHabitatHub* hub = Hub();
    const int level = hub ? hub->PlayerLevel() : 1;
    const auto& costs = DifficultyCurves::EvolveCostAtPlayerLevel;
    return costs[static_cast<std::size_t>(std::clamp(level, 1, static_cast<int>(costs.size()) - 1))];
}

bool EvolveController::CanEvolvePair(const CharacterEntity& left, const CharacterEntity& right) {
    const auto qualifies = [](const CharacterEntity& wolf) {
        return wolf.IsMaxLevel() && wolf.evolution() < CharacterEntity::MAX_EVOLUTION_LEVEL;
    };
    // "Different" is tested by address, which relies on each wolf being a single object.
    return &left != &right && left.CharID() == right.CharID() && left.evolution() == right.evolution() &&
           qualifies(left) && qualifies(right);
}

// Below the maximum, two wolves of one kind at stage 1 give 2. Any other pair gives the lower
// stage: 1 and 3 give 1. The clamp keeps a pair already at the maximum there.
int EvolveController::GetEvolutionOfChild(const CharacterEntity& parent1, const CharacterEntity& parent2) {
    if (parent1.CharID() == parent2.CharID() && parent1.evolution() == parent2.evolution())
        return std::clamp(parent1.evolution() + 1, 0, CharacterEntity::MAX_EVOLUTION_LEVEL);
    return std::min(parent1.evolution(), parent2.evolution());
}

bool EvolveController::BreedCharacters(const WolfInformation& parentLeftInformation,
                                       const WolfInformation& parentRightInformation) {
    const auto& left = parentLeftInformation.characterEntity;
    const auto& right = parentRightInformation.characterEntity;
    if (!left || !right || !CanEvolvePair(*left, *right)) {
        engine::Log::Warning(
            "EvolveController: evolving needs two different wolves of one kind and stage at their cap");
        return false;
    }
    // Paid first, so a failed payment changes no wolf.
    Supply* orbs = Orbs();
    // UseSupply must stay the last operand: the orbs are spent only once a supply and an evolver
    // are known to exist. A missing one shows the same message as too few orbs.
    if (!orbs || !characterEvolver || !orbs->UseSupply(EvolveCost())) {
        if (IHabitatHub* hub = Hub()) hub->ShowInfo("OutOfEvolveOrbs");
        return false;
    }
    evolvedChild = characterEvolver->EvolveNewCharacter(left, right);
    if (!evolvedChild) return false;
    BreedSequence(parentLeftInformation.wolfbody, parentRightInformation.wolfbody);
    return true;
}

// The second howl waits on the plain delay, not the real-time one BreedSequence uses. It holds a
// Ref, and Howl returns at once if that gives null.
void EvolveController::MakeParentsHowl(engine::Ref<engine::GameObject> leftBody,
                                       engine::Ref<engine::GameObject> rightBody) {
    Howl(leftBody.Get(), &SoundManager::howl);
    ComponentExtensions::PerformActionAfterDelay(
        *this, [rightBody] { Howl(rightBody.Get(), &SoundManager::specialHowl); }, DELAY_BETWEEN_HOWLS);
}

// Counted from the call, the parents vanish at 1 s, the orb is sent off at 3 s and the evolved
// wolf appears at 4 s. The orb's own jump takes 1 s (JUMP_TO_STAGE_SECONDS), so it lands about
// when the wolf appears; change SPAWN_NEW_CHAR_DELAY and that time together.
void EvolveController::BreedSequence(engine::Ref<engine::GameObject> left,
                                     engine::Ref<engine::GameObject> right) {
    MakeParentsHowl(left, right);
    SetZoomedIn(true);
    engine::Ref<EvolveController> self = this;
    ComponentExtensions::PerformActionAfterRealtimeDelay(
        *this,
        [self] {
            if (!self) return;
            self->ClearLeftChar();
            self->ClearRightChar();
            if (SoundManager* sounds = engine::Service<SoundManager>::Find())
                sounds->PlayOnce(sounds->levelUp);
            if (!self->evolvedChild) return;
            if (ITimedEventHooks* events = engine::Service<ITimedEventHooks>::Find())
                events->IncrementWolvesEvolved(self->evolvedChild->evolution());
            // Subscribers run here, about 3 s before the evolved wolf stands on the stage.
            self->CharacterEvolved.Raise(*self->evolvedChild);
            ComponentExtensions::PerformActionAfterRealtimeDelay(
                *self,
                [self] {
                    if (!self) return;
                    if (self->evolveOrbManager && self->bredCharSpawnPos)
                        self->evolveOrbManager->TransformAndMoveOrb(
                            self->bredCharSpawnPos->transform.Position() + engine::Vector3(0, 0.5f, 0));
                    ComponentExtensions::PerformActionAfterRealtimeDelay(
                        *self,
                        [self] {
                            // ClearCharacters neither cancels these delays nor resets
                            // evolvedChild, so the Showing test below is what keeps a cleared
                            // stage empty.
                            if (!self || !self->evolvedChild) return;
                            // Left within the sequence: the stage was cleared and stays so.
                            if (self->evolveUI && !self->evolveUI->Showing()) return;
                            self->SpawnEvolvedCharacter();
                            if (self->evolveUI) {
                                self->evolveUI->ShowNewCharUI();
                                self->evolveUI->SetNewCharacterDetails(self->evolvedChild->name(),
                                                                       self->evolvedChild->Personality(),
                                                                       self->evolvedChild->evolution());
                            }
                        },
                        SPAWN_NEW_CHAR_DELAY);
                },
                TIME_TO_MOVE_SPIRITS_TO_ORB);
        },
        TIME_TO_DESTROY_PARENTS);
}

engine::GameObject* EvolveController::SpawnLeftParent(CharacterEntity& charData) {
    return SpawnStageBody(charData, leftSpawnPos.Get());
}

engine::GameObject* EvolveController::SpawnRightParent(CharacterEntity& charData) {
    return SpawnStageBody(charData, rightSpawnPos.Get());
}

// Only shows the child BreedCharacters already made. Calling it again replaces the body, since the
// place is emptied first.
void EvolveController::SpawnEvolvedCharacter() {
    if (!evolvedChild) return;
    engine::GameObject* body = SpawnStageBody(*evolvedChild, bredCharSpawnPos.Get());
    Howl(body, &SoundManager::howl);
}

void EvolveController::ClearLeftChar() {
    StageBodies::ClearPlace(leftSpawnPos.Get());
}

void EvolveController::ClearRightChar() {
    StageBodies::ClearPlace(rightSpawnPos.Get());
}

void EvolveController::ClearChildChar() {
    StageBodies::ClearPlace(bredCharSpawnPos.Get());
}

void EvolveController::SpawnBreedParticles() {
    // One effect at a time: while one exists, a second call leaves it as it is.
    if (breedReadyParticleEffect || !bredCharSpawnPos) return;
    engine::GameObject* effect = engine::CreateObject(BreedController::READY_EFFECT, bredCharSpawnPos.Get());
    effect->transform.SetLocalPosition(engine::Vector3(0, 0.1f, 0));
    breedReadyParticleEffect = effect;
}

void EvolveController::StartBreedSpawnEffects() {
    // Without a middle place nothing is spawned, hence the second test below.
    if (!breedReadyParticleEffect) SpawnBreedParticles();
    // The effect speeds up and its spawn bursts start; without a renderer only its name tells it.
    if (breedReadyParticleEffect)
        breedReadyParticleEffect->SetName(std::string(BreedController::READY_EFFECT) + " (bursting)");
}

void EvolveController::ClearBreedParticles() {
    if (!breedReadyParticleEffect) return;
    engine::Destroy(breedReadyParticleEffect.Get());
    // Emptied at once, so the guard in SpawnBreedParticles lets a new effect in.
    breedReadyParticleEffect = nullptr;
}

// The second parent is not needed, as a pair that can evolve shares one kind.
CharacterData& EvolveController::GetChildCharFromParents(const CharacterEntity& parent1,
                                                         const CharacterEntity&) {
    return parent1.characterData();
}

// Empties all three places and ends the zoom. evolvedChild is kept, so EvolvedChild() still gives
// the last result.
void EvolveController::ClearCharacters() {
    ClearLeftChar();
    ClearRightChar();
    ClearBreedParticles();
    ClearChildChar();
    SetZoomedIn(false);
}

// The flag is set even without an animator, so ZoomedIn() answers either way.
void EvolveController::SetZoomedIn(bool zoomed) {
    zoomedIn = zoomed;
    if (cameraAnimator) cameraAnimator->SetBool("zoomedIn", zoomed);
}

}  // namespace Kestrune
