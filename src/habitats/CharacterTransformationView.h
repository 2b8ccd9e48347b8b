#pragma once

#include <optional>

#include "habitats/TransformationView.h"
#include "habitats/WolfHabitatInfo.h"

namespace Kestrune {

// The cub-to-adult cinematic's screen; the habitat controller gives it the habitat and wolf first.
class CharacterTransformationView : public TransformationView {
public:
    std::optional<WolfHabitatInfo> currentWolfHabitatInfo;

    void Show() override;
};

}  // namespace Kestrune
