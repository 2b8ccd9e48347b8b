#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// Keeps a widget over a world object as the game camera sees it. While the object is off screen the
// widget's children are off and it is placed only once a second.
class UIFollowTarget : public engine::Component {
public:
    static constexpr float updatePosTimeWhileInvis = 1;

    engine::Event<UIFollowTarget, bool> onChange;  // the new on-screen state
    engine::Ref<engine::GameObject> target;
    engine::Ref<engine::Component> gameCamera;
    engine::Ref<engine::Component> uiCamera;
    bool disableIfInvisible = true;
    bool destroyWithTarget = true;
    float zOffset = 0;

    float YOffset() const { return yOffset_; }
    void ChangeYOffset(float yOffset) { yOffset_ = yOffset; }
    bool IsVisible() const { return mIsVisible == 1; }

    void OnBegin() override;
    void OnFrame() override;

private:
    void Follow(bool force);

    int mIsVisible = -1;  // not yet known
    float yOffset_ = 0;
    float updatePosTimerWhileInvis = 0;
};

}  // namespace Kestrune
