/*
 * Describes a running battle for `look`, starts one from the world for `battle ANIMAL`, and
 * watches the end of each frame to announce a loss. The battle objects are looked up anew on each
 * call, so nothing is remembered from one battle to the next except whether the loss was told.
 * StartWorldBattle hands its choices over through the static BattleData and switches the state
 * machine last. PlayerWon gives the result to both the description and the frame watcher.
 */
#include "BattleCommands.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "FrontEnd.h"
#include "app/BattleState.h"
#include "app/StateMachine.h"
#include "battle/ActionExecutionHandler.h"
#include "battle/BattleAnimalDataFactory.h"
#include "battle/BattleArenaResource.h"
#include "battle/BattleData.h"
#include "battle/BattleEntityController.h"
#include "battle/BattleEntityTeam.h"
#include "battle/BattleTeamEntityData.h"
#include "battle/BattleTimer.h"
#include "battle/BattleWolfData.h"
#include "battle/PlayerActionSelectionHandler.h"
#include "core/util/DeveloperMode.h"
#include "engine/Engine.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"
#include "world/Area.h"
#include "world/CreatureKinds.h"

namespace kestrune_app {

namespace {

using namespace Kestrune;

const char* StageName(BattleState::Stage stage) {
    switch (stage) {
        case BattleState::Stage::Opening:
            return "opening";
        case BattleState::Stage::PreBattle:
            return "pick your wolves";
        case BattleState::Stage::Fighting:
            return "fighting";
        case BattleState::Stage::Paused:
            return "paused";
        case BattleState::Stage::Ending:
            return "over";
        default:
            return "idle";
    }
}

// Gives one line for one combatant; `choosing` is the member the player is picking an action for,
// or null. The const_cast is there to reach AttackTimer from a const reference, and the timer is
// only read. Health below zero is shown as zero, so -12 of 80 reads "health 0/80".
std::string DescribeCombatant(const BattleEntityController& combatant, const IBattleCombatant* choosing) {
    char text[200];
    const BattleTimer& timer = const_cast<BattleEntityController&>(combatant).AttackTimer();
    // Only the member whose countdown runs has an attack coming; the timer counts the seconds left.
    char countdown[48] = "";
    // A finished timer leaves the text empty, so the line has no countdown part. A time slightly
    // below zero is printed as 0.0.
    if (!timer.Finished)
        std::snprintf(countdown, sizeof countdown, " | attack in %.1f s", std::max(timer.CurrentTime, 0.0f));
    std::snprintf(
        text, sizeof text, "  %s | health %d/%d%s%s%s%s\n",
        combatant.displayName.empty() ? combatant.Owner().Name().c_str() : combatant.displayName.c_str(),
        std::max(combatant.CurrentHealth(), 0), combatant.TotalHealth(),
        combatant.HasShield() ? " | shield" : "", combatant.HasPoison() ? " | poison" : "", countdown,
        &combatant == choosing ? " | your turn: choose"
        : combatant.Dead()     ? " | dead"
                               : "");
    return text;
}

// A battle is over once one side has no one standing; the player's side first.
std::optional<bool> PlayerWon(BattleState& state) {
    // An empty result means not decided, or no arena to ask, which callers must keep apart from
    // false, a lost battle.
    if (state.CurrentStage() != BattleState::Stage::Ending) return std::nullopt;
    BattleArenaResource* arena = state.battleArenaResource.Get();
    if (!arena) return std::nullopt;
    // Team 0 is the player's side. Just that side is counted, so a battle that leaves nobody
    // standing on either side reads as lost.
    return !arena->Team(0).LivingMembers().empty();
}

// Returns an empty text when there is no engine, no battle state or an idle one, so `look` shows
// nothing about battles then.
std::string DescribeBattle() {
    engine::Engine* engine = engine::Engine::Current();
    auto* state = engine ? engine->FindObjectOfType<BattleState>() : nullptr;
    if (!state || state->CurrentStage() == BattleState::Stage::Idle) return {};
    std::string out = "battle: ";
    // A quest battle brings its own team: there is nothing to pick, only the start.
    if (state->CurrentStage() == BattleState::Stage::PreBattle && !BattleData::CanSelectTeam())
        out += "ready to start";
    else
        out += StageName(state->CurrentStage());
    if (state->CurrentStage() == BattleState::Stage::PreBattle)
        out += " | energy cost " + std::to_string(state->energyCostForBattle);
    // The condition tests whether there is a result, not what it is: a lost battle holds false and
    // still enters the branch.
    if (const auto won = PlayerWon(*state)) out += *won ? " | battle won" : " | battle lost";
    out += "\n";
    BattleArenaResource* arena = state->battleArenaResource.Get();
    auto* choice = engine->FindObjectOfType<PlayerActionSelectionHandler>();
    // Stays null unless an ability or a target is being picked, so no combatant is marked with
    // "your turn" in between.
    const IBattleCombatant* choosing =
        choice && (choice->ChoosingAbility() || choice->ChoosingTarget()) ? choice->Caster() : nullptr;
    if (choice && choice->ChoosingTarget()) out += "  choose a target: tap an arrow\n";
    auto* queue = engine->FindObjectOfType<ActionExecutionHandler>();
    if (queue && queue->QuickTimeRunning()) out += "  quick-time event running\n";
    if (!arena) return out;
    for (int side = 0; side < 2; ++side) {
        out += side == 0 ? " your team:\n" : " opponents:\n";
        // Members that have fallen are not in this list, and those that are not a
        // BattleEntityController are passed over without a line.
        for (IBattleCombatant* member : arena->Team(side).LivingMembers())
            if (auto* combatant = dynamic_cast<BattleEntityController*>(member))
                out += DescribeCombatant(*combatant, choosing);
    }
    return out;
}

// All checks come before the first write to BattleData, so a refused command leaves the data of
// the last battle as it was.
bool StartWorldBattle(const FrontEnd::Args& args, std::string& error) {
    if (!DeveloperMode::IsOn()) {
        error = "battle: developer mode is off (start with --developer)";
        return false;
    }
    if (args.size() != 1) {
        error = "usage: battle ANIMAL";
        return false;
    }
    std::optional<EnvironmentArea> area;
    AnimalType animal = AnimalType::Null;
    // The loop does not stop at a match: if an animal stands in several rows, the last one gives
    // the area. Rows without an animal are skipped, so Null can never be chosen.
    for (const AreaRow& row : Area::AREA_TABLE)
        if (row.animal != AnimalType::Null && CreatureKinds::AnimalName(row.animal) == args[0]) {
            area = row.area;
            animal = row.animal;
        }
    engine::Engine* engine = engine::Engine::Current();
    auto* machine = engine ? engine->FindObjectOfType<StateMachine>() : nullptr;
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    std::shared_ptr<CharacterEntity> wolf = hub ? hub->GetSelectedCharacter() : nullptr;
    if (!area) {
        error = "battle: no fighting animal named " + args[0];
        return false;
    }
    if (!machine || !wolf || machine->RunningState() != StateNames::Normal) {
        error = "battle: only from the world, with a wolf selected";
        return false;
    }
    // Without an XP bank the level falls back to 1. All three opponents are generated at this
    // level.
    const int level = hub->GetPlayerXpBank() ? hub->GetPlayerXpBank()->PlayerLevel() : 1;
    // As a tap on the animal in the world fills it.
    BattleData::SetBattleArea(*area);
    // Only the first place is filled, with the selected wolf; the other two stay empty and team
    // selection is switched on below.
    BattleData::SetBattleTeam1Data(BattleTeamEntityData(BattleWolfData::For(wolf), nullptr, nullptr));
    BattleData::SetBattleTeam2Data(
        BattleTeamEntityData(BattleAnimalDataFactory::GenerateBattleAnimalData(animal, level),
                             BattleAnimalDataFactory::GenerateBattleAnimalData(animal, level),
                             BattleAnimalDataFactory::GenerateBattleAnimalData(animal, level)));
    BattleData::SetIsQuestBattle(false);
    // DescribeBattle reads this back: with selection allowed, the stage before the fight shows as
    // "pick your wolves" instead of "ready to start".
    BattleData::SetCanSelectTeam(true);
    BattleData::SetAnimalFought(animal);
    BattleData::SetLockedCharacters({wolf});
    // Comes after the whole of BattleData is set, so that the battle state never starts on
    // half-filled data.
    machine->GoToState(StateNames::Battle);
    return true;
}

}  // namespace

void InstallBattle(FrontEnd& frontEnd) {
    frontEnd.AddLookSection(DescribeBattle);
    // A lost battle fades straight back to the world: the player is told when it is lost, not left to
    // guess from the Main screen that follows.
    auto told = std::make_shared<bool>(false);
    // The connection is shared with the shutdown step, which disconnects it so that no later frame
    // calls into frontEnd.
    auto watch =
        std::make_shared<engine::Connection>(frontEnd.Engine().FrameEnded.Subscribe([&frontEnd, told] {
            auto* state = frontEnd.Engine().FindObjectOfType<BattleState>();
            const std::optional<bool> won = state ? PlayerWon(*state) : std::nullopt;
            // A frame without a decided battle arms the message again, so the next loss is told
            // too.
            if (!won) {
                *told = false;
                return;
            }
            // A lost battle stays in its ending stage for many frames: the first prints the
            // message and sets the flag, the following ones stop here.
            if (*won || *told) return;
            *told = true;
            frontEnd.Out() << "battle lost\n" << std::flush;
        }));
    frontEnd.AddShutdownStep([watch] { watch->Disconnect(); });
    frontEnd.AddCommand("battle", "battle ANIMAL",
                        "developer mode: start a world battle against a fighting animal (Bull, Rhino, ...)",
                        StartWorldBattle);
}

}  // namespace kestrune_app
