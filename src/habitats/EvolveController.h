#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "habitats/WolfInformation.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace Kestrune {

class CharacterData;
class CharacterEntity;
class CharacterEvolver;
class EvolveOrbManager;
class EvolveUIParent;
class IHabitatHub;
class Supply;

// The evolution stage: checks and pays, has the evolver merge the pair at once, then plays the scene
// (howls, the parents vanish, the orb bursts, the evolved wolf appears) in real time.
class EvolveController : public engine::Component {
public:
    static constexpr float TIME_TO_DESTROY_PARENTS = 1.0f;
    static constexpr float TIME_TO_MOVE_SPIRITS_TO_ORB = 2.0f;
    static constexpr float SPAWN_NEW_CHAR_DELAY = 1.0f;
    static constexpr float DELAY_BETWEEN_HOWLS = 0.1f;

    engine::Ref<EvolveOrbManager> evolveOrbManager;
    engine::Ref<engine::GameObject> leftSpawnPos;
    engine::Ref<engine::GameObject> rightSpawnPos;
    engine::Ref<engine::GameObject> bredCharSpawnPos;
    engine::Ref<engine::Animator> cameraAnimator;
    engine::Ref<CharacterEvolver> characterEvolver;
    engine::Ref<EvolveUIParent> evolveUI;
    // Left unset, the scene's hub; the evolve orbs are the scene's supply unless given.
    engine::Ref<engine::Component> oversightModel;
    Supply* evolveOrbSupply = nullptr;
    engine::Ref<engine::GameObject> breedReadyParticleEffect;

    engine::Event<EvolveController, CharacterEntity&> CharacterEvolved;

    // Two different wolves of one kind and stage, both at their cap below the last stage.
    static bool CanEvolvePair(const CharacterEntity& left, const CharacterEntity& right);
    // Checks, pays and evolves; true when done.
    bool BreedCharacters(const WolfInformation& parentLeftInformation,
                         const WolfInformation& parentRightInformation);
    engine::GameObject* SpawnLeftParent(CharacterEntity& charData);
    engine::GameObject* SpawnRightParent(CharacterEntity& charData);
    void SpawnEvolvedCharacter();
    void ClearLeftChar();
    void ClearRightChar();
    void ClearChildChar();
    void ClearCharacters();
    void ClearBreedParticles();
    // The ready effect at the middle place, and its bursts, as on the breeding stage.
    void SpawnBreedParticles();
    void StartBreedSpawnEffects();
    // The pair's kind is the left parent's.
    static CharacterData& GetChildCharFromParents(const CharacterEntity& parent1,
                                                  const CharacterEntity& parent2);
    static int GetEvolutionOfChild(const CharacterEntity& parent1, const CharacterEntity& parent2);
    int EvolveCost() const;
    const std::shared_ptr<CharacterEntity>& EvolvedChild() const { return evolvedChild; }
    bool ZoomedIn() const { return zoomedIn; }

    void OnBegin() override;

private:
    IHabitatHub* Hub() const;
    Supply* Orbs() const;
    void BreedSequence(engine::Ref<engine::GameObject> left, engine::Ref<engine::GameObject> right);
    void MakeParentsHowl(engine::Ref<engine::GameObject> leftBody, engine::Ref<engine::GameObject> rightBody);
    void SetZoomedIn(bool zoomed);

    std::shared_ptr<CharacterEntity> evolvedChild;
    bool zoomedIn = false;
    engine::Connection evolvedSelects;
};

}  // namespace Kestrune
