#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Sprite;
}

namespace Kestrune {

// The full-screen fade into a battle (and out of a lost one): the cover fades in, says when it hides
// the screen, fades out again and removes itself. It runs in real time, so a paused game still sees it.
class BattleTransitionUI : public engine::Component {
public:
    // Editor data.
    engine::Ref<engine::ui::Sprite> backgroundSprite;
    engine::Ref<engine::GameObject> particleEffect;
    float initialTweenTime = 0.5f;
    float finalTweenTime = 0.5f;
    bool showUIBackground = true;

    engine::Event<BattleTransitionUI> OnBattleTransitionFullVisible;

    bool FullyVisible() const { return fullyVisible_; }

    void OnBegin() override;

private:
    engine::Routine Fade();
    void SetAlpha(float alpha);

    bool fullyVisible_ = false;
};

}  // namespace Kestrune
