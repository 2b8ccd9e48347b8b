/*
 * Feeds the selected wolf and plays out the result. SetCharacterToFeed comes first, as it
 * subscribes to the wolf's events and notes its body. TryIncreaseCharacterXP then only spends meat
 * and adds XP; the eating, the food and the level-up effect follow from the wolf's own XP and
 * level events, so they also play when the change comes from elsewhere.
 */
#include "habitats/CharacterFeeder.h"

#include "core/effects/ParticleManager.h"
#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffectLibrary.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "habitats/Habitat.h"
#include "habitats/IHabitatHub.h"
#include "wolves/bodies/AnimationManager.h"
#include "wolves/levels/XPandLevelBank.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

void CharacterFeeder::OnBegin() {
    Hub();
    if (meatCostLabel) meatCostLabel->SetText(std::to_string(DifficultyCurves::MEAT_COST_PER_FEED));
}

IHabitatHub* CharacterFeeder::Hub() {
    return FindHabitatHub(oversightModel, Owner().OwnerEngine());
}

void CharacterFeeder::SetCharacterToFeed(Habitat& habitat) {
    // The previous wolf's food and subscriptions go first, so its later events no longer drive
    // this feeder.
    DestroyFood();
    wolfConnections.clear();
    currentHabitat = &habitat;
    currentChar = habitat.SelectedWolf;
    if (currentChar) {
        wolfConnections.push_back(
            currentChar->OnAbilityGained.Subscribe([this](Abilities) { DestroyFoodAndStopAnimation(); }));
        wolfConnections.push_back(
            currentChar->OnLevelUp.Subscribe([this](CharacterEntity& c, bool reward, bool transformation) {
                FeedCharacterOnLevelChange(c, reward, transformation);
            }));
        wolfConnections.push_back(currentChar->OnCharacterChangeXP.Subscribe(
            [this](bool levelUp) { FeedCharacterXPChanged(levelUp); }));
    }
    if (engine::GameObject* body = habitat.WolfBody.Get()) {
        currentCharacterAnimation = body->GetComponentInChildren<AnimationManager>(true);
        // A copy of the position, so the level-up effect appears where the body stood when the
        // wolf was selected.
        currentCharTransform = body->transform.Position();
    }
}

void CharacterFeeder::TryIncreaseCharacterXP() {
    IHabitatHub* hub = Hub();
    XPandLevelBank* bank = hub ? hub->WolfXpBank() : nullptr;
    if (!currentChar || !bank) {
        engine::Log::Warning("CharacterFeeder: no wolf to feed");
        return;
    }
    // At the cap a feed would buy nothing, so nothing is charged.
    if (currentChar->IsMaxLevel()) {
        engine::Log::Info("CharacterFeeder: " + currentChar->name() + " is at its level cap; not fed");
        return;
    }
    if (hub->UseMeat(DifficultyCurves::MEAT_COST_PER_FEED)) {
        bank->AddWolfXP(currentChar, DifficultyCurves::WOLF_XP_PER_FEED);
        return;
    }
    // Too little meat for one feed: the dialog offers a whole level instead, at the amount of XP
    // still needed for it.
    const int cost = bank->GetXpNeededToLevelWolf(*currentChar);
    engine::Ref<CharacterFeeder> self = this;
    std::shared_ptr<CharacterEntity> paidFor = currentChar;
    // The dialog holds the wolf weakly and does not keep it alive. It is also the wolf of the
    // moment of asking, so selecting another one meanwhile does not redirect the paid level.
    std::weak_ptr<CharacterEntity> wolf = paidFor;
    hub->ShowNeedMoreMeatDialog(
        [self, wolf] {
            if (auto w = wolf.lock(); w && self) self->IncreaseCharacterLevel(w);
        },
        cost, "DialogueBody_NeedMoreFood");
}

void CharacterFeeder::IncreaseCharacterLevel(const std::shared_ptr<CharacterEntity>& wolf) {
    IHabitatHub* hub = Hub();
    XPandLevelBank* bank = hub ? hub->WolfXpBank() : nullptr;
    if (!wolf || !bank) return;
    // Applied at once: the meat is already paid, and a delayed step dies with the scene.
    bank->IncreaseWolfLevel(wolf);
}

void CharacterFeeder::SetEating(bool eating) {
    AnimationManager* animation = currentCharacterAnimation.Get();
    if (animation && animation->anim) animation->anim->SetBool("eat", eating);
}

void CharacterFeeder::FeedCharacterXPChanged(bool levelUp) {
    // A gain that also levels the wolf is shown by FeedCharacterOnLevelChange, which ends the
    // eating instead of starting it.
    if (levelUp) return;
    engine::Ref<CharacterFeeder> self = this;
    auto finished = [self] {
        if (self) self->DestroyFood();
    };
    // Both branches remove the food after EAT_SECONDS; the fallback stops its earlier timer first,
    // so an older feed cannot take the food away early.
    if (AnimationManager* animation = currentCharacterAnimation.Get()) {
        animation->StartAnimationByBool("eat", EAT_SECONDS, finished);
    } else {
        // A body without timed animations still eats for as long.
        StopRoutine(eatRoutine);
        eatRoutine = ComponentExtensions::PerformActionAfterDelay(*this, finished, EAT_SECONDS);
    }
    Habitat* habitat = currentHabitat.Get();
    engine::GameObject* spawnPoint = habitat && habitat->foodSpawnPoint
                                         ? habitat->foodSpawnPoint.Get()
                                         : (habitat ? &habitat->Owner() : nullptr);
    if (!spawnPoint) return;
    // Food still lying there is reused, so quick feeds do not pile up pieces.
    if (!currentFood) currentFood = engine::Prefabs::Instantiate(foodPrefab, spawnPoint);
    if (!foodAppearParticlePrefab.empty()) {
        if (engine::GameObject* effect = engine::ParticleEffectLibrary::Spawn(
                foodAppearParticlePrefab, spawnPoint->transform.Position())) {
            (void)effect;
        }
    }
}

// Ends the meal before celebrating: the pending timer, the eating flag and the food all go. The
// levelUp trigger is left out when a transformation follows, but the particle effect plays in both
// cases.
void CharacterFeeder::FeedCharacterOnLevelChange(CharacterEntity&, bool, bool transformationWillOccur) {
    StopRoutine(eatRoutine);
    SetEating(false);
    DestroyFood();
    if (!transformationWillOccur) {
        AnimationManager* animation = currentCharacterAnimation.Get();
        if (animation && animation->anim) animation->anim->SetTrigger("levelUp");
    }
    if (ParticleManager* particles = engine::Service<ParticleManager>::Find()) {
        particles->SpawnParticle(ParticleEffects::WolfLevelUp, currentCharTransform, LEVEL_UP_EFFECT_SECONDS);
    } else if (engine::GameObject* effect =
                   engine::ParticleEffectLibrary::Spawn(LEVEL_UP_EFFECT, currentCharTransform)) {
        // The manager is given the duration, while an effect spawned directly has to be scheduled
        // for removal here.
        engine::Destroy(effect, LEVEL_UP_EFFECT_SECONDS);
    }
}

void CharacterFeeder::DestroyFoodAndStopAnimation() {
    SetEating(false);
    DestroyFood();
}

void CharacterFeeder::DestroyFood() {
    if (engine::GameObject* food = currentFood.Get()) engine::Destroy(food);
    // Cleared at once so that the next feed spawns new food; with no food lying there, the call
    // changes nothing.
    currentFood = nullptr;
}

}  // namespace Kestrune
