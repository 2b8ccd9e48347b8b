/*
 * Lets quick-time events be watched and played from the command line. Installing first loads the
 * quick-time assets, and stops the start if that fails; then it sets up the live line, a `look`
 * section and the commands `press`, `release` and `quicktime`. `quicktime` hands a prey's list to
 * the scene's handler, and a shared QuickTimePlay follows the results to decide when the chase
 * event gives way to the final one. Live-view taps go through the UI input by path, so they take
 * the same route as other widget taps.
 */
#include "QteCommands.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "FrontEnd.h"
#include "ScreenPoint.h"
#include "abilities/Abilities.h"
#include "abilities/Ability.h"
#include "abilities/AbilityResource.h"
#include "abilities/PreyType.h"
#include "app/MainSceneGameManager.h"
#include "app/StateMachine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Time.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIInput.h"
#include "qte/DotHandler.h"
#include "qte/DotQTE.h"
#include "qte/FillBarQTE.h"
#include "qte/QTEAssetLibrary.h"
#include "qte/QTEHandlerMain.h"
#include "qte/QTEList.h"
#include "qte/QuickTimeArgument.h"
#include "qte/QuickTimeEvent.h"
#include "qte/QuickTimeEventScriptiable.h"
#include "qte/SlideBarQTE.h"

