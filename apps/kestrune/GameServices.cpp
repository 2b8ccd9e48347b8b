/*
 * Sets up what the game stands on: notifications, the room client, the name filter, the content
 * files, the saved language and the scenes. The notification and room objects are registered as
 * bare pointers in global service slots, while a shutdown step captures the shared pointer, keeps
 * the object alive and clears the slot at the end. Content loading stops at the first required
 * file that fails and leaves the rest of that step undone. Booting registers the scenes, adds the
 * fields `look` prints and then asks for the first scene.
 */
#include "GameServices.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "BodyLook.h"
#include "FrontEnd.h"
#include "LabelLook.h"
#include "SoundCommands.h"
#include "app/MainSceneGameManager.h"
#include "app/StateMachine.h"
#include "app/TransDDOL.h"
#include "core/time/PreferencesUtility.h"
#include "core/util/GameSettings.h"
#include "core/util/ProfanityCheck.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/i18n/Localization.h"
#include "platform/FileLocalNotifications.h"
#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"
#include "platform/NatsRoomClient.h"
#include "platform/PreferenceStores.h"
#include "platform/RoomClient.h"
#include "progression/quests/ProgressQuestAssets.h"
#include "scenes/GameScenes.h"
#include "wolves/roster/CharacterManager.h"

namespace kestrune_app {

namespace {

// Plain store, text: the language the player chose last.
constexpr const char* LANGUAGE_KEY = "Language";

void InstallNotifications(FrontEnd& frontEnd) {
    auto notifications = std::make_shared<platform::FileLocalNotifications>(frontEnd.Settings().saveDir);
    engine::Service<platform::LocalNotifications>::Register(notifications.get());
    frontEnd.AddShutdownStep([notifications] { engine::Service<platform::LocalNotifications>::Reset(); });
    frontEnd.AddCommand("notifications", "notifications", "list the pending local notifications",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            if (!args.empty()) {
                                error = "notifications takes no arguments";
                                return false;
                            }
                            const auto pending = platform::LocalNotifications::Instance().Pending();
                            if (pending.empty()) frontEnd.Out() << "No notifications are pending.\n";
                            // A repeating entry prints as "  id 3 | due ... | every 3600 s |
                            // title: text"; with repeatSeconds 0 the "every" part is left out.
                            for (const auto& n : pending) {
                                frontEnd.Out() << "  id " << n.id << " | due " << n.due.ToText();
                                if (n.repeatSeconds > 0)
                                    frontEnd.Out() << " | every " << n.repeatSeconds << " s";
                                frontEnd.Out() << " | " << n.title << ": " << n.text << '\n';
                            }
                            return true;
                        });
}

// Posts to the engine's main thread, from any thread, until it is closed; then drops what comes.
class MainThreadGate {
public:
    explicit MainThreadGate(engine::Engine& engine) : engine_(&engine) {}
    void Post(std::function<void()> action) {
        // The lock is held across the engine call, not just the null check, so Close cannot slip
        // in between and let the engine go while a post is under way.
        std::lock_guard lock(mutex_);
        if (engine_) engine_->MainThread().Post(std::move(action));
    }
    // Waits for a post in progress. Once it returns, later posts find a null engine and their
    // actions are dropped without running.
    void Close() {
        std::lock_guard lock(mutex_);
        engine_ = nullptr;
    }

private:
    // Guards engine_, which the posting threads read and Close clears.
    std::mutex mutex_;
    engine::Engine* engine_;
};

// Picks one of two room clients. The shared server needs both --online and an address; --online
// alone gives the in-process service marked reachable, and an address without --online is ignored,
// giving the in-process service marked unreachable.
void InstallRoomService(FrontEnd& frontEnd) {
    if (frontEnd.Settings().online && !frontEnd.Settings().roomServer.empty()) {
        // The connection's reader thread posts what it hears to the main thread until the engine goes;
        // the client itself outlives the scene's teardown, which still says goodbye to the room.
        auto gate = std::make_shared<MainThreadGate>(frontEnd.Engine());
        // Runs before the engine is taken down, whereas the client's own shutdown step runs after
        // it. In between the client still exists, but what it posts goes nowhere.
        frontEnd.AddBeforeEngineTeardownStep([gate] { gate->Close(); });
        auto client = std::make_shared<platform::NatsRoomClient>(
            frontEnd.Settings().roomServer,
            [gate](std::function<void()> action) { gate->Post(std::move(action)); },
            frontEnd.Settings().roomExpirySeconds);
        engine::Service<platform::RoomClient>::Register(client.get());
        engine::Log::Info("Rooms are shared through the room server at " + frontEnd.Settings().roomServer);
        // The slot is cleared first, so a lookup cannot find a client that is being destroyed. The
        // lambda is mutable because it resets its own captured pointer.
        frontEnd.AddShutdownStep([client]() mutable {
            engine::Service<platform::RoomClient>::Reset();
            client.reset();
        });
        // Leaving here also means `dropconnection` is not added when rooms go through the room
        // server.
        return;
    }
    auto service = std::make_shared<platform::InProcessRoomService>();
    service->reachable = frontEnd.Settings().online;
    engine::Engine& engine = frontEnd.Engine();
    auto client = std::make_shared<platform::InProcessRoomClient>(
        *service, [&engine](std::function<void()> action) { engine.MainThread().Post(std::move(action)); });
    engine::Service<platform::RoomClient>::Register(client.get());
    // Developer mode: the service drops this game's connection, as a network that fails or a server
    // that throws the player out would.
    frontEnd.AddCommand("dropconnection", "dropconnection timeout|limit|logic",
                        "developer mode: the room service drops this game (a lost connection, its user "
                        "limit 1042, its own logic 1043)",
                        [&frontEnd, raw = service.get(), mine = client.get()](const FrontEnd::Args& args,
                                                                              std::string& error) {
                            static const std::map<std::string, platform::DisconnectCause> causes = {
                                {"timeout", platform::DisconnectCause::ServerTimeout},
                                {"limit", platform::DisconnectCause::DisconnectByServerUserLimit},
                                {"logic", platform::DisconnectCause::DisconnectByServerLogic},
                            };
                            // A wrong number of arguments is folded into the same result as an
                            // unknown word: "limit" finds DisconnectByServerUserLimit, while no
                            // argument, "limit logic" or "foo" all end at causes.end(). Outside
                            // developer mode even a valid word is refused, with a different
                            // message.
                            const auto cause = args.size() == 1 ? causes.find(args[0]) : causes.end();
                            if (!frontEnd.Settings().developer || cause == causes.end()) {
                                error = frontEnd.Settings().developer
                                            ? "dropconnection timeout|limit|logic"
                                            : "dropconnection is for developer mode";
                                return false;
                            }
                            // Both pointers are bare, so the command does not extend the life of
                            // the service or the client; the shutdown step below owns them.
                            raw->Drop(*mine, cause->second);
                            return true;
                        });
    // The client was built on a reference to the service, so it is released first.
    frontEnd.AddShutdownStep([service, client]() mutable {
        engine::Service<platform::RoomClient>::Reset();
        client.reset();
        service.reset();
    });
}

}  // namespace

