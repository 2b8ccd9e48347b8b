#pragma once

#include <optional>

#include "abilities/Abilities.h"
#include "habitats/TransformationManager.h"
#include "ui/framework/ViewNames.h"

namespace engine {
class Animator;
}

namespace Kestrune {

// New ability: the wolf performs the ability's attack; when the attack reaches its cast frame the
// effect plays, and the scene returns to the screen it came from. An attack that never reaches its
// cast frame ends the scene after CAST_FRAME_TIMEOUT.
class SkillTransformationManager : public TransformationManager {
public:
    static constexpr const char* CAST_FRAME_EVENT = "CastFrame";
    static constexpr float CAST_FRAME_TIMEOUT = 4.0f;

    std::string groundEffectParticleTemplate;  // prefab; empty for none
    std::string abilityParticleTemplate;       // prefab; empty for none
    engine::Ref<engine::GameObject> backgroundParticles;
    float timeToFinishAfterAbilityDisplay = 2.0f;
    ViewNames returnView = ViewNames::Habitat;

    void SetUpSkillTransformation(Abilities ability);
    void SetReturnView(ViewNames view) { returnView = view; }
    void DisplayFirstAction() override;
    void DisplayBattleParticles();
    // Moves the scene's camera 2 units to its right and turns it to face the subject, both over 0.5 s.
    void MoveCamera();
    void FadeOut() override;
    void FinishTransformationDisplay() override;
    void OnDestroy() override;

    bool ReachedCastFrame() const { return reachedCastFrame; }

private:
    void StopListening();

    std::optional<Abilities> abilityToDisplay;
    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::GameObject> battleParticleObject;
    engine::RoutineHandle castFrameTimeout;
    bool reachedCastFrame = false;
};

}  // namespace Kestrune
