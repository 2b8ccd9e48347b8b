#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SaveDirectoryLock.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "platform/DateTime.h"
#include "platform/FakeDeviceClock.h"

namespace kestrune_app {

struct Options {
    std::string saveDir;
    std::optional<std::string> scriptFile;
    std::uint64_t seed = 0;
    bool seeded = false;
    // --clock: the local moment the device clock starts at (else the real time).
    std::optional<platform::DateTime> clock;
    // --developer: the console, the key cheats and the debug aids; never saved.
    bool developer = false;
    // --online: the room service is reachable, so rooms are joined online; without it every trip
    // ends in the offline room.
    bool online = false;
    // --no-offer-draws: for scripted play, no offer group or event screen opens by itself.
    bool noOfferDraws = false;
    // --room-server nats://HOST:PORT: with --online, rooms are shared through that room server with
    // the other games on it; without it the rooms are the game's own in-process service.
    std::string roomServer;
    // --room-expiry: how long the room server keeps a game it no longer hears from.
    int roomExpirySeconds = 15;
    // --settings: a developer's settings file, whose keys go on top of the shipped assets/settings.json.
    std::optional<std::string> settingsFile;
    // --remote-config: the JSON file whose fields are the published remote configuration (none: nothing
    // is published, every switch reads its default).
    std::optional<std::string> remoteConfigFile;
};

// Parses the command line. Returns none and fills `message` on --help or a bad argument
// (`exitCode` 0 for help, 2 for a bad argument).
std::optional<Options> ParseOptions(int argc, char** argv, std::string& message, int& exitCode);
std::string Usage();
// A whole text read as a finite number; none for anything else.
std::optional<float> ParseNumber(const std::string& word);
// $XDG_DATA_HOME/kestrune, else ~/.local/share/kestrune.
std::string DefaultSaveDir();

// Writes each line to the front end's memory (for `log`) and to the save directory's log file.
class FrontEndLogSink final : public engine::LogSink {
public:
    // An empty path keeps the lines in memory only.
    explicit FrontEndLogSink(const std::string& filePath);
    ~FrontEndLogSink() override;
    void Write(engine::LogLevel level, std::string_view text) override;
    std::vector<engine::LogLine> Recent(std::size_t count) const;

private:
    engine::CapturingLogSink memory_;
    std::FILE* file_ = nullptr;
};

// The terminal front end: steps the engine, reads commands, prints what a player would see.
class FrontEnd {
public:
    using Args = std::vector<std::string>;
    // Returns false and fills the message when the command cannot run; nothing changes then.
    using Handler = std::function<bool(const Args& args, std::string& error)>;

    FrontEnd(Options options, std::ostream& out);
    ~FrontEnd();

    engine::Engine& Engine() { return *engine_; }
    const Options& Settings() const { return options_; }
    std::ostream& Out() { return out_; }

    void AddCommand(std::string name, std::string usage, std::string help, Handler handler);
    // Fields of the first line of `look` ("scene: NAME | state: STATE | view: VIEW"); a provider
    // that returns none leaves its field out.
    void AddLookField(std::string name, std::function<std::optional<std::string>()> provider);
    // Sections printed after the first line of `look`, in order.
    void AddLookSection(std::function<std::string()> provider);
    // Whether the screen is still moving (a show or hide walk): after a command in the interactive
    // mode the frames run until no check says so, for at most MAX_SETTLE_SECONDS.
    void AddBusyCheck(std::function<bool()> busy);
    // While `line` gives a text (a quick-time event runs), the interactive mode redraws that line in
    // place about 20 times a second and a lone key (Enter, or space at the start of a line) runs `key`
    // instead of a command; other lines are commands as ever. Scripts never see it.
    void SetLiveLine(std::function<std::optional<std::string>()> line, std::function<bool(std::string&)> key);
    // Runs once the engine is torn down, in reverse order of adding (the save closes last).
    void AddShutdownStep(std::function<void()> step);
    // Runs just before the engine is taken down (the scene's own teardown still to come).
    void AddBeforeEngineTeardownStep(std::function<void()> step);
    // Shows a message to the player before the first screen (e.g. a save that had to be set aside).
    void Notify(const std::string& message);
    // A broken asset stops the start: Run() prints the message and exits non-zero. The first cause
    // is the one told; what failed after it may only be its echo.
    void StopStart(std::string message) {
        if (!startError_) startError_ = std::move(message);
    }
    // The save directory could not be held (or an asset is broken): nothing more should be set up.
    bool StartStopped() const { return startError_.has_value(); }

    int Run();  // script or interactive; the process exit code
    // One command line; false when it failed (the error is printed).
    bool Execute(const std::string& line);
    void Look();
    void StepFor(double seconds);
    // The player leaves the game for `seconds` and comes back: the application pauses, the clocks
    // move on, it resumes. No frame runs meanwhile.
    void Away(double seconds);
    bool QuitRequested() const { return quit_; }
    double FixedStep() const { return kScriptStep; }

private:
    struct Command {
        std::string usage;
        std::string help;
        Handler handler;
    };
    static constexpr double kScriptStep = 0.02;
    static constexpr double MAX_SETTLE_SECONDS = 3.0;

    void AddBuiltInCommands();
    int RunScript(const std::string& path);
    int RunInteractive();
    // One line the player typed: run, then the settled screen and the prompt.
    void RunTypedLine(const std::string& line);
    void StepWallClock();
    // Runs the frames in real time until the screen settles (see AddBusyCheck).
    void Settle();
    // Runs the frames in real time until the game's first usable screen is up.
    void AwaitFirstScreen();
    // One frame of `seconds`; the device clock moves with it, so timed rules see the time played.
    void Step(double seconds);
    // Keeps how far clock_ runs ahead of the real clock for the next start (ClockLead).
    void SaveClockLead();

    Options options_;
    std::ostream& out_;
    // The device clock the game reads: it starts at the real time (or --clock) and advances with the
    // time the engine is stepped by, so a scripted `wait 600` is 600 s for every timed rule.
    platform::FakeDeviceClock clock_;
    // The device clock that was in use before clock_ (the system's): what clock_'s lead is measured from.
    const platform::DeviceClock* realClock_ = nullptr;
    // Held from before the first write to the save until after the last one.
    std::unique_ptr<SaveDirectoryLock> saveLock_;
    std::unique_ptr<FrontEndLogSink> logSink_;
    std::vector<std::function<void()>> shutdownSteps_;
    std::vector<std::function<void()>> beforeEngineTeardown_;
    std::unique_ptr<engine::Engine> engine_;
    std::map<std::string, Command> commands_;
    std::vector<std::pair<std::string, std::function<std::optional<std::string>()>>> lookFields_;
    std::vector<std::function<std::string()>> lookSections_;
    std::vector<std::function<bool()>> busyChecks_;
    std::function<std::optional<std::string>()> liveLine_;
    std::function<bool(std::string&)> liveKey_;
    std::optional<std::string> startError_;
    bool quit_ = false;
    bool scripted_ = false;
    double lastWall_ = 0;
};

// Game wiring: scenes, services and the game's own commands. Defined by the game layer's
// front-end files so this shell stays small.
void InstallGame(FrontEnd& frontEnd);

}  // namespace kestrune_app