void InstallDeviceServices(FrontEnd& frontEnd) {
    InstallNotifications(frontEnd);
    InstallRoomService(frontEnd);
    // Unlike the content files, a missing word list gives just a warning and the start goes on.
    if (!Kestrune::ProfanityCheck::UseWordListFilter(KESTRUNE_ASSETS_DIR))
        engine::Log::Warning("Some bad-word lists could not be loaded; the name checks use what did load");
}

// Each failed load records a start error and returns, so the language hook, the sound commands and
// the wolf looks are set up only when every file was usable.
void InstallContent(FrontEnd& frontEnd) {
    const std::filesystem::path assets = KESTRUNE_ASSETS_DIR;
    auto& localization = engine::i18n::Localization::Shared();
    if (!localization.LoadTables(assets / "i18n")) {
        frontEnd.StopStart("the term tables in " + (assets / "i18n").string() +
                           " could not be read (see the log)");
        return;
    }
    auto& settings = Kestrune::GameSettings::Shared();
    // The settings object is shared and loads are layered onto it, so a fresh one is assigned
    // first to drop any values from before.
    settings = Kestrune::GameSettings();
    if (!settings.Load(assets / "settings.json")) {
        frontEnd.StopStart("the settings file " + (assets / "settings.json").string() +
                           " could not be read (see the log)");
        return;
    }
    // Loaded into the same object after the shipped file: a key in both takes the developer's
    // value, a key missing here keeps the shipped one.
    if (const auto& mine = frontEnd.Settings().settingsFile; mine && !settings.Load(*mine)) {
        frontEnd.StopStart("the settings file " + *mine +
                           " given by --settings could not be used (see the log)");
        return;
    }
    if (!Kestrune::ProgressQuestAssets::Load(assets)) {
        frontEnd.StopStart("the progress quests in " +
                           (assets / Kestrune::ProgressQuestAssets::FILE_NAME).string() +
                           " could not be used (see the log)");
        return;
    }
    if (!engine::AudioClipLibrary::Shared().LoadShippedClips()) {
        frontEnd.StopStart("the clip list in " + (assets / "audio").string() +
                           " could not be read (see the log)");
        return;
    }
    // The chosen language is remembered across runs; an unknown saved one falls back to English.
    localization.SetLanguageRememberHook([](const engine::i18n::Language& language) {
        platform::Prefs::Plain().SetString(LANGUAGE_KEY, language.name);
    });
    // Needs the preference store and the term tables, both set up earlier. An empty result means
    // no language was saved, and the current one is left alone; a name SetLanguage rejects leads
    // to English.
    const std::string saved = platform::Prefs::Plain().GetString(LANGUAGE_KEY);
    if (!saved.empty() && !localization.SetLanguage(saved)) localization.SetLanguage("English");
    // Hands over a function rather than a name, so the check can ask for the language in use at
    // that moment, even after the player changes it.
    Kestrune::ProfanityCheck::SetCurrentLanguageProvider(
        [] { return std::string(engine::i18n::Localization::Shared().CurrentLanguageName()); });
    AddSoundCommands(frontEnd);
    // The remember hook writes to the plain store. This step was added after the save's, so it
    // runs earlier and removes the hook before that store is closed and unregistered.
    frontEnd.AddShutdownStep([] {
        engine::i18n::Localization::Shared().SetLanguageRememberHook(nullptr);
        Kestrune::ProfanityCheck::SetCurrentLanguageProvider(nullptr);
    });
    InstallWolfLooks(frontEnd);
}

