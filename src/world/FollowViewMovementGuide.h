#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace Kestrune {

class FollowView;
struct FollowViewEventArgs;

// A one-time ring of tap markers around the followed wolf, shown in the game mode until the player
// has moved the wolf a few units in the follow view ("HasMovedInFollowView").
class FollowViewMovementGuide : public engine::Component {
public:
    static constexpr const char* kMovedKey = "HasMovedInFollowView";

    // Editor data.
    std::string clickParticleTemplate;
    engine::Ref<FollowView> followView;
    float clickParticleDis = 5;
    float rayheight = 10;

    const std::vector<engine::Ref<engine::GameObject>>& ClickParticles() const { return clickParticles; }
    bool Watching() const { return canMonitorPos; }

    void OnCreate() override;
    void OnFrame() override;

private:
    void OnFollowViewShown(const FollowViewEventArgs& args);
    void DestroyMarkers();
    void RemoveGuide();

    std::vector<engine::Ref<engine::GameObject>> clickParticles;
    engine::Ref<engine::GameObject> horseTransform;
    engine::Vector3 horseStartPos{0, 0, 0};
    int terrainLayerMask = 0;
    bool canMonitorPos = false;
    engine::Connection shown_;
    engine::Connection hidden_;
};

}  // namespace Kestrune
