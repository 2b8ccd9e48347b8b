/*
 * Reports hunts in two ways: a `look` section that describes the current run-up or chase, and a
 * message printed when a hunt ends. The section reads the main scene's state machine afresh on
 * each `look` and stays empty in other states. The message comes from a HuntWatch, which looks for
 * the scene's HuntState at every scene load and subscribes to its end event. Shutdown steps
 * disconnect both the scene-load and the hunt subscription.
 */
#include "HuntCommands.h"

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "FrontEnd.h"
#include "app/HuntState.h"
#include "app/MainSceneGameManager.h"
#include "app/PreHuntState.h"
#include "app/StateMachine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "world/AnimalPrey.h"
#include "world/CreatureKinds.h"
#include "world/PlayerSpawner.h"

namespace kestrune_app {

namespace {

// Null when the scene has no game manager or the manager holds no state machine, so callers must
// test the result.
StateMachine* Machine() {
    Kestrune::MainSceneGameManager* manager = engine::Service<Kestrune::MainSceneGameManager>::Find();
    return manager ? manager->gameStateMachine.Get() : nullptr;
}

// Straight-line distance in all three axes, height included. It returns 0 when there is no spawner
// or no wolf, so a printed 0.0 m can also mean that the wolf is absent.
float DistanceToWolf(const Kestrune::AnimalPrey& target) {
    Kestrune::PlayerSpawner* spawner = engine::Service<Kestrune::PlayerSpawner>::Find();
    const engine::GameObject* wolf = spawner ? spawner->PlayerHorse() : nullptr;
    if (!wolf) return 0;
    return glm::length(target.OwnerTransform().Position() - wolf->transform.Position());
}

std::string DescribePreHunt(const Kestrune::PreHuntState& state) {
    const Kestrune::AnimalPrey* target = state.Target();
    if (!target) return "run at: no target\n";
    char text[200];
    // snprintf cuts the line at the buffer size, so a very long object name shortens the text and
    // cannot overrun it.
    std::snprintf(text, sizeof text,
                  "run at: %s, %.1f m (the %s starts within %.2f m); a touch on the world calls it off\n",
                  target->Owner().Name().c_str(), DistanceToWolf(*target),
                  target->isPrey ? "chase" : "battle",
                  std::sqrt(Kestrune::PreHuntState::LET_RABBIT_GET_AHEAD_DIST));
    return text;
}

// Shows the distance both plain and squared, because the allowed limit is itself a squared
// distance: 5 m from the prey has to be compared as 25. A prey that no longer exists gets a short
// line of its own, before anything is read from it.
std::string DescribeHunt(const Kestrune::HuntState& state) {
    const Kestrune::AnimalPrey* prey = state.TargetPrey();
    if (!prey) return "chase: the prey is gone\n";
    char text[300];
    std::snprintf(
        text, sizeof text,
        "chase: %s, %.1f m (squared %.1f) | allowed squared distance %.1f | successes %d | %s%s%s\n",
        prey->Owner().Name().c_str(), DistanceToWolf(*prey), state.SqrDistanceToPrey(),
        state.fixedHunterSqrDistanceFromPrey, state.successfulQTEs,
        !state.InFinalSequence() ? "chasing"
        : state.isHunting        ? "final event"
                                 : "final event over",
        state.currentlyFaster ? " | wolf sprinting" : "",
        state.lettingPreySpeedUp || state.preyTooClose ? " | prey running fast" : "");
    std::string out = text;
    // Slow motion gets an extra line only when the scale differs from exactly 1. The buffer can be
    // reused here because its first text has already been copied into `out`.
    if (engine::Time::TimeScale() != 1.0f) {
        std::snprintf(text, sizeof text, "  slow motion: time scale %.2f\n", engine::Time::TimeScale());
        out += text;
    }
    return out;
}

// Tells the end of each hunt of the main scene as it happens.
struct HuntWatch {
    // The state currently subscribed to, kept so that Follow can tell a new scene's state from the
    // one it already has.
    engine::Ref<Kestrune::HuntState> watched;
    engine::Connection ended;

    void Follow(std::ostream& out) {
        engine::Engine* engine = engine::Engine::Current();
        auto* state = engine ? engine->FindObjectOfType<Kestrune::HuntState>() : nullptr;
        // The same state found again keeps its subscription; subscribing twice would print every
        // ending twice.
        if (state == watched.Get()) return;
        watched = state;
        // The old connection is dropped before the null test, so a scene without a HuntState
        // leaves no subscription behind.
        ended.Disconnect();
        if (!state) return;
        // The handler keeps a reference to the stream, so the stream must outlive the connection.
        // The prey pointer may be null, in which case the message names only the kind.
        ended = state->HuntModeEnded.Subscribe(
            [&out](Kestrune::AnimalPrey* prey, Kestrune::PreyType kind, bool success) {
                out << "the hunt of the " << Kestrune::CreatureKinds::PreyName(kind)
                    << (prey ? " " + prey->Owner().Name() : std::string())
                    << " ended: " << (success ? "caught" : "escaped") << '\n';
            });
    }
};

}  // namespace

void InstallHunt(FrontEnd& frontEnd) {
    // Shared between the scene-load handler and the shutdown step, so the watch lives on after
    // this function returns.
    auto watch = std::make_shared<HuntWatch>();
    frontEnd.AddShutdownStep([watch] { watch->ended.Disconnect(); });
    std::ostream& out = frontEnd.Out();
    engine::Connection loaded =
        frontEnd.Engine().SceneLoaded.Subscribe([watch, &out](const std::string&) { watch->Follow(out); });
    // Moved into shared ownership so that the connection survives this function and the shutdown
    // step can still reach it.
    auto keep = std::make_shared<engine::Connection>(std::move(loaded));
    frontEnd.AddShutdownStep([keep] { keep->Disconnect(); });

    frontEnd.AddLookSection([]() -> std::string {
        StateMachine* machine = Machine();
        // Started is tested before the active state is asked for; a machine that has not started
        // adds nothing to `look`.
        if (!machine || !machine->Started()) return {};
        switch (machine->GetActiveState()) {
            case StateNames::PreHunt:
                // The cast checks that the registered state has the expected type; if it is
                // missing or of another type the section stays empty.
                if (auto* state =
                        dynamic_cast<Kestrune::PreHuntState*>(machine->GetState(StateNames::PreHunt)))
                    return DescribePreHunt(*state);
                return {};
            case StateNames::Hunt:
                if (auto* state = dynamic_cast<Kestrune::HuntState*>(machine->GetState(StateNames::Hunt)))
                    return DescribeHunt(*state);
                return {};
            default:
                return {};
        }
    });
}

}  // namespace kestrune_app
