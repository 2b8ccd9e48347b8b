#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace Kestrune {

class AnimalMovement;
class HorseStationaryAnimator;

// An escort wolf: once the player's wolf touches it, it howls and trots after it in its place of the
// escort; touching the escort's destination sends it there, and 5 s later it stops and idles.
class FollowPlayer : public engine::Component {
public:
    static constexpr float OFFSET_FACTOR = -4;
    static constexpr double STOP_DELAY = 5;  // game time
    static constexpr int MAX_FOLLOWERS = 4;
    static constexpr std::array<engine::Vector3, MAX_FOLLOWERS> followOffsets{
        engine::Vector3(0, 0, 0), engine::Vector3(-3, 0, 0), engine::Vector3(3, 0, 0),
        engine::Vector3(0, 0, -3)};
    static constexpr int BASE_AVOIDANCE_PRIORITY = 90;

    int FollowSpawnID = 0;
    // The place in the escort, 0 to 3; set outside that it is taken as the nearest place.
    int FollowerIndex() const { return followerIndex; }
    void SetFollowerIndex(int index);

    engine::Ref<AnimalMovement> horseMover;
    engine::Ref<HorseStationaryAnimator> stationaryAnimator;
    engine::Ref<engine::GameObject> followTarget;
    engine::Vector3 offsetFromTarget{0, 0, 0};

    void OnBegin() override;
    void OnFrame() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine StopAfterDelay();

    int followerIndex = 0;
    engine::RoutineHandle stopping;
};

}  // namespace Kestrune