namespace kestrune_app {

namespace {

using Kestrune::QTE::QTEHandlerMain;
using Kestrune::QTE::QuickTimeArgument;

// The prey kinds that are hunted, as their hunt lists are named.
constexpr std::array<std::pair<Kestrune::PreyType, const char*>, 4> PREY_NAMES{{
    {Kestrune::PreyType::Rabbit, "Rabbit"},
    {Kestrune::PreyType::Sheep, "Sheep"},
    {Kestrune::PreyType::Gazelle, "Gazelle"},
    {Kestrune::PreyType::Giraffe, "Giraffe"},
}};
// Path of the bar widget, used both as the hint in `look` and as the default target of a live-view
// tap.
constexpr const char* BAR_PATH = "QuickTime/Bar/Frame";

// Collects what the asset library must be able to supply: a hunt list per prey name, the ability
// names, and the abilities that need a list of their own. LoadAll gets this before any command is
// registered.
Kestrune::QTE::QTEAssetRequirements Requirements() {
    Kestrune::QTE::QTEAssetRequirements requirements;
    for (const auto& [prey, name] : PREY_NAMES) requirements.huntLists.emplace_back(name);
    for (std::string_view name : Kestrune::ABILITY_NAMES) requirements.abilityNames.emplace_back(name);
    // Empty database entries are skipped, and only abilities with a quick-time event are required
    // to have a list.
    for (const Kestrune::Ability* ability : Kestrune::AbilityResource::AbilityDatabase())
        if (ability && ability->HasQTE())
            requirements.abilitiesNeedingLists.emplace_back(Kestrune::AbilityName(ability->AbilityKey()));
    // Passed as a callback, so the library can ask about prefabs by name without holding a list of
    // them.
    requirements.templateExists = [](std::string_view name) { return engine::Prefabs::Has(name); };
    return requirements;
}

// The chase owns the handler while it runs; a list played over it would count as the chase's taps.
bool HuntRunning() {
    Kestrune::MainSceneGameManager* manager = engine::Service<Kestrune::MainSceneGameManager>::Find();
    const StateMachine* machine = manager ? manager->gameStateMachine.Get() : nullptr;
    // The run-up counts as well as the chase, so a list cannot be started just before the hunt
    // needs the handler.
    return machine && machine->Started() &&
           (machine->GetActiveState() == StateNames::PreHunt ||
            machine->GetActiveState() == StateNames::Hunt);
}

// Takes the first handler found, whether or not it is playing; null when the scene has none.
QTEHandlerMain* Handler(engine::Engine& engine) {
    return engine.FindObjectOfType<QTEHandlerMain>();
}

// The hunt and the battle each have a handler; the one with an event running is the one shown.
const QTEHandlerMain* PlayingHandler(engine::Engine& engine) {
    for (const QTEHandlerMain* handler : engine.FindObjectsOfType<QTEHandlerMain>())
        if (handler->currentQTE) return handler;
    return nullptr;
}

std::string Fixed(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

// Numbers get two decimals, so one hit out of three that fails reads "1.00 of 3.00, failure".
std::string ResultText(const QuickTimeArgument& result) {
    return Fixed(result.Successes) + " of " + Fixed(result.Total) + ", " +
           (result.WasSuccessful ? "success" : "failure");
}

// Plays a prey's hunt list the way the hunt will: every successful chase result counts, and once the
// chase event's required successes are in, its loop stops and the final event decides.
struct QuickTimePlay {
    std::string prey;
    // Successful results of the chase event so far; failures neither add to it nor reset it.
    int successes = 0;
    // Set once the chase event is finished. From then on the next result is taken as that of the
    // final event.
    bool final = false;
    // Kept after the play ends so that `look` can still show it; cleared by the next Start.
    std::optional<std::string> lastResult;
    engine::Connection results;

    // Resets everything from a previous play, subscribes to the handler's results, and then shows
    // the list. The caller must pass a list with at least one entry, as the first entry supplies
    // the required number of taps.
    void Start(QTEHandlerMain& handler, const Kestrune::QTE::QTEList& list, std::ostream& out) {
        // Disconnected before the events are stopped, so a result raised by stopping could not be
        // counted for the old play.
        results.Disconnect();
        handler.StopEventsImmediately();
        successes = 0;
        final = false;
        lastResult.reset();
        const int required = list.listInOrder.front().QTE->successfulTapsRequired;
        // A reference that can be tested later: the handler belongs to the scene and may be gone
        // when a result arrives.
        engine::Ref<QTEHandlerMain> live = &handler;
        // The handler captures `this` and the stream, so both must outlive the connection; the
        // shutdown step disconnects it.
        results = handler.eventDone.Subscribe([this, live, required, &out](const QuickTimeArgument& result) {
            lastResult = ResultText(result);
            out << "quick-time result: " << *lastResult << '\n';
            if (!live) return;
            // Tested before the counting below, so the result of the final event ends the play and
            // is not added to the successes.
            if (final) {
                out << "the " << prey
                    << " hunt's final event: " << (result.WasSuccessful ? "caught" : "escaped") << '\n';
                results.Disconnect();
                live->StopEventsImmediately();
                return;
            }
            // A failure returns before the increment. With 3 required, the first two successes
            // return at 1 and 2; the third makes 3 < 3 false and moves on to the final event.
            if (!result.WasSuccessful || ++successes < required) return;
            final = true;
            // Ends only the repetition of the chase event, so the handler can go on to the final
            // event of the list.
            live->StopCurrentEventLoop();
        });
        // Shown only after subscribing, so that no result can come before there is a listener.
        handler.DisplayEventScreen(list);
    }
};

// One line per living dot, with its path, position and remaining time. Any other kind of event
// gives an empty text.
std::string DescribeDots(const QTEHandlerMain& handler) {
    std::string text;
    const auto* dots = dynamic_cast<const Kestrune::QTE::DotQTE*>(handler.currentQTE.get());
    if (!dots) return text;
    const double now = engine::Time::RealTime();
    for (const auto& ref : dots->dots) {
        const Kestrune::QTE::DotHandler* dot = ref.Get();
        if (!dot) continue;
        const engine::Vector3 at = dot->OwnerTransform().Position();
        char line[200];
        std::snprintf(line, sizeof line, "  dot QuickTime/Dots/%s at %.0f %.0f, gone in %.2f s",
                      dot->Owner().Name().c_str(), at.x, at.y, dot->SecondsLeft());
        text += line;
        // A ring starts closing at the dot's first frame.
        if (dot->movingIn && dot->QTE && dot->timeAlive > 0) {
            // timeAlive is used as a clock reading, not a duration: `now - timeAlive` is the time
            // since the ring started. With a perfect moment of 1.5 s, a start at 10.0 and now at
            // 10.4, the ring closes in 1.1 s.
            std::snprintf(line, sizeof line, ", ring closes in %.2f s (press then, within %.2f s)",
                          dot->PerfectMoment() - (now - dot->timeAlive), dot->QTE->successDeltaInSeconds);
            text += line;
        }
        text += '\n';
    }
    return text;
}

// The bar drawn in cells: `^` the needle (or the fill's end), `T` the target.
std::string DrawnBar(std::optional<float> needle, std::optional<float> target) {
    constexpr int CELLS = 30;
    std::string cells(CELLS, '-');
    // Maps a completion from 0 to 1 onto a cell: 0.5 gives cell 15. A value of 1 would give 30,
    // one past the end, so the result is clamped to 29; values below 0 land in cell 0.
    const auto cell = [](float at) { return std::clamp(static_cast<int>(at * CELLS), 0, CELLS - 1); };
    // The target is drawn first, so when both fall in the same cell the needle covers it.
    if (target) cells[static_cast<std::size_t>(cell(*target))] = 'T';
    if (needle) cells[static_cast<std::size_t>(cell(*needle))] = '^';
    return "[" + cells + "]";
}

// The running event on one line, as the live view redraws it.
std::optional<std::string> LiveLine(engine::Engine& engine) {
    const QTEHandlerMain* handler = Handler(engine);
    // Nullopt means that no event is running and there is no line to draw.
    if (!handler || !handler->currentQTE) return std::nullopt;
    const auto& event = *handler->currentQTE;
    std::string text = event.name + " ";
    // A slide bar draws needle and target, a fill bar only the end of its fill; other events go
    // straight to their description.
    if (const auto* slide = dynamic_cast<const Kestrune::QTE::SlideBarQTE*>(&event))
        text += DrawnBar(slide->NeedleCompletion(), slide->barPosition) + " ";
    else if (const auto* fill = dynamic_cast<const Kestrune::QTE::FillBarQTE*>(&event))
        text += DrawnBar(fill->FillCompletion(), std::nullopt) + " ";
    text += event.Describe();
    if (const auto* dots = dynamic_cast<const Kestrune::QTE::DotQTE*>(&event)) {
        const double now = engine::Time::RealTime();
        // Numbers only the dots that still exist, so the first one printed is always 1, and that
        // is the dot a live tap goes to.
        int order = 0;
        for (const auto& ref : dots->dots) {
            const Kestrune::QTE::DotHandler* dot = ref.Get();
            if (!dot) continue;
            char part[96];
            // The same test as in DescribeDots: once the ring is moving its closing time is shown,
            // before that the time until the dot disappears.
            if (dot->movingIn && dot->QTE && dot->timeAlive > 0)
                std::snprintf(part, sizeof part, " | %d: %s ring %.2f s", ++order,
                              dot->Owner().Name().c_str(), dot->PerfectMoment() - (now - dot->timeAlive));
            else
                std::snprintf(part, sizeof part, " | %d: %s gone in %.1f s", ++order,
                              dot->Owner().Name().c_str(), dot->SecondsLeft());
            text += part;
        }
    }
    char scale[48];
    std::snprintf(scale, sizeof scale, " | time x%.2f", engine::Time::TimeScale());
    text += scale;
    text += event.allowEventInteraction ? " | Enter or space taps" : " | wait";
    return text;
}

// A key in the live view: the tap a player's finger would give, on the bar or the first dot shown.
bool TapLiveEvent(engine::Engine& engine, std::string& error) {
    const QTEHandlerMain* handler = Handler(engine);
    if (!handler || !handler->currentQTE) {
        error = "no quick-time event is running";
        return false;
    }
    // The bar is the default target; only a dot event replaces it.
    std::string path = BAR_PATH;
    if (const auto* dots = dynamic_cast<const Kestrune::QTE::DotQTE*>(handler->currentQTE.get())) {
        path.clear();
        // Takes the first dot that still exists, skipping references whose dot has gone.
        for (const auto& ref : dots->dots)
            if (const Kestrune::QTE::DotHandler* dot = ref.Get()) {
                path = "QuickTime/Dots/" + dot->Owner().Name();
                break;
            }
        if (path.empty()) return true;  // between dots: a tap on nothing
    }
    // The tap goes to the widget by its path, so it can still be refused, and the error then
    // points to the log.
    if (!engine::ui::UIInput::TapPath(path)) {
        error = "the quick-time event took no tap (see `log`)";
        return false;
    }
    return true;
}

}  // namespace

void InstallQuickTime(FrontEnd& frontEnd) {
    // Loading comes first, and a failure returns at once, so no quick-time command or `look`
    // section is registered without its assets.
    if (!Kestrune::QTE::QTEAssetLibrary::LoadAll(Requirements())) {
        frontEnd.StopStart("the quick-time assets could not be read: " +
                           Kestrune::QTE::QTEAssetLibrary::FirstFault());
        return;
    }
    // The first callback supplies the text of the live view, the second handles a key pressed in
    // it.
    frontEnd.SetLiveLine([&frontEnd] { return LiveLine(frontEnd.Engine()); },
                         [&frontEnd](std::string& error) { return TapLiveEvent(frontEnd.Engine(), error); });
    // One play shared by the shutdown step, the `look` section and the command, so its result and
    // its subscription outlive a single command.
    auto play = std::make_shared<QuickTimePlay>();
    frontEnd.AddShutdownStep([play] { play->results.Disconnect(); });

    frontEnd.AddLookSection([&frontEnd, play]() -> std::string {
        // Picks the handler that has an event running, since a scene can hold more than one. This
        // also makes the dereference of currentQTE below valid.
        const QTEHandlerMain* handler = PlayingHandler(frontEnd.Engine());
        if (!handler) return {};
        const auto& event = *handler->currentQTE;
        std::string text = "quick-time " + event.name + ": " + event.Describe() + " | taps " +
                           (event.allowEventInteraction ? "on" : "off");
        // Dots have a path each, printed by DescribeDots, so the bar's path is shown only for the
        // other kinds.
        if (std::string_view(event.KindName()) != "Dots") text += std::string(" | tap ") + BAR_PATH;
        text += '\n' + DescribeDots(*handler);
        if (play->lastResult) text += "  last result: " + *play->lastResult + '\n';
        return text;
    });
    // The finger stays down after the command returns; `drag X Y` then moves it and `release`
    // lifts it.
    frontEnd.AddCommand("press", "press X Y", "put a finger down at screen pixel X, Y and keep it there",
                        [](const FrontEnd::Args& args, std::string& error) {
                            const auto point = ParseScreenPoint(args, "press 640 360", error);
                            if (!point) return false;
                            engine::ui::PointerInput::Press(*point);
                            return true;
                        });
    frontEnd.AddCommand("release", "release", "lift the finger that `press` put down",
                        [](const FrontEnd::Args& args, std::string& error) {
                            if (!args.empty()) {
                                error = "release takes no arguments";
                                return false;
                            }
                            // Refused when no finger is down, so a forgotten `press` is noticed
                            // and not silently accepted.
                            if (!engine::ui::PointerInput::Held()) {
                                error = "no finger is down (see `press`)";
                                return false;
                            }
                            engine::ui::PointerInput::Release();
                            return true;
                        });
    frontEnd.AddCommand(
        "quicktime", "quicktime PREY|stop",
        "play the quick-time events of a prey's hunt (Rabbit, Sheep, ...)",
        [&frontEnd, play](const FrontEnd::Args& args, std::string& error) {
            QTEHandlerMain* handler = Handler(frontEnd.Engine());
            if (args.size() != 1) {
                error = "quicktime needs a prey, e.g. `quicktime Rabbit`, or `quicktime stop`";
                return false;
            }
            if (!handler) {
                error = "there are no quick-time events in this scene";
                return false;
            }
            // Tested before `stop` is handled, so the command can neither replace nor stop the
            // events of a real hunt.
            if (HuntRunning()) {
                error = "a hunt is on: its chase plays its own quick-time events";
                return false;
            }
            if (args[0] == "stop") {
                // The subscription goes first, so stopping cannot print a result or advance the
                // play.
                play->results.Disconnect();
                handler->StopEventsImmediately();
                return true;
            }
            // `stop` has been dealt with above, so any word that gets here is looked up as the
            // name of a hunt list.
            const auto list = Kestrune::QTE::QTEAssetLibrary::FindList(args[0]);
            if (!list) {
                error = "no prey '" + args[0] + "' has quick-time events (Rabbit, Sheep, Gazelle, Giraffe)";
                return false;
            }
            // Set before Start because the message about the final event names the prey from this
            // field.
            play->prey = args[0];
            play->Start(*handler, *list, frontEnd.Out());
            return true;
        });
}

}  // namespace kestrune_app
