#pragma once

#include <optional>

#include "abilities/Abilities.h"
#include "engine/Event.h"
#include "habitats/TransformationView.h"

namespace Kestrune {

// The new-ability cinematic's screen; the caller sets the ability first. Its panels show only when it
// was opened from the Habitat screen.
class SkillTransformationView : public TransformationView {
public:
    std::optional<Abilities> abilityToDisplay;
    engine::Event<SkillTransformationView> OnTransformationEnd;

    void RaiseTransformationEnd() { OnTransformationEnd.Raise(); }
    void Show() override;
    void ShowUIParents() override;

private:
    engine::Connection endConnection;
};

}  // namespace Kestrune
