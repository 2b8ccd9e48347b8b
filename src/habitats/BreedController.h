#pragma once

#include <memory>
#include <optional>

#include "abilities/Personality.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "habitats/BreedModel.h"

namespace engine {
class AudioSource;
class Animator;
class GameObject;
}  // namespace engine

namespace Kestrune {

class BreedUIParent;
class CharacterData;
class CharacterEntity;
class IHabitatHub;
class WolfPanelSpawner;

// The breeding stage: pays the orbs, makes the pending child, plays the breeding sequence, shows the
// parents' and the child's bodies and ends the child by adding it to a habitat or selling it.
class BreedController : public engine::Component {
public:
    static constexpr float SPAWN_NEW_CHAR_DELAY = 2.0f;  // real seconds from the press to the child
    static constexpr float SELL_FACTOR = 0.2f;
    static constexpr const char* DISPLAY_LAYER = "CutsceneCharacter";
    static constexpr const char* READY_EFFECT = "BreedParticles";

    // Editor data: the three display places, the camera and the breeding sound.
    engine::Ref<engine::GameObject> leftSpawnPos;
    engine::Ref<engine::GameObject> rightSpawnPos;
    engine::Ref<engine::GameObject> bredCharSpawnPos;
    engine::Ref<engine::Animator> breedCameraAnimator;
    engine::Ref<engine::AudioSource> succeedAudio;
    engine::Ref<BreedUIParent> breedUI;
    // Left unset, the scene's hub and wolf shop.
    engine::Ref<engine::Component> oversightModel;
    engine::Ref<WolfPanelSpawner> wolfShop;

    engine::Event<BreedController, const CharacterData&, int>
        CharacterBred;  // the child's kind and evolution
    engine::Event<BreedController> ParentSpawned;

    // Pays and breeds; true when bred.
    bool BreedCharacters(const CharacterEntity& parent1, const CharacterEntity& parent2);
    void SetBredCharacter(int charTypeID);
    void SpawnLeftParent(CharacterEntity& charData);
    void SpawnRightParent(CharacterEntity& charData);
    void SpawnBredCharacter();
    // The pending child's body, when the stage shows none (the screen was left within the sequence).
    void ShowPendingChild();
    void ClearLeftChar();
    void ClearRightChar();
    void ClearChildChar();
    void SpawnBreedParticles();
    void StartBreedSpawnEffects();
    void ClearBreedParticles();
    void AddNewCharToHabitat();
    void SellNewChar();
    void ClearBredCharacter();

    // The breeding cost at the player's level now.
    int BreedCost() const;
    // What a child of that kind sells for.
    static int SaleValue(const CharacterData& kind);
    BreedModel* Model() const { return breedModel.get(); }
    const CharacterData* ChildCharData() const { return childCharData; }
    bool ZoomedIn() const { return zoomedIn; }

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

private:
    IHabitatHub* Hub() const;
    void SpawnParent(CharacterEntity& wolf, engine::GameObject* place);
    void BreedSequence();
    void ShowChildDetails();
    void SetZoomedIn(bool zoomed);
    // Buys the child through the wolf shop (placed, then paid); true when placed and paid at once.
    bool AddChildToHabitat(const CharacterData& kind, int evolution, Personality personality);

    std::unique_ptr<BreedModel> breedModel;
    const CharacterData* childCharData = nullptr;
    engine::Ref<engine::GameObject> breedReadyParticleEffect;
    bool zoomedIn = false;
    engine::Connection boughtViaPopup;
};

}  // namespace Kestrune
