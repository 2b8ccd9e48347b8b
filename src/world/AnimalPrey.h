#pragma once

#include <memory>
#include <vector>

#include "abilities/AnimalType.h"
#include "abilities/PreyType.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "world/AnimalPreyEventArgs.h"
#include "world/PreyState.h"

namespace engine {
class GameObject;
class NavMeshAgent;
}  // namespace engine

namespace Kestrune {

namespace QTE {
class QTEList;
}

class AnimalMovement;
class FloatingDamageOverlay;
class PreyActivityRoute;
class PreyOverlay;
class SinkAndDestroy;

// A creature on a route: prey to hunt, or a fighting animal or enemy wolf that leads to a battle. It
// idles and patrols its route's waypoints, flees from the player's wolf to the escape point farthest in
// bearing from it, runs to an escape point when hunted, warns the hunt near it, escapes there and is
// removed, or dies.
class AnimalPrey : public engine::Component {
public:
    static constexpr float fleeWolfDistance = 40;  // squared
    static constexpr float escapeTriggerDistance = 8;
    static constexpr float escapeFinishedDistance = 1;
    static constexpr float HUNT_SPEED = 6;
    static constexpr float PATROL_SPEED = 4;
    static constexpr float SPEED_UP_ON = 10;
    static constexpr float SPEED_UP_OFF = 4.5f;
    static constexpr double ESCAPED_REMOVAL_DELAY = 4;

    PreyState CurrentPreyState() const { return currentPreyState; }
    PreyActivityRoute* ActivityRoute() const;
    PreyOverlay* Overlay() const;
    void SetOverlay(PreyOverlay* value);
    engine::GameObject* CurrentEscapePoint() const;

    int targetWaypointIndice = 0;
    float minIdleTime = 1;
    float maxIdleTime = 3;
    float idleTime = 0;
    float currentIdlingTime = 0;
    std::shared_ptr<const QTE::QTEList> QuickTimeEvent;
    bool isPrey = true;
    AnimalType animalType = AnimalType::Null;
    PreyType preyType = PreyType::Null;
    std::vector<engine::Vector3> preyTrail;
    engine::Vector3 previousWPPosition{0, 0, 0};
    float trailWaypointDropDis = 10;
    int MinMeat = 0;
    int MaxMeat = 0;
    bool canBeScared = false;
    float killDisplacement = 1;

    engine::Event<AnimalPrey, AnimalPrey&, const AnimalPreyEventArgs&> Died;
    engine::Event<AnimalPrey, AnimalPrey&, const AnimalPreyEventArgs&> ApproachingEscape;
    engine::Event<AnimalPrey, AnimalPrey&, const AnimalPreyEventArgs&> Escaped;

    void OnCreate() override;
    void OnFrame() override;

    void GoToState(PreyState state);
    void StartRunning();
    void StartFleeing();
    void Kill();
    void ToggleSpeedUp(bool on);
    void RunTowardsEscapePoint();
    void RunTowardsPoint(const engine::Vector3& point);
    void MoveTowardsPoint(const engine::Vector3& point);
    void AssignActivityRoute(PreyActivityRoute* route);
    void InitializeDmgOverlay(FloatingDamageOverlay* damageOverlay);
    void GoToIdle();
    void Destroy();
    void PrepareIdleTimer();
    void UpdatePreyTrail();
    static int GetRandomUnusedValue(int previous, int min, int max);
    float CalculateAngleToPoint(const engine::Vector3& point) const;
    bool IsWithinSqrDistanceOfPoint(const engine::Vector3& point, float limit) const;

    AnimalMovement* Movement() const;
    FloatingDamageOverlay* DamageOverlay() const;

private:
    void Patrol();
    void CheckForWolf();
    // False (logged) when the route has no escape point to choose.
    bool ChooseEscapePoint();
    bool PathEndsWithin(float distance) const;
    void SubscribeToIdle();
    AnimalPreyEventArgs Args();

    PreyState currentPreyState = PreyState::IDLE;
    engine::Ref<PreyActivityRoute> activityRoute;
    engine::Ref<AnimalMovement> preyMovement;
    engine::Ref<engine::NavMeshAgent> navAgent;
    engine::Ref<engine::GameObject> currentEscapePoint;
    engine::Ref<PreyOverlay> overlay;
    engine::Ref<SinkAndDestroy> sinkAndDestroy;
    engine::Ref<FloatingDamageOverlay> floatingDamageOverlay;
    engine::Connection returnedToIdle_;
};

}  // namespace Kestrune
