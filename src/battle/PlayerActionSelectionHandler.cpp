/*
 * Takes one combatant from the choice of an ability to a finished action.
 * StartEntitySelectionSequence waits for the ability, StartTargetSelectSequence waits for a target
 * or picks the allies itself, and both ways meet in StoreSelectedTarget and EndSelectSequence,
 * which raises the action. The caster, the ability and three connections carry the state between
 * these events. Initialize has to come before a selection, because picking an opponent needs the
 * sides and the camera.
 */
#include "battle/PlayerActionSelectionHandler.h"

#include <algorithm>

#include "abilities/Ability.h"
#include "battle/AbilitySelectionUI.h"
#include "battle/ActionParams.h"
#include "battle/BattleAbility.h"
#include "battle/BattleAbilityResource.h"
#include "battle/BattleArenaResource.h"
#include "battle/BattleCamera.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleEntityTeam.h"
#include "battle/IBattleCombatant.h"
#include "battle/IBattleEntityData.h"
#include "battle/IBattleTargetPicker.h"
#include "battle/IBattleTeam.h"
#include "battle/PlayerAbilitySelectionHandler.h"
#include "engine/Log.h"

namespace Kestrune {

// The battle camera as the choice sees it.
class PlayerActionSelectionHandler::CameraPicker : public IBattleTargetPicker {
public:
    explicit CameraPicker(BattleCamera& camera) : camera_(&camera) {
        taps_ = camera.InteractionMade.Subscribe([this](const std::vector<BattleEntityController*>& tapped) {
            // A vector of controllers does not convert to a vector of combatants, so a new one is
            // built with each pointer converted. It lives only for the duration of the raise.
            interactionMade_.Raise(std::vector<IBattleCombatant*>(tapped.begin(), tapped.end()));
        });
    }

