#pragma once

#include <optional>

#include "habitats/TransformationManager.h"
#include "habitats/WolfHabitatInfo.h"

namespace Kestrune {

// Cub to adult: an aura grows round the cub, the habitat rebuilds the wolf's body (now adult) and the
// scene returns to the Habitat screen. The closing effect always plays.
class CharacterTransformationManager : public TransformationManager {
public:
    std::optional<WolfHabitatInfo> currentWolfHabitatInfo;
    engine::Ref<engine::GameObject> wolfAuraParticle;
    engine::Ref<engine::GameObject> transformationParticle;
    float timeToTransform = 1.5f;
    float timeToEndAfterTransform = 1.0f;

    void SetUpTransformation(engine::GameObject* previousCameraObject, engine::GameObject* target,
                             bool displayFinal) override;
    void SetUpCharacterTransformation(const WolfHabitatInfo& wolfHabitatInfo);
    void DisplayFirstAction() override;
    void TransformWolf();
    void FinishTransformationDisplay() override;
};

}  // namespace Kestrune
