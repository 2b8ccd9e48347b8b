#pragma once

#include <vector>

#include "abilities/PreyType.h"
#include "app/State.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "world/HuntCameraSettings.h"
#include "world/HuntKillReward.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Kestrune {

namespace QTE {
class QTEHandlerMain;
class QuickTimeArgument;
}  // namespace QTE

class AnimalMovement;
class AnimalPrey;
class AnimalPreyEventArgs;
class MainSceneUIManager;
class OversightModel;
class PreyMonitor;
class StationaryLookAtCamera;

// The chase: the prey runs for an escape point while the player plays its quick-time list. Each
// success lets the wolf sprint up to an allowed distance that shrinks with every success, and the prey
// is let speed up while the wolf is close. Once enough successes are in, a slow-motion final event
// decides between the kill (then the reward screen) and the escape; either way the state returns to
// Normal and HuntModeEnded follows. What a kill wins (the meat, the hunt quests' count, the
// limited-time event's points) is granted in the frame the blow lands; the reward screen only shows it.
//
// Every way out puts the time scale back to 1 and the wolf's hunting flag and speed back; a prey that
// disappears mid-chase, or a chase screen that is not the chase view, ends the hunt as an escape.
class HuntState : public State {
public:
    static constexpr float REGULAR_TOP_SPEED = 4.5f;
    static constexpr float FAST_TOP_SPEED = 8.5f;
    static constexpr float MIN_SLOW_DOWN_SQR_DIST = 10;
    static constexpr float LET_PREY_GET_AHEAD_SQR_DIS = 40;
    static constexpr float ATTACK_VOLUME = 1;
    static constexpr float SUSPENSE_MUSIC_VOLUME = 1;
    static constexpr float SUSPENSE_MUSIC_FADE_IN_TIME = 0.1f;
    static constexpr float SUSPENSE_MUSIC_FADE_OUT_TIME = 1;
    static constexpr float MAIN_MUSIC_FADE_VOLUME = 0.2f;
    static constexpr float MAIN_MUSIC_FADE_OUT_TIME = 0.2f;
    static constexpr float MAIN_MUSIC_FADE_IN_TIME = 1;
    static constexpr float FINAL_TIME_SCALE = 0.1f;
    static constexpr double END_SEQUENCE_WAIT = 2;  // real time
    // The hunting attribute that plays at the easiest setting: the largest gain per level times 30.
    static constexpr float HUNTING_SCALE = 12 * 30;
    static constexpr float CLAW_EFFECT_HEIGHT = 3;

    // Editor data.
    engine::Ref<PreyMonitor> preyMonitor;
    engine::Ref<QTE::QTEHandlerMain> quickTimeManager;
    engine::Ref<StationaryLookAtCamera> stationaryLookAtCamera;
    HuntCameraSettings huntCameraSettings;
    engine::Ref<engine::Camera> followCam;

    // Raised at the start of every hunt.
    engine::Event<HuntState, AnimalPrey&> HuntModeInitiated;
    // Raised at the end of every hunt, once the state is Normal again: the prey (null when its body is
    // already gone), its kind and whether it was killed.
    engine::Event<HuntState, AnimalPrey*, PreyType, bool> HuntModeEnded;

    int successfulQTEs = 0;
    bool isHunting = true;
    bool currentlyFaster = false;
    float fixedHunterSqrDistanceFromPrey = 0;
    bool chasing = false;
    bool lettingPreySpeedUp = false;
    bool preyTooClose = false;

    // The final event is playing or decided (its slow motion set).
    bool InFinalSequence() const { return finalSequence; }
    AnimalPrey* TargetPrey() const;
    // Squared distance between the prey and the wolf, when both exist.
    float SqrDistanceToPrey() const;

    void OnCreate() override;
    void OnDestroy() override;
    void StartState(StateNames previousState) override;
    void StateUpdate() override;
    void OnEnd() override;

    void SetHuntDifficulty();
    void HandlePreySpeedUp();
    void HandleHuntTap(const QTE::QuickTimeArgument& result);
    void HandleFinalTap(const QTE::QuickTimeArgument& result);
    void ArrangeFinalHuntSounds();
    void RestoreOriginalMusic();
    void OnAttackEnded();
    void OnPreyEscaping(AnimalPrey& prey, const AnimalPreyEventArgs& args);
    void OnPreyEscaped(AnimalPrey& prey, const AnimalPreyEventArgs& args);
    void EndHuntMode(bool success);

    // The wolf walks or runs as the movement panel says again and no longer hunts.
    static void ReleaseWolf(AnimalMovement* wolf);

private:
    engine::Routine PlayFinalHuntSequence();
    engine::Routine PlayKillSequence();
    engine::Routine PlayEscapeSequence();
    // A hunt that cannot go on (its prey gone, its screen wrong) ends as an escape at once.
    void AbandonHunt(const char* reason);
    void LandBlow();
    void GrantKill(AnimalPrey& prey);
    void LeaveSlowMotion();
    void DisconnectHunt();
    void LookAt(engine::GameObject* target, const engine::Vector3& lookAtOffset,
                const engine::Vector3& positionOffset, bool moveWithTarget);
    AnimalMovement* Wolf() const;
    engine::GameObject* WolfObject() const;

    engine::Ref<OversightModel> oversightModel;
    engine::Ref<MainSceneUIManager> mainUI;
    engine::Ref<AnimalMovement> selectedHorse;
    engine::Ref<AnimalPrey> prey_;
    PreyType preyType_ = PreyType::Null;
    bool finalSequence = false;
    bool killDecided = false;
    bool blowLanded = false;
    bool blowDealt = false;
    HuntKillReward killReward_;
    bool slowMotion = false;
    bool ended = true;
    engine::RoutineHandle mainMusicFadeRoutine;
    engine::RoutineHandle suspenseMusicFadeRoutine;
    engine::RoutineHandle sequence_;
    engine::Connection huntTap_;
    engine::Connection finalTap_;
    engine::Connection escaping_;
    engine::Connection escaped_;
    std::vector<engine::Connection> attackEnded_;
    engine::Connection endSequence_;
};

}  // namespace Kestrune
