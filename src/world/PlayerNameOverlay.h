#pragma once

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
}

namespace Kestrune {

class DynamicLocalizedUILabel;
class LevelStars;

// The name label template over a wolf: its name, painted in its personality's colours, and its
// evolution stars.
class PlayerNameOverlay : public engine::Component {
public:
    engine::Ref<DynamicLocalizedUILabel> nameLabelLocalized;
    engine::Ref<engine::ui::Label> nameLabel;
    engine::Ref<LevelStars> evolutionLevelStars;
};

}  // namespace Kestrune