    void SetTargetInteraction(bool on, int selectableTeam) override {
        // Without a camera the switch is silently dropped.
        if (BattleCamera* camera = camera_.Get()) {
            camera->enableInteraction = on;
            camera->selectableTeamIndex = selectableTeam;
        }
    }
    engine::Sink<const std::vector<IBattleCombatant*>&>& InteractionMade() override {
        return interactionMade_;
    }

private:
    engine::Ref<BattleCamera> camera_;
    engine::Event<PlayerActionSelectionHandler, const std::vector<IBattleCombatant*>&> interactionMade_;
    // Declared last and so destroyed first, before the event that its handler raises.
    engine::Connection taps_;
};

// Constructor and destructor are defined here because the unique_ptr to CameraPicker needs the
// complete type to delete it, and the header only declares the class.
PlayerActionSelectionHandler::PlayerActionSelectionHandler() = default;
PlayerActionSelectionHandler::~PlayerActionSelectionHandler() = default;

void PlayerActionSelectionHandler::Initialize(BattleArenaResource& arena) {
    // camera_ is a plain pointer to the picker owned here, so replacing the picker must be
    // followed by setting camera_ again, as the next call does.
    cameraPicker_ = arena.battleCamera ? std::make_unique<CameraPicker>(*arena.battleCamera) : nullptr;
    Initialize(arena.Team(PLAYER_TEAM), arena.Team(OPPONENT_TEAM), cameraPicker_.get());
}

void PlayerActionSelectionHandler::StartEntitySelectionSequence(BattleEntityController& combatant) {
    // The cast picks the IBattleCombatant overload; without it this method would call itself
    // without end.
    StartEntitySelectionSequence(static_cast<IBattleCombatant&>(combatant));
    combatant.SpawnTurnCircle(false);
}

void PlayerActionSelectionHandler::Initialize(IBattleTeam& playerTeam, IBattleTeam& opponentTeam,
                                              IBattleTargetPicker* camera) {
    // None of the three is owned; they must outlive the selections that use them.
    playerTeam_ = &playerTeam;
    opponentTeam_ = &opponentTeam;
    camera_ = camera;
}

void PlayerActionSelectionHandler::StartEntitySelectionSequence(IBattleCombatant& combatant) {
    // Drops the connections of an unfinished selection, so its events cannot reach the new one.
    StopListening();
    caster_ = &combatant;
    if (!abilitySelectionHandler) return;
    abilitySelectionHandler->ShowAbilitySelectionUI(combatant);
    abilityConnection_ = abilitySelectionHandler->AbilitySelected.Subscribe(
        [this](Abilities ability) { OnAbilitySelected(ability); });
}

void PlayerActionSelectionHandler::OnAbilitySelected(Abilities ability) {
    // One ability per selection: further picks on the bar no longer arrive here.
    abilityConnection_.Disconnect();
    ability_ = BattleAbilityResource::CreateAbilityInstance(ability);
    if (!ability_ || !caster_) {
        engine::Log::Error("PlayerActionSelectionHandler: no " + std::string(AbilityName(ability)) +
                           " to act with");
        return;
    }
    StartTargetSelectSequence();
}

void PlayerActionSelectionHandler::StartTargetSelectSequence() {
    targetConnection_.Disconnect();
    if (abilitySelectionUI) abilitySelectionUI->MoveOut();
    const Ability& data = ability_->Data();
    // Heal and shield need no tap, so they finish right here and work without a camera. The
    // caster's level sets how many allies are picked; without a team the caster is the only
    // target.
    if (data.Class() == AbilityClass::Heal || data.Class() == AbilityClass::Shield) {
        const int level = caster_->BattleEntityData().AbilitySet().GetAbilityLevel(data.AbilityKey());
        StoreSelectedTarget(playerTeam_ ? MostHurt(*playerTeam_, data.GetNumOfTargets(level))
                                        : std::vector<IBattleCombatant*>{caster_});
        return;
    }
    if (!camera_ || !opponentTeam_) {
        engine::Log::Error("PlayerActionSelectionHandler: no battle to pick a target in");
        return;
    }
    camera_->SetTargetInteraction(true, OPPONENT_TEAM);
    if (abilitySelectionUI) abilitySelectionUI->ShowTargetSelection(opponentTeam_->LivingMembers());
    // A tap in the world and a pick through the selection UI are both open at once. Whichever
    // comes first goes to StoreSelectedTarget, and StopListening then closes both.
    targetConnection_ = camera_->InteractionMade().Subscribe(
        [this](const std::vector<IBattleCombatant*>& targets) { StoreSelectedTarget(targets); });
    if (abilitySelectionUI)
        arrowConnection_ = abilitySelectionUI->TargetSelected.Subscribe(
            [this](IBattleCombatant& target) { StoreSelectedTarget({&target}); });
}

void PlayerActionSelectionHandler::StoreSelectedTarget(const std::vector<IBattleCombatant*>& targets) {
    // Raised while the selection is still open, so Caster() still answers. The targets are copied
    // afterwards, because the list belongs to the sender of the event.
    TargetSelected.Raise();
    selectedTargets_ = targets;
    EndSelectSequence();
}

void PlayerActionSelectionHandler::EndSelectSequence() {
    StopListening();
    // A tap on the world after the choice picks nothing.
    if (camera_) camera_->SetTargetInteraction(false, OPPONENT_TEAM);
    if (abilitySelectionUI) abilitySelectionUI->HideTargetSelection();
    // With no listener or no ability there is no action to hand out; the choice is dropped and the
    // state cleared.
    if (!selectionFinished_.HasSubscribers() || !ability_) {
        caster_ = nullptr;
        ability_.reset();
        return;
    }
    auto action = std::make_shared<ActionParams>();
    action->caster = caster_;
    action->targets = selectedTargets_;
    action->team = playerTeam_;
    action->ability = std::move(ability_);
    action->DamageModifier = 1.0f;
    action->canPlayQTEs = true;
    action->canAnimateBattleCamera = true;
    action->isPlayerAction = true;
    // The move above has emptied ability_, and the caster is cleared before the raise, so a
    // listener may start the next selection from within the event without its state being wiped on
    // return.
    caster_ = nullptr;
    selectionFinished_.Raise(action);
}

void PlayerActionSelectionHandler::AbortSelectionSequence(IBattleCombatant& combatant) {
    // The removal of a combatant who is not choosing leaves the selection running.
    if (&combatant != caster_) return;
    StopListening();
    if (camera_) camera_->SetTargetInteraction(false, OPPONENT_TEAM);
    if (abilitySelectionUI) {
        abilitySelectionUI->MoveOut();
        abilitySelectionUI->HideTargetSelection();
    }
    caster_ = nullptr;
    ability_.reset();
}

// Ends the selection whoever is choosing; the sides and the camera picker stay set until the next
// Initialize.
void PlayerActionSelectionHandler::Cleanup() {
    StopListening();
    if (abilitySelectionUI) {
        abilitySelectionUI->MoveOut();
        abilitySelectionUI->HideTargetSelection();
    }
    caster_ = nullptr;
    ability_.reset();
}

void PlayerActionSelectionHandler::StopListening() {
    abilityConnection_.Disconnect();
    targetConnection_.Disconnect();
    arrowConnection_.Disconnect();
}

// Sorts by health lost, the Health attribute less the current health. Losses of 10, 40 and 40 with
// a count of 2 give the second and third member, in that order, as the stable sort keeps ties in
// place.
std::vector<IBattleCombatant*> PlayerActionSelectionHandler::MostHurt(const IBattleTeam& team, int count) {
    std::vector<IBattleCombatant*> members = team.LivingMembers();
    auto lost = [](const IBattleCombatant* member) {
        return member->BattleEntityData().Attributes().Health - member->CurrentHealth();
    };
    std::stable_sort(members.begin(), members.end(),
                     [&](const IBattleCombatant* a, const IBattleCombatant* b) { return lost(a) > lost(b); });
    // A negative count becomes 0 and one above the size keeps everybody, so resize never adds null
    // pointers. Unhurt members are kept too if the count reaches them.
    members.resize(std::min(members.size(), static_cast<std::size_t>(std::max(count, 0))));
    return members;
}

}  // namespace Kestrune