void InstallBoot(FrontEnd& frontEnd) {
    engine::Engine& engine = frontEnd.Engine();
    Kestrune::RegisterScenes(engine);
    // Gives the preferences code two callbacks for a reset: one clears the cached character data,
    // the other is TransDDOL::ReloadInit. The shutdown step below takes both away again.
    Kestrune::PreferencesUtility::SetResetSteps(
        [] { Kestrune::CharacterManager::Instance().ClearCachedCharacterData(); },
        &Kestrune::TransDDOL::ReloadInit);
    frontEnd.AddShutdownStep([] { Kestrune::PreferencesUtility::SetResetSteps(nullptr, nullptr); });

    // The field is left out while there is no manager, while it has no state machine, or until
    // that machine has started; GetActiveState is asked only after those checks.
    frontEnd.AddLookField("state", []() -> std::optional<std::string> {
        auto* manager = engine::Service<Kestrune::MainSceneGameManager>::Find();
        StateMachine* machine = manager ? manager->gameStateMachine.Get() : nullptr;
        if (!machine || !machine->Started()) return std::nullopt;
        return std::string(StateNamesToString(machine->GetActiveState()));
    });
    AddBodyLook(frontEnd);
    AddLabelLook(frontEnd);
    // Requested by name, so it has to follow RegisterScenes above.
    engine.LoadScene("Init");
}

}  // namespace kestrune_app
