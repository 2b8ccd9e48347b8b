/*
 * Runs a hunt from chase to result. StartState takes the prey and the wolf and listens for taps
 * and for the prey's escape, and StateUpdate steers the chase each frame. Enough successful taps
 * start a slow-motion final event, whose single tap leads to the kill or the escape sequence.
 * EndHuntMode finishes a hunt once, guarded by ended, while AbandonHunt handles a lost wolf, prey
 * or screen, and OnEnd cleans up when the state is left early. Slow motion, music and movement
 * sounds are changed on the way and must be put back on every exit.
 */
#include "app/HuntState.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/OversightModel.h"
#include "app/StateMachine.h"
#include "battle/BattleData.h"
#include "core/camera/StationaryLookAtCamera.h"
#include "core/effects/ParticleEffects.h"
#include "core/effects/ParticleManager.h"
#include "core/sound/SoundManager.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "locomotion/AnimalMovement.h"
#include "locomotion/AttackEndSMB.h"
#include "locomotion/MovementSpeed.h"
#include "progression/quests/QuestReports.h"
#include "progression/rewards/RewardScreenController.h"
#include "qte/QTEHandlerMain.h"
#include "qte/QTEList.h"
#include "qte/QuickTimeArgument.h"
#include "qte/QuickTimeEventScriptiable.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/ITimedEventHooks.h"
#include "world/AnimalPrey.h"
#include "world/ChaseView.h"
#include "world/HorseAnimatorUIParent.h"
#include "world/IRewardScreen.h"
#include "world/PreyMonitor.h"
#include "world/WorldLayers.h"

namespace Kestrune {

// Called from both EndHuntMode and OnEnd, so it can run more than once for a hunt. It accepts a
// null wolf, as a hunt may end because the wolf is gone.
void HuntState::ReleaseWolf(AnimalMovement* wolf) {
    if (!wolf) return;
    wolf->IsHunting = false;
    // The movement panel's walk or run choice applies again; a wolf the panel does not steer runs.
    engine::Engine* engine = engine::Engine::Current();
    auto* panel = engine ? engine->FindObjectOfType<HorseAnimatorUIParent>(true) : nullptr;
    if (panel && panel->horseMover.Get() == wolf)
        panel->ResetMovementSpeed();
    else
        wolf->SetTopSpeed(MovementSpeed::Run);
}

void HuntState::OnCreate() {
    oversightModel = engine::Engine::Get().FindObjectOfType<OversightModel>();
    mainUI = engine::Service<MainSceneUIManager>::Find();
    if (!mainUI) mainUI = engine::Engine::Get().FindObjectOfType<MainSceneUIManager>();
}

void HuntState::OnDestroy() {
    // A scene load in the final event must not leave the next scene in slow motion.
    LeaveSlowMotion();
}

AnimalPrey* HuntState::TargetPrey() const {
    return prey_.Get();
}

// Reads the model's current wolf on every call, whereas Wolf() returns the movement component
// picked when the hunt started.
engine::GameObject* HuntState::WolfObject() const {
    const OversightModel* model = oversightModel.Get();
    return model ? model->CurrentWolfTransform.Get() : nullptr;
}

AnimalMovement* HuntState::Wolf() const {
    return selectedHorse.Get();
}

// Squared to save a square root, so everything it is compared with must be squared too: an offset
// of (3, 0, 4) gives 25, not 5. It returns 0 when either side is missing, which looks like a prey
// within reach, so callers check for the prey first where that matters.
float HuntState::SqrDistanceToPrey() const {
    const AnimalPrey* prey = prey_.Get();
    const engine::GameObject* wolf = WolfObject();
    if (!prey || !wolf) return 0;
    const engine::Vector3 between = prey->OwnerTransform().Position() - wolf->transform.Position();
    return std::abs(glm::dot(between, between));
}

void HuntState::LookAt(engine::GameObject* target, const engine::Vector3& lookAtOffset,
                       const engine::Vector3& positionOffset, bool moveWithTarget) {
    StationaryLookAtCamera* camera = stationaryLookAtCamera.Get();
    if (!camera) return;
    camera->Owner().SetActive(true);
    camera->LookAtTarget(target, lookAtOffset, positionOffset, moveWithTarget, true);
}

// Puts the flags of the last hunt back before anything else, above all ended: while that is true,
// EndHuntMode returns at once and could not finish this hunt.
void HuntState::StartState(StateNames) {
    PreyMonitor* monitor = preyMonitor.Get();
    AnimalPrey* prey = monitor ? monitor->TargetPrey() : nullptr;
    prey_ = prey;
    // Kept apart from the prey because the kill report and the end event still need the type when
    // the prey object may be gone.
    preyType_ = prey ? prey->preyType : PreyType::Null;
    ended = false;
    finalSequence = false;
    killDecided = false;
    blowLanded = false;
    blowDealt = false;
    killReward_ = {};

    engine::GameObject* wolfObject = WolfObject();
    selectedHorse = wolfObject ? wolfObject->GetComponent<AnimalMovement>() : nullptr;
    if (AnimalMovement* wolf = Wolf()) {
        wolf->SetTopSpeed(REGULAR_TOP_SPEED);
        wolf->IsHunting = true;
    }
    isHunting = true;
    successfulQTEs = 0;
    // Leaves before HuntModeInitiated is raised, yet HuntModeEnded is still raised as a failure,
    // so its listeners must cope with an end that had no start and with a null prey.
    if (!prey || !Wolf()) {
        AbandonHunt(prey ? "the player's wolf is not in the world" : "there is no prey");
        return;
    }

    HuntModeInitiated.Raise(*prey);
    escaped_ = prey->Escaped.Subscribe(
        [this](AnimalPrey& p, const AnimalPreyEventArgs& args) { OnPreyEscaped(p, args); });
    escaping_ = prey->ApproachingEscape.Subscribe(
        [this](AnimalPrey& p, const AnimalPreyEventArgs& args) { OnPreyEscaping(p, args); });
    prey->StartRunning();
    if (QTE::QTEHandlerMain* handler = quickTimeManager.Get()) {
        if (prey->QuickTimeEvent)
            handler->DisplayEventScreen(*prey->QuickTimeEvent);
        else
            engine::Log::Error("The hunted " + prey->Owner().Name() + " has no quick-time events");
        huntTap_ =
            handler->eventDone.Subscribe([this](const QTE::QuickTimeArgument& r) { HandleHuntTap(r); });
    } else {
        engine::Log::Error("HuntState has no quick-time handler; the prey can only escape");
    }
    SetHuntDifficulty();
    chasing = true;
    if (StationaryLookAtCamera* camera = stationaryLookAtCamera.Get()) camera->canDrag = false;
    // A prey that starts too near gets a head start at once; HandlePreySpeedUp takes the boost
    // away when the gap is wide enough.
    if (SqrDistanceToPrey() < LET_PREY_GET_AHEAD_SQR_DIS) {
        prey->ToggleSpeedUp(true);
        lettingPreySpeedUp = true;
    }
}

void HuntState::SetHuntDifficulty() {
    QTE::QTEHandlerMain* handler = quickTimeManager.Get();
    const OversightModel* model = oversightModel.Get();
    if (!handler || !model || !model->SelectedWolf) return;
    // The better the wolf hunts, the lower the value: a hunting score of 0 gives 1, half of
    // HUNTING_SCALE gives 0.5 and the full scale gives 0. The cast keeps this from being an
    // integer division.
    handler->SetDifficulty(1 - static_cast<float>(model->SelectedWolf->hunting()) / HUNTING_SCALE);
}

void HuntState::StateUpdate() {
    if (ended) return;
    // Once the final event is decided its own sequence ends the hunt.
    if (!prey_ && isHunting) {
        AbandonHunt("the prey is gone");
        return;
    }
    if (!isHunting) return;
    AnimalPrey* prey = prey_.Get();
    AnimalMovement* wolf = Wolf();
    if (!wolf) {
        AbandonHunt("the player's wolf is gone");
        return;
    }
    if (chasing) wolf->MoveToPosition(prey->OwnerTransform().Position());
    HandlePreySpeedUp();
    const float d = SqrDistanceToPrey();
    const float allowed = fixedHunterSqrDistanceFromPrey;
    // After a successful tap the wolf stays fast until it is within the allowed distance, then
    // returns to regular speed. Only after that does the second part act, speeding the prey up
    // when the wolf is nearer than allowed and slowing it again once it is not.
    if (currentlyFaster) {
        if (d <= allowed) {
            wolf->SetTopSpeed(REGULAR_TOP_SPEED);
            currentlyFaster = false;
        }
    } else if (d < allowed && !preyTooClose) {
        preyTooClose = true;
        prey->ToggleSpeedUp(true);
    } else if (d >= allowed && preyTooClose) {
        preyTooClose = false;
        prey->ToggleSpeedUp(false);
    }
}

// The flag makes each toggle fire once per crossing of the limit and not on every frame. At
// exactly the limit nothing changes.
void HuntState::HandlePreySpeedUp() {
    AnimalPrey* prey = prey_.Get();
    if (!prey) return;
    const float d = SqrDistanceToPrey();
    if (!lettingPreySpeedUp && d < LET_PREY_GET_AHEAD_SQR_DIS) {
        prey->ToggleSpeedUp(true);
        lettingPreySpeedUp = true;
    } else if (lettingPreySpeedUp && d > LET_PREY_GET_AHEAD_SQR_DIS) {
        prey->ToggleSpeedUp(false);
        lettingPreySpeedUp = false;
    }
}

// Failed taps cost nothing here. Each success speeds the wolf up and shortens the distance it may
// close to, and the required number of successes starts the final event.
void HuntState::HandleHuntTap(const QTE::QuickTimeArgument& result) {
    if (!result.WasSuccessful || ended) return;
    ++successfulQTEs;
    if (AnimalMovement* wolf = Wolf()) wolf->SetTopSpeed(FAST_TOP_SPEED);
    currentlyFaster = true;
    const float d = SqrDistanceToPrey();
    const QTE::QTEHandlerMain* handler = quickTimeManager.Get();
    const QTE::QuickTimeEventScriptiable* event =
        result.qte ? result.qte : (handler ? handler->currentQTE.get() : nullptr);
    // An event asking for no successes would never reach the final event.
    const int required = std::max(1, event ? event->successfulTapsRequired : 1);
    if (static_cast<float>(successfulQTEs) < result.Total) {
        // Works on squared distance: at 100 (10 units away) with 4 successes required the new
        // limit is 25, which is 5 units. The minimum keeps the wolf from running into the prey.
        fixedHunterSqrDistanceFromPrey = std::max(d / static_cast<float>(required), MIN_SLOW_DOWN_SQR_DIST);
        // The success before the last one brings the wolf to the minimum distance, so the final
        // event starts from close by.
        if (successfulQTEs + 1 == required) fixedHunterSqrDistanceFromPrey = MIN_SLOW_DOWN_SQR_DIST;
    }
    if (successfulQTEs == required) {
        successfulQTEs = 0;
        // Disconnected before the sequence starts, so a further tap cannot start it a second time.
        huntTap_.Disconnect();
        sequence_ = StartRoutine(PlayFinalHuntSequence());
    }
}

// Stages the final event: tense music, the wolf's attack, the camera on the prey, the prey placed
// in front of the wolf, then slow motion. It only sets the scene; the outcome is left to
// HandleFinalTap.
engine::Routine HuntState::PlayFinalHuntSequence() {
    // Set before the music changes, because AbandonHunt and OnEnd restore the music only when this
    // is true.
    finalSequence = true;
    ArrangeFinalHuntSounds();
    SoundManager* sounds = engine::Service<SoundManager>::Find();
    // Switched on again by EndHuntMode, or by OnEnd if the state is left first.
    if (sounds) sounds->AllowMovementSounds(false);
    AnimalPrey* prey = prey_.Get();
    AnimalMovement* wolf = Wolf();
    engine::GameObject* wolfObject = WolfObject();
    if (!prey || !wolf || !wolfObject) {
        AbandonHunt("the prey or the wolf is gone");
        co_return;
    }
    wolf->SetTopSpeed(FAST_TOP_SPEED);
    prey->ToggleSpeedUp(false);
    // Listened to before the blow starts, so however quickly it lands it is never missed.
    attackEnded_.clear();
    if (auto* animator = wolfObject->GetComponent<engine::Animator>())
        for (AttackEndSMB* hook : animator->GetBehaviours<AttackEndSMB>())
            attackEnded_.push_back(hook->AttackEnded.Subscribe([this] { OnAttackEnded(); }));
    if (auto* body = wolfObject->GetComponent<HorseStationaryAnimator>()) body->Attack();

    MainSceneUIManager* ui = mainUI.Get();
    auto* chase = ui ? dynamic_cast<ChaseView*>(ui->GetView(ViewNames::ChaseView)) : nullptr;
    if (!chase) {
        engine::Log::Error("The screen registered for ChaseView is not the chase view; the prey escapes");
        AbandonHunt("the chase screen is missing");
        co_return;
    }
    chase->DeactivateHorseFollowCamera();
    LookAt(&prey->Owner(), huntCameraSettings.PreyLookAtOffsetDuringHunt,
           huntCameraSettings.PreyPositionOffsetDuringHunt, true);
    // Puts the prey killDisplacement units along the wolf's facing, so the attack meets it
    // wherever the chase had left it.
    if (AnimalMovement* preyMovement = prey->Movement())
        preyMovement->WarpTo(wolfObject->transform.Position() +
                             wolfObject->transform.Forward() * prey->killDisplacement);
    prey->RunTowardsEscapePoint();
    // From here only the final event decides.
    escaping_.Disconnect();
    escaped_.Disconnect();
    engine::Time::SetTimeScale(FINAL_TIME_SCALE);
    // Records that the time scale was changed by this hunt; LeaveSlowMotion acts only when this is
    // set.
    slowMotion = true;
    if (QTE::QTEHandlerMain* handler = quickTimeManager.Get()) {
        handler->StopCurrentEventLoop();
        finalTap_ =
            handler->eventDone.Subscribe([this](const QTE::QuickTimeArgument& r) { HandleFinalTap(r); });
    }
    co_await engine::NextFrame();
}

// Brings the suspense music in from silence on the second source while the main music fades down
// on the first.
void HuntState::ArrangeFinalHuntSounds() {
    SoundManager* sounds = engine::Service<SoundManager>::Find();
    if (!sounds) return;
    sounds->PlayRandomOnce(sounds->attacks, sounds->SfxSource(), ATTACK_VOLUME);
    engine::AudioSource* suspense = sounds->SecondMusicSource();
    if (suspense) suspense->clip = sounds->huntMusic;
    // Earlier fades are stopped first, or an old and a new one would both drive the volume of the
    // same source.
    sounds->StopRoutine(mainMusicFadeRoutine);
    sounds->StopRoutine(suspenseMusicFadeRoutine);
    if (suspense)
        suspenseMusicFadeRoutine =
            sounds->StartFadeAudio(suspense, 0, SUSPENSE_MUSIC_VOLUME, SUSPENSE_MUSIC_FADE_IN_TIME, false);
    if (engine::AudioSource* music = sounds->MusicSource())
        mainMusicFadeRoutine =
            sounds->StartFadeAudio(music, MAIN_MUSIC_FADE_VOLUME, MAIN_MUSIC_FADE_OUT_TIME, false);
}

// The reverse of ArrangeFinalHuntSounds. The suspense source is faded only if it is playing, and
// the main music returns to its configured volume.
void HuntState::RestoreOriginalMusic() {
    SoundManager* sounds = engine::Service<SoundManager>::Find();
    if (!sounds) return;
    sounds->StopRoutine(mainMusicFadeRoutine);
    sounds->StopRoutine(suspenseMusicFadeRoutine);
    if (engine::AudioSource* suspense = sounds->SecondMusicSource(); suspense && suspense->IsPlaying())
        suspenseMusicFadeRoutine = sounds->StartFadeAudio(suspense, 0, SUSPENSE_MUSIC_FADE_OUT_TIME, true);
    if (engine::AudioSource* music = sounds->MusicSource())
        mainMusicFadeRoutine =
            sounds->StartFadeAudio(music, sounds->MainMusicVolume(), MAIN_MUSIC_FADE_IN_TIME, false);
}

// Takes one verdict only. Clearing isHunting stops StateUpdate, so a prey that disappears during
// the kill sequence is not mistaken for an abandoned hunt.
void HuntState::HandleFinalTap(const QTE::QuickTimeArgument& result) {
    if (ended) return;
    isHunting = false;
    finalTap_.Disconnect();
    if (QTE::QTEHandlerMain* handler = quickTimeManager.Get()) handler->StopEventsImmediately();
    // Stored before the sequence starts, because OnAttackEnded reads it to tell whether a blow
    // that ends later may land.
    killDecided = result.WasSuccessful;
    sequence_ = StartRoutine(killDecided ? PlayKillSequence() : PlayEscapeSequence());
}

engine::Routine HuntState::PlayKillSequence() {
    RestoreOriginalMusic();
    LeaveSlowMotion();
    if (QTE::QTEHandlerMain* handler = quickTimeManager.Get()) handler->StopEventsImmediately();
    // The attack may have ended before the tap was judged. In that case the blow has been waiting
    // and lands now; otherwise OnAttackEnded lands it during the wait below.
    if (blowLanded) LandBlow();
    co_await engine::WaitRealSeconds(END_SEQUENCE_WAIT);
    // The blow's hook may never come (a body without it, an attack cut short): the kill lands anyway.
    LandBlow();
    if (AnimalMovement* wolf = Wolf()) wolf->SetTopSpeed(REGULAR_TOP_SPEED);
    LookAt(WolfObject(), huntCameraSettings.wolfLookAtOffsetDuringSuccess,
           huntCameraSettings.wolfPositionOffsetDuringSuccess, false);
    IRewardScreen* rewards = IRewardScreen::Find(engine::Engine::Get());
    AnimalPrey* prey = prey_.Get();
    // The meat was already added when the blow landed, so ending without the screen loses only the
    // display.
    if (!rewards || !prey) {
        if (!rewards) engine::Log::Error("HuntState has no reward screen; the hunt ends without one");
        EndHuntMode(true);
        co_return;
    }
    rewards->ShowHuntRewardSequence(*prey, killReward_);
    // The hunt stays open until the player leaves the reward screen; only then are the view, the
    // state and the wolf put back.
    endSequence_ = rewards->ScreenExited().Subscribe([this] { EndHuntMode(true); });
    co_await engine::NextFrame();
}

void HuntState::OnAttackEnded() {
    blowLanded = true;
    // The first hook to fire speaks for the whole attack, and the others are dropped.
    attackEnded_.clear();
    // During the final event the blow waits for its verdict; after an escape it hits nothing.
    if (killDecided) LandBlow();
}

// Reached from up to three places, so blowDealt makes sure that the reward and the kill happen
// once.
void HuntState::LandBlow() {
    if (blowDealt) return;
    blowDealt = true;
    attackEnded_.clear();
    if (AnimalPrey* prey = prey_.Get()) {
        if (ParticleManager* particles = engine::Service<ParticleManager>::Find())
            particles->SpawnParticle(
                ParticleEffects::ClawAttack,
                prey->OwnerTransform().Position() + engine::Vector3(0, CLAW_EFFECT_HEIGHT, 0), 0);
        // Granted before Kill, as the reward is worked out from the prey itself.
        GrantKill(*prey);
        prey->Kill();
    }
    if (AnimalMovement* wolf = Wolf()) wolf->StopMoving();
    chasing = false;
}

// Fills killReward_, which the reward screen shows later, and pays it out at once. A prey worth no
// meat adds nothing to the supply but still counts for quests and timed events.
void HuntState::GrantKill(AnimalPrey& prey) {
    killReward_.vipDoubled = RewardScreenController::PlayerIsVip();
    killReward_.meat = RewardScreenController::CalculatePreyMeat(prey);
    if (killReward_.meat > 0) SupplyContainer::MeatSupply().AddSupply(killReward_.meat, true);
    QuestReports::PreyKilled(Owner().OwnerEngine(), preyType_);
    if (ITimedEventHooks* events = engine::Service<ITimedEventHooks>::Find())
        events->IncrementHuntsCompleted(preyType_);
}

engine::Routine HuntState::PlayEscapeSequence() {
    RestoreOriginalMusic();
    if (QTE::QTEHandlerMain* handler = quickTimeManager.Get()) handler->StopEventsImmediately();
    huntTap_.Disconnect();
    // A blow still under way must not reach a prey that has got away.
    attackEnded_.clear();
    chasing = false;
    LeaveSlowMotion();
    if (AnimalPrey* prey = prey_.Get())
        LookAt(&prey->Owner(), huntCameraSettings.PreyLookAtOffsetDuringEscape,
               huntCameraSettings.PreyPositionOffsetDuringEscape, false);
    co_await engine::WaitRealSeconds(END_SEQUENCE_WAIT);
    EndHuntMode(false);
}

// Only a warning stage: the wolf stops, the tap events end and the camera turns to the prey. The
// hunt itself ends when Escaped follows.
void HuntState::OnPreyEscaping(AnimalPrey& prey, const AnimalPreyEventArgs&) {
    chasing = false;
    if (AnimalMovement* wolf = Wolf()) wolf->StopMoving();
    escaping_.Disconnect();
    if (QTE::QTEHandlerMain* handler = quickTimeManager.Get()) handler->StopEventsImmediately();
    LookAt(&prey.Owner(), huntCameraSettings.PreyLookAtOffsetDuringEscape,
           huntCameraSettings.PreyPositionOffsetDuringEscape, false);
}

void HuntState::OnPreyEscaped(AnimalPrey&, const AnimalPreyEventArgs&) {
    escaped_.Disconnect();
    EndHuntMode(false);
    engine::Log::Info("Hunt mode failed");
}

// Can be called at any point of a hunt, even from StartState. It stops the running sequence first,
// so that nothing of it continues after the hunt has ended.
void HuntState::AbandonHunt(const char* reason) {
    engine::Log::Warning(std::string("The hunt ends as an escape: ") + reason);
    isHunting = false;
    chasing = false;
    StopRoutine(sequence_);
    if (QTE::QTEHandlerMain* handler = quickTimeManager.Get()) handler->StopEventsImmediately();
    if (finalSequence) RestoreOriginalMusic();
    LeaveSlowMotion();
    EndHuntMode(false);
}

void HuntState::LeaveSlowMotion() {
    // Without the flag, every hunt's end would set the time scale to 1, even if something else had
    // changed it.
    if (!slowMotion) return;
    slowMotion = false;
    engine::Time::SetTimeScale(1);
}

void HuntState::DisconnectHunt() {
    huntTap_.Disconnect();
    finalTap_.Disconnect();
    escaping_.Disconnect();
    escaped_.Disconnect();
    attackEnded_.clear();
    endSequence_.Disconnect();
}

// The common end of kills and escapes. Setting ended first turns later calls into no-ops, and if
// the change to Normal runs OnEnd, that skips its own early-exit branch.
void HuntState::EndHuntMode(bool success) {
    if (ended) return;
    ended = true;
    // All bits set, so the follow camera draws every layer again.
    if (engine::Camera* camera = followCam.Get()) camera->SetCullingMask(~0);
    DisconnectHunt();
    ReleaseWolf(Wolf());
    if (MainSceneUIManager* ui = mainUI.Get()) ui->ChangeView(ViewNames::Main, false);
    if (StationaryLookAtCamera* camera = stationaryLookAtCamera.Get()) camera->Owner().SetActive(false);
    if (PreyMonitor* monitor = preyMonitor.Get()) monitor->ShowOverlays();
    if (StateMachine* machine = sM.Get()) machine->GoToState(StateNames::Normal);
    BattleData::ClearData();
    if (engine::GameObject* wolf = WolfObject())
        SceneObjectExtension::SetLayer(*wolf, WorldLayers::HORSE, true);
    // Raised after the view and state changes, so listeners find the hunt already closed. The prey
    // can be null here, which is why its type is passed separately.
    HuntModeEnded.Raise(prey_.Get(), preyType_, success);
    // The kill was counted when it landed; a quest it made claimable is announced now.
    QuestReports::SequenceEnded();
    if (SoundManager* sounds = engine::Service<SoundManager>::Find()) sounds->AllowMovementSounds(true);
}

// After a normal end only the slow-motion check and the wolf's release repeat. When the state is
// left early the chase is taken down here, without a view change or a HuntModeEnded event.
void HuntState::OnEnd() {
    State::OnEnd();
    if (!ended) {
        // Left from outside (another state asked for): nothing of the chase may run on.
        ended = true;
        isHunting = false;
        chasing = false;
        DisconnectHunt();
        StopRoutine(sequence_);
        if (QTE::QTEHandlerMain* handler = quickTimeManager.Get()) handler->StopEventsImmediately();
        if (finalSequence) RestoreOriginalMusic();
        if (SoundManager* sounds = engine::Service<SoundManager>::Find()) sounds->AllowMovementSounds(true);
    }
    LeaveSlowMotion();
    ReleaseWolf(Wolf());
}

}  // namespace Kestrune
