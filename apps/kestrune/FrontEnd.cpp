/*
 * Parses the command line, holds the save lock, log, clock and engine, and drives the game from
 * typed or scripted lines. Commands, `look` providers, busy checks and teardown steps are
 * registered as functions. Run() steps the engine once, then follows a script or the keyboard;
 * both pass their lines to Execute(). Step() moves the game's clock and the engine together, while
 * Away() moves the clock alone with the engine paused. A live line switches the terminal to single
 * keys, which exit and signal hooks undo.
 */
#include "FrontEnd.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <limits>
#include <random>
#include <sstream>

#include "ClockLead.h"
#include "core/util/WholeNumber.h"
#include "engine/Random.h"
#include "engine/Service.h"
#include "platform/NatsConnection.h"
#include "scenes/OfferObjects.h"

namespace kestrune_app {

namespace {

// The steady clock does not jump when the system time is set. Its zero point is arbitrary, so only
// the difference between two readings means anything.
double WallSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Any run of white space parts two words, so no word is ever empty and callers may read a word's
// first character unchecked. Quote marks have no effect.
std::vector<std::string> SplitWords(const std::string& line) {
    std::vector<std::string> words;
    std::istringstream in(line);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Two words of the system's entropy: without --seed every start plays a run of its own.
std::uint64_t EntropySeed() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) | device();
}

const char* LevelName(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning:
            return "warning";
        case engine::LogLevel::Error:
            return "error";
        default:
            return "info";
    }
}

// The line mode to put back, where a signal handler can reach it: a Ctrl-C or a kill while keys
// come one at a time must not leave the player's shell without echo.
termios savedLines{};
// This is the type the language lets a signal handler share with the code it interrupts. While it
// is non-zero, savedLines holds the mode to put back.
volatile std::sig_atomic_t keysOn = 0;

void RestoreLines() {
    // The exit hook and the signal handler may both come here at any time; without single keys in
    // force there is nothing to undo.
    if (!keysOn) return;
    ::tcsetattr(STDIN_FILENO, TCSANOW, &savedLines);
    // Cleared after the mode is back: a signal between the two steps restores once more, which
    // does no harm, while the other order would leave a gap with echo off and no restore.
    keysOn = 0;
}

// Puts the lines back, then dies of the signal as the default would (SA_RESETHAND made it the default).
extern "C" void RestoreLinesAndDie(int signal) {
    // A signal is held back while its own handler runs, so the one raised next takes effect when
    // this function returns.
    RestoreLines();
    ::raise(signal);
}

// TerminalKeys keeps one earlier action for each entry here, at the same index.
constexpr int RESTORING_SIGNALS[] = {SIGINT, SIGTERM};

// The keyboard of a terminal, one key at a time while a live line runs (a lone key must reach the
// game at once, not after Enter), line by line otherwise. Pipes are left as they are.
class TerminalKeys {
public:
    TerminalKeys() : terminal_(::isatty(STDIN_FILENO) == 1 && ::tcgetattr(STDIN_FILENO, &lines_) == 0) {
        if (!terminal_) return;
        // Copied before the handlers are installed, so a handler never finds an unfilled mode to
        // restore.
        savedLines = lines_;
        // A local static is set up once, so the exit hook is registered a single time however many
        // of these objects are made.
        static const bool atExit = std::atexit(RestoreLines) == 0;
        (void)atExit;
        for (std::size_t i = 0; i < std::size(RESTORING_SIGNALS); ++i) {
            struct sigaction restoring {};
            restoring.sa_handler = RestoreLinesAndDie;
            restoring.sa_flags = SA_RESETHAND;
            ::sigemptyset(&restoring.sa_mask);
            ::sigaction(RESTORING_SIGNALS[i], nullptr, &before_[i]);
            // A signal the caller chose to ignore stays ignored.
            if (before_[i].sa_handler != SIG_IGN) ::sigaction(RESTORING_SIGNALS[i], &restoring, nullptr);
        }
    }
    ~TerminalKeys() {
        // The line mode goes back before the signal handlers do. The other way round, a signal in
        // between could end the process with echo still off.
        OneKeyAtATime(false);
        if (!terminal_) return;
        for (std::size_t i = 0; i < std::size(RESTORING_SIGNALS); ++i)
            ::sigaction(RESTORING_SIGNALS[i], &before_[i], nullptr);
    }
    // A copy's destructor would put the terminal and the handlers back while the first object
    // still relied on them.
    TerminalKeys(const TerminalKeys&) = delete;
    TerminalKeys& operator=(const TerminalKeys&) = delete;

    bool Terminal() const { return terminal_; }
    void OneKeyAtATime(bool on) {
        // Does nothing for a pipe or when the mode is already the one asked for, so callers need
        // not track either.
        if (!terminal_ || on == keys_) return;
        // Starting from the saved mode keeps the terminal's other settings, and switching off is
        // simply writing that mode back.
        termios mode = lines_;
        if (on) {
            // The front end echoes what is typed itself, so a tap's space or Enter leaves the line be.
            mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
            // With VMIN 1 and VTIME 0 a read returns as soon as one byte is there and sets no
            // timer.
            mode.c_cc[VMIN] = 1;
            mode.c_cc[VTIME] = 0;
            // Raised before the terminal changes and lowered only after it is back, so the flag
            // covers the whole time echo is off.
            keysOn = 1;
        }
        ::tcsetattr(STDIN_FILENO, TCSANOW, &mode);
        if (!on) keysOn = 0;
        keys_ = on;
    }

private:
    // Must stay declared before terminal_: members are initialized in this order, and the
    // initializer of terminal_ fills lines_ through tcgetattr. Swapped, this default would wipe
    // the mode just read.
    termios lines_{};
    bool terminal_ = false;
    bool keys_ = false;
    struct sigaction before_[std::size(RESTORING_SIGNALS)]{};
};

// A typed word as an error repeats it: a long one is cut, so a pasted screenful is not printed back.
constexpr std::size_t MAX_ECHO = 200;

// A text of 200 bytes is repeated whole; one of 201 becomes its first 200 bytes and three dots.
std::string Echo(const std::string& text) {
    return text.size() <= MAX_ECHO ? text : text.substr(0, MAX_ECHO) + "...";
}

// Cuts what the error repeats of the typed line (a word, or the words joined as a path is).
std::string CutEchoes(std::string error, const std::vector<std::string>& args) {
    std::vector<std::string> typed = args;
    std::string joined;
    for (const auto& word : args) joined += (joined.empty() ? "" : " ") + word;
    // The joined words go first. Cutting a single long word first would change the error's text,
    // and the whole path would no longer be found in it.
    typed.insert(typed.begin(), joined);
    for (const std::string& part : typed) {
        if (part.size() <= MAX_ECHO) continue;
        for (std::size_t at; (at = error.find(part)) != std::string::npos;)
            error.replace(at, part.size(), Echo(part));
    }
    return error;
}

}  // namespace

// The whole word must be a number, so "1.5s" is refused, as are a leading plus sign and a value
// too large for a float. from_chars accepts "inf" and "nan", which the finite check turns away.
// The result does not depend on the locale.
std::optional<float> ParseNumber(const std::string& word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Written by hand, apart from the parser: an option added to ParseOptions needs its entry here
// too.
std::string Usage() {
    return "Usage: kestrune [--save DIR] [--seed N] [--clock \"MM/dd/yyyy HH:mm:ss\"] [--script FILE]\n"
           "                [--developer] [--settings FILE] [--remote-config FILE] [--online] [--room-server "
           "URL]\n"
           "                [--rooms URL] [--room-expiry SECONDS] [--no-offer-draws] [--help]\n"
           "\n"
           "Plays Kestrune in the terminal. The game runs in real time; type a command and press enter.\n"
           "\n"
           "Options:\n"
           "  --save DIR      save directory (default $XDG_DATA_HOME/kestrune, else\n"
           "                  ~/.local/share/kestrune); one running game at a time per directory\n"
           "  --seed N        seed the random source (a whole number); without it every start draws\n"
           "                  a seed of its own, which the log shows (`log`)\n"
           "  --clock \"MM/dd/yyyy HH:mm:ss\"\n"
           "                  start the game's clocks at this local moment (24-hour), e.g.\n"
           "                  --clock \"12/31/2026 23:59:00\"; without it they start at the real time\n"
           "  --script FILE   run the commands of FILE with a fixed time step and no prompt; the exit\n"
           "                  code is non-zero when a command fails\n"
           "  --developer     developer mode for this run (the console and key cheats; never saved)\n"
           "  --settings FILE a settings file whose keys replace those of the shipped one\n"
           "                  (assets/settings.json: the console prefix word, the web addresses)\n"
           "  --remote-config FILE\n"
           "                  the remote configuration published for this run, a JSON object of keys\n"
           "                  (e.g. {\"AdMobEnabled_bool\": true}); without it every switch is off\n"
           "  --online        play in the room service's rooms (lists, chat, likes) instead of the\n"
           "                  offline room the game uses without it\n"
           "  --room-server nats://HOST:PORT\n"
           "                  with --online, share rooms with the other games on that room server\n"
           "                  instead of the game's own in-process rooms\n"
           "  --rooms nats://HOST:PORT\n"
           "                  the same as --online --room-server nats://HOST:PORT\n"
           "  --room-expiry SECONDS\n"
           "                  with --room-server, a game not heard from for SECONDS (1 to 3600,\n"
           "                  default 15) counts as gone from its room and the room list\n"
           "  --no-offer-draws\n"
           "                  for scripted play: no offer group or event screen opens by itself (at\n"
           "                  the start, after a tutorial skip or a level-up); the groups are listed\n"
           "  --help          print this text\n"
           "\n"
           "Type `help` in the game for its commands.\n";
}

// A variable that is set but empty counts as unset. With neither of them the saves go below the
// current directory, in ./.local/share/kestrune.
std::string DefaultSaveDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/kestrune";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share/kestrune";
}

// Returns the options, or nothing with the message and exit code set: 0 for --help, 2 for a bad
// argument. Arguments are read from left to right, so a repeated option keeps its last value, and
// the first bad one ends the reading before a later --help is seen.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& message, int& exitCode) {
    Options options;
    options.saveDir = DefaultSaveDir();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i past the value, so the loop does not read it as an option. The next argument is
        // taken whatever it looks like: `--script --online` asks for a file named --online.
        auto value = [&](const char* name) -> std::optional<std::string> {
            if (i + 1 >= argc) {
                message = std::string("kestrune: ") + name + " needs a value\n\n" + Usage();
                exitCode = 2;
                return std::nullopt;
            }
            return std::string(argv[++i]);
        };
        if (arg == "--help" || arg == "-h") {
            message = Usage();
            exitCode = 0;
            return std::nullopt;
        } else if (arg == "--save") {
            auto v = value("--save");
            if (!v) return std::nullopt;
            if (v->empty()) {
                message = "kestrune: --save needs a directory, got an empty name\n";
                exitCode = 2;
                return std::nullopt;
            }
            options.saveDir = *v;
        } else if (arg == "--script") {
            auto v = value("--script");
            if (!v) return std::nullopt;
            // With an error code the check does not throw. A path that does not exist passes here
            // and is reported by RunScript when it cannot be opened.
            std::error_code ec;
            if (std::filesystem::is_directory(*v, ec)) {
                message = "kestrune: --script needs a file of commands; '" + *v + "' is a directory\n";
                exitCode = 2;
                return std::nullopt;
            }
            options.scriptFile = *v;
        } else if (arg == "--clock") {
            auto v = value("--clock");
            if (!v) return std::nullopt;
            options.clock = platform::DateTime::Parse(*v);
            if (!options.clock) {
                message =
                    "kestrune: --clock needs a date and time as \"MM/dd/yyyy HH:mm:ss\", got '" + *v + "'\n";
                exitCode = 2;
                return std::nullopt;
            }
        } else if (arg == "--developer") {
            options.developer = true;
        } else if (arg == "--online") {
            options.online = true;
        } else if (arg == "--no-offer-draws") {
            options.noOfferDraws = true;
        } else if (arg == "--room-server" || arg == "--rooms") {
            // The name is passed as typed, so an error speaks of --rooms or --room-server,
            // whichever the player used.
            auto v = value(arg.c_str());
            if (!v) return std::nullopt;
            if (!platform::NatsConnection::ParseUrl(*v)) {
                message = "kestrune: " + arg + " needs nats://HOST:PORT, got '" + *v + "'\n";
                exitCode = 2;
                return std::nullopt;
            }
            options.roomServer = *v;
            // --room-server alone names the server without going online; --rooms does both.
            if (arg == "--rooms") options.online = true;
        } else if (arg == "--room-expiry") {
            auto v = value("--room-expiry");
            if (!v) return std::nullopt;
            int seconds = 0;
            auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), seconds);
            // The parse must also end at the last character: "15s" gives 15 but stops at the s and
            // is refused.
            if (ec != std::errc() || ptr != v->data() + v->size() || seconds < 1 || seconds > 3600) {
                message = "kestrune: --room-expiry needs a whole number of seconds from 1 to 3600, got '" +
                          *v + "'\n";
                exitCode = 2;
                return std::nullopt;
            }
            options.roomExpirySeconds = seconds;
        } else if (arg == "--settings") {
            auto v = value("--settings");
            if (!v) return std::nullopt;
            options.settingsFile = *v;
        } else if (arg == "--remote-config") {
            auto v = value("--remote-config");
            if (!v) return std::nullopt;
            options.remoteConfigFile = *v;
        } else if (arg == "--seed") {
            auto v = value("--seed");
            if (!v) return std::nullopt;
            auto [ptr, ec] = std::from_chars(v->data(), v->data() + v->size(), options.seed);
            if (ec != std::errc() || ptr != v->data() + v->size()) {
                message = "kestrune: --seed needs a whole number, got '" + *v + "'\n";
                exitCode = 2;
                return std::nullopt;
            }
            // A flag of its own, because every number, 0 included, is a seed a player may ask for.
            options.seeded = true;
        } else {
            message = "kestrune: unknown argument '" + arg + "'\n\n" + Usage();
            exitCode = 2;
            return std::nullopt;
        }
    }
    return options;
}

// An empty path keeps the log in memory alone. The constructor of FrontEnd passes one when it does
// not hold the save lock, so the log of a game already running there is not written to.
FrontEndLogSink::FrontEndLogSink(const std::string& filePath) {
    if (!filePath.empty()) file_ = std::fopen(filePath.c_str(), "a");
}

FrontEndLogSink::~FrontEndLogSink() {
    if (file_) std::fclose(file_);
}

void FrontEndLogSink::Write(engine::LogLevel level, std::string_view text) {
    memory_.Write(level, text);
    if (file_) {
        // The length is given because a string_view need not end in a null character.
        std::fprintf(file_, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
        // Flushed line by line, so what was logged before a crash is already out of the process.
        std::fflush(file_);
    }
}

std::vector<engine::LogLine> FrontEndLogSink::Recent(std::size_t count) const {
    auto lines = memory_.Lines();
    // Drops the oldest lines: of 50 lines with a count of 20, the first 30 go.
    if (lines.size() > count) lines.erase(lines.begin(), lines.end() - static_cast<std::ptrdiff_t>(count));
    return lines;
}

// A save lock that cannot be had does not throw. Its error goes to StopStart and the object is
// still built in full, leaving it to Run() to report a start error and return 1.
FrontEnd::FrontEnd(Options options, std::ostream& out)
    : options_(std::move(options)),
      out_(out),
      clock_(options_.clock ? platform::FakeDeviceClock::StartingAtLocal(*options_.clock,
                                                                         platform::DeviceClock::Instance())
                            : platform::FakeDeviceClock::StartingAt(platform::DeviceClock::Instance())),
      engine_(std::make_unique<engine::Engine>()) {
    // Kept beside the adjustable clock, because SaveClockLead needs the real time to tell how far
    // the game's has run ahead.
    realClock_ = &platform::DeviceClock::Instance();
    engine::Service<const platform::DeviceClock>::Register(&clock_);
    std::string lockError;
    saveLock_ = SaveDirectoryLock::Acquire(options_.saveDir, lockError);
    if (!saveLock_) StopStart(lockError);
    // Made after the lock is tried, since the log file lies in the directory that the lock guards.
    logSink_ =
        std::make_unique<FrontEndLogSink>(saveLock_ ? options_.saveDir + "/kestrune.log" : std::string());
    engine::Log::SetSink(logSink_.get());
    if (saveLock_) {
        // The device's clocks ran on while the game was away; under --clock its wall clock is set by hand.
        const std::int64_t lead = ClockLead::Load(options_.saveDir);
        // The lead is how many microseconds the last run's clock ended ahead of the real one, so
        // the hour of an `away 3600` is not taken back at the next start.
        clock_.monotonicMicros += lead;
        if (!options_.clock) clock_.utcMicros += lead;
    }
    const std::uint64_t seed = options_.seeded ? options_.seed : EntropySeed();
    // Seeded before Run() makes the first step, so what boot draws from this source follows the
    // seed as well.
    engine::Random::Shared().Seed(seed);
    Kestrune::HoldOfferDraws(options_.noOfferDraws);
    // Logged so that a run can be played again.
    engine::Log::Info("Random seed: " + std::to_string(seed) + " (--seed " + std::to_string(seed) +
                      " plays this run again)");
    AddBuiltInCommands();
    // While no scene has a name this gives no value: Look() leaves the field out and
    // AwaitFirstScreen() goes on waiting.
    AddLookField("scene", [this]() -> std::optional<std::string> {
        const auto& name = engine_->ActiveSceneName();
        if (name.empty()) return std::nullopt;
        return name;
    });
}

FrontEnd::~FrontEnd() {
    // These steps run in the order they were added, while the engine and its scene still exist.
    for (auto& step : beforeEngineTeardown_) step();
    engine_.reset();  // the scene's OnDestroy steps may still write to the save
    // Last added, first run, so a step may still rely on what was installed before its own.
    for (auto it = shutdownSteps_.rbegin(); it != shutdownSteps_.rend(); ++it) (*it)();
    SaveClockLead();
    // The sink and the clock are members of this object, so both are withdrawn before they are
    // destroyed. They stay until now because the steps above may still log or ask the time.
    engine::Log::SetSink(nullptr);
    engine::Service<const platform::DeviceClock>::Reset();
}

void FrontEnd::AddShutdownStep(std::function<void()> step) {
    shutdownSteps_.push_back(std::move(step));
}

void FrontEnd::AddBeforeEngineTeardownStep(std::function<void()> step) {
    beforeEngineTeardown_.push_back(std::move(step));
}

void FrontEnd::Notify(const std::string& message) {
    out_ << message << '\n';
}

void FrontEnd::AddCommand(std::string name, std::string usage, std::string help, Handler handler) {
    // A name added a second time replaces the earlier command.
    commands_[std::move(name)] = Command{std::move(usage), std::move(help), std::move(handler)};
}

void FrontEnd::AddLookField(std::string name, std::function<std::optional<std::string>()> provider) {
    lookFields_.emplace_back(std::move(name), std::move(provider));
}

// The two functions belong together: RunInteractive() calls the key function without testing it
// whenever a line is live.
void FrontEnd::SetLiveLine(std::function<std::optional<std::string>()> line,
                           std::function<bool(std::string&)> key) {
    liveLine_ = std::move(line);
    liveKey_ = std::move(key);
}

void FrontEnd::AddBusyCheck(std::function<bool()> busy) {
    busyChecks_.push_back(std::move(busy));
}

void FrontEnd::AddLookSection(std::function<std::string()> provider) {
    lookSections_.push_back(std::move(provider));
}

void FrontEnd::AddBuiltInCommands() {
    AddCommand("help", "help", "list the commands", [this](const Args&, std::string&) {
        for (const auto& [name, command] : commands_)
            out_ << "  " << command.usage << "  -  " << command.help << '\n';
        return true;
    });
    AddCommand("wait", "wait SECONDS", "let the game run for a while",
               [this](const Args& args, std::string& error) {
                   // A wrong number of words becomes an empty value, so it shares the error for a
                   // bad number.
                   const auto seconds = args.size() == 1 ? ParseNumber(args[0]) : std::nullopt;
                   if (!seconds || *seconds < 0 || *seconds > 1e7) {
                       error = "wait needs one number of seconds (0 to 10000000), e.g. `wait 1.5`";
                       return false;
                   }
                   StepFor(*seconds);
                   return true;
               });
    AddCommand("away", "away SECONDS", "leave the game for a while and come back (returns at once)",
               [this](const Args& args, std::string& error) {
                   const auto seconds = args.size() == 1 ? ParseNumber(args[0]) : std::nullopt;
                   if (!seconds || *seconds < 0 || *seconds > 1e9) {
                       error = "away needs one number of seconds (0 to 1000000000), e.g. `away 3600`";
                       return false;
                   }
                   Away(*seconds);
                   return true;
               });
    AddCommand("look", "look", "show the scene, state and screen", [this](const Args&, std::string&) {
        Look();
        return true;
    });
    AddCommand("log", "log [COUNT]", "show the last log lines (default 20)",
               [this](const Args& args, std::string& error) {
                   constexpr std::int64_t MAX_LINES = std::numeric_limits<int>::max();
                   std::optional<std::int64_t> count = 20;
                   // More than one word gives no count and so the same error as a bad number.
                   // Without a word the 20 stands.
                   if (!args.empty())
                       count = args.size() == 1 ? Kestrune::WholeNumber::Parse(args[0], 0, MAX_LINES)
                                                : std::nullopt;
                   if (!count) {
                       error = "log takes at most one whole number of lines, e.g. `log 50`";
                       return false;
                   }
                   for (const auto& line : logSink_->Recent(static_cast<std::size_t>(*count)))
                       out_ << '[' << LevelName(line.level) << "] " << line.text << '\n';
                   return true;
               });
    AddCommand("quit", "quit", "save and leave the game", [this](const Args&, std::string&) {
        // Only raises the flag. The running loop sees it and returns, and the destructor does the
        // teardown.
        quit_ = true;
        return true;
    });
}

// False means an unknown command or a handler that refused, which ends a script. A blank line or a
// comment counts as success.
bool FrontEnd::Execute(const std::string& line) {
    auto words = SplitWords(line);
    if (words.empty() || words[0][0] == '#') return true;
    auto it = commands_.find(words[0]);
    if (it == commands_.end()) {
        out_ << "Unknown command '" << Echo(words[0]) << "'. Type `help` for the list of commands.\n";
        return false;
    }
    Args args(words.begin() + 1, words.end());
    std::string error;
    if (!it->second.handler(args, error)) {
        out_ << (error.empty() ? "The command failed." : CutEchoes(error, args)) << '\n';
        return false;
    }
    return true;
}

void FrontEnd::Look() {
    std::string header;
    for (const auto& [name, provider] : lookFields_) {
        auto value = provider();
        // A field without a value is left out along with its separator, so the header never shows
        // an empty place.
        if (!value) continue;
        if (!header.empty()) header += " | ";
        header += name + ": " + *value;
    }
    out_ << header << '\n';
    for (const auto& section : lookSections_) {
        std::string text = section();
        if (text.empty()) continue;
        out_ << text;
        // Sections may end with or without a newline; each still starts on a line of its own.
        if (text.back() != '\n') out_ << '\n';
    }
    out_.flush();
}

void FrontEnd::StepFor(double seconds) {
    if (scripted_) {
        // Whole steps, then what is left as one shorter step, so a script can wait a fraction of a step.
        const auto frames = static_cast<long long>(std::floor(seconds / kScriptStep + 1e-9));
        // The small addend above keeps a whole number of steps from losing one to rounding: a
        // quotient of 2.9999999999 still counts as 3. With steps of 0.1 s, a wait of 0.25 s would
        // run two whole ones and one of 0.05 s.
        for (long long i = 0; i < frames && !quit_; ++i) Step(kScriptStep);
        const double rest = seconds - static_cast<double>(frames) * kScriptStep;
        if (rest > 1e-9 && !quit_) Step(rest);
        return;
    }
    // Interactive play really waits. The game is stepped about 30 times a second, with a shorter
    // sleep at the end so the wait does not overrun by a frame.
    const double until = WallSeconds() + seconds;
    while (!quit_) {
        const double now = WallSeconds();
        if (now >= until) break;
        ::usleep(static_cast<useconds_t>(std::min(until - now, 1.0 / 30) * 1e6));
        StepWallClock();
    }
    // Takes in the time since the last step, which for `wait 0` is the only step made here.
    StepWallClock();
}

void FrontEnd::Step(double seconds) {
    // The clock moves first, so what runs in this frame reads the time at the frame's end. Seconds
    // become whole microseconds: 0.1 gives 100000.
    clock_.Advance(std::llround(seconds * 1e6));
    engine_->Step(seconds);
}

void FrontEnd::Away(double seconds) {
    // The clock moves between pause and resume and no frame is stepped, so the game meets the
    // whole absence at once when it resumes.
    engine_->SetApplicationPaused(true);
    clock_.Advance(std::llround(seconds * 1e6));
    SaveClockLead();  // at once: a game killed after coming back still comes back that much later
    engine_->SetApplicationPaused(false);
}

void FrontEnd::AwaitFirstScreen() {
    // Boot loads the main scene over a few seconds: the first screen is the one a player can use, with
    // every field of the first line known (scene, state, view), not the loading scene.
    constexpr double MAX_START_SECONDS = 15.0;
    constexpr useconds_t FRAME_MICROS = 1000000 / 60;
    // A field that stays unknown must not hold the player up for ever: after 15 seconds the screen
    // is shown with whatever is known.
    const double until = WallSeconds() + MAX_START_SECONDS;
    const auto known = [this] {
        for (const auto& [name, provider] : lookFields_)
            if (!provider()) return false;
        return true;
    };
    while (!quit_ && !known() && WallSeconds() < until) {
        ::usleep(FRAME_MICROS);
        StepWallClock();
    }
    Settle();
}

void FrontEnd::SaveClockLead() {
    // Without the lock the directory may belong to another running game, whose own lead must not
    // be overwritten.
    if (!saveLock_) return;
    // The monotonic clocks are compared, so a date set with --clock does not count as lead. A
    // script can step less time than really passed, which would make the difference negative; 0 is
    // saved then.
    ClockLead::Save(options_.saveDir,
                    std::max<std::int64_t>(0, clock_.monotonicMicros - realClock_->MonotonicMicros()));
}

void FrontEnd::Settle() {
    // A command's effect may begin a frame or two late (a tap is taken in the next frame's input).
    constexpr int MIN_FRAMES = 3;
    constexpr useconds_t FRAME_MICROS = 1000000 / 60;
    // Bounds the wait, so a busy check that stays true cannot keep the prompt away.
    const double until = WallSeconds() + MAX_SETTLE_SECONDS;
    const auto busy = [this] {
        for (const auto& check : busyChecks_)
            if (check()) return true;
        return false;
    };
    // Runs at least three frames, about 50 ms, even when nothing is busy yet, then goes on while
    // any check says so. The time limit and quitting end both parts.
    for (int frame = 0; !quit_ && (frame < MIN_FRAMES || busy()) && WallSeconds() < until; ++frame) {
        ::usleep(FRAME_MICROS);
        StepWallClock();
    }
}

void FrontEnd::StepWallClock() {
    const double now = WallSeconds();
    double elapsed = now - lastWall_;
    lastWall_ = now;
    // Long pauses (a suspended terminal) are stepped in slices, as a device catching up would.
    while (elapsed > 1e-6) {
        // A pause of 0.25 s becomes steps of 0.1, 0.1 and 0.05 s.
        const double slice = std::min(elapsed, 0.1);
        Step(slice);
        elapsed -= slice;
    }
}

int FrontEnd::Run() {
    // Checked before the first step, so a start that was refused never runs the boot scene.
    if (startError_) {
        out_ << "kestrune: " << *startError_ << '\n';
        return 1;
    }
    engine_->Step(0);  // the first frame: boot runs
    if (options_.scriptFile) return RunScript(*options_.scriptFile);
    return RunInteractive();
}

// Returns 2 when the file cannot be opened, 1 when a line fails and 0 at the end of the script or
// after `quit`.
int FrontEnd::RunScript(const std::string& path) {
    // Makes StepFor() run fixed steps without sleeping, so a script's waits do not depend on the
    // machine's speed.
    scripted_ = true;
    std::ifstream in(path);
    if (!in) {
        out_ << "kestrune: cannot read the script " << path << '\n';
        return 2;
    }
    int lineNumber = 0;
    for (std::string line; std::getline(in, line) && !quit_;) {
        ++lineNumber;
        if (!Execute(line)) {
            out_ << "kestrune: the script stopped at line " << lineNumber << ": " << Echo(line) << '\n';
            return 1;
        }
        Step(kScriptStep);  // every command takes one frame, as a tap would
        // A script read from a pipe may be written as its answers are read.
        out_.flush();
    }
    return 0;
}

int FrontEnd::RunInteractive() {
    // Set before anything steps by the wall clock, so the first such step covers only the time
    // from here on.
    lastWall_ = WallSeconds();
    out_ << "Kestrune. Type `help` for the commands.\n" << std::flush;
    AwaitFirstScreen();
    Look();
    std::string buffer;
    out_ << "> " << std::flush;
    // Made after the first screen and kept to the end of this method, whose return gives the
    // terminal its line mode and signal handlers back.
    TerminalKeys keys;
    constexpr double REDRAW_SECONDS = 0.05;
    bool live = false;
    double drawnAt = 0;
    while (!quit_) {
        pollfd fd{STDIN_FILENO, POLLIN, 0};
        // Input ends the wait early. Without any, the game is stepped about 30 times a second, or
        // about 100 times while a live line needs to look smooth.
        const int ready = ::poll(&fd, 1, live ? 10 : 33);
        // Stepped before the input is read, so a key meets the game as it stands now and not as it
        // was before the wait.
        StepWallClock();
        const std::optional<std::string> line = liveLine_ ? liveLine_() : std::nullopt;
        if (line && !live) {
            live = true;
            keys.OneKeyAtATime(true);
            out_ << "\n" << std::flush;
        } else if (!line && live) {
            live = false;
            keys.OneKeyAtATime(false);
            // Goes back to the start of the line, clears it and prints the prompt with what was
            // already typed, so a half-written command can be finished.
            out_ << "\r\033[K> " << buffer << std::flush;
        }
        // Redrawn in place, until the player starts typing a command over it.
        if (live && buffer.empty() && WallSeconds() - drawnAt >= REDRAW_SECONDS) {
            drawnAt = WallSeconds();
            out_ << "\r\033[K" << *line << std::flush;
        }
        // Covers both a timeout and a poll cut short by a signal; either way the loop goes round
        // again.
        if (ready <= 0) continue;
        char chunk[512];
        const ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
        if (n <= 0) {
            // End of input: a last line without its newline still counts.
            if (!buffer.empty()) RunTypedLine(buffer);
            break;
        }
        // One read can bring several lines, above all from a pipe. After a `quit` among them the
        // rest is not run.
        for (ssize_t i = 0; i < n && !quit_; ++i) {
            const char c = chunk[i];
            // Space and Enter act as a tap only while no command has been begun. After its first
            // letter they belong to the command again.
            if (live && buffer.empty() && (c == ' ' || c == '\n')) {
                std::string error;
                if (!liveKey_(error)) out_ << "\r\033[K" << error << '\n' << std::flush;
                continue;
            }
            if (live && keys.Terminal()) {
                // One key at a time: the echo and the rubout are the front end's.
                if (c == 0x7f || c == '\b') {
                    // With nothing typed a rubout is swallowed, so it cannot eat into the live
                    // line.
                    if (!buffer.empty()) {
                        buffer.pop_back();
                        out_ << "\b \b" << std::flush;
                    }
                    continue;
                }
                out_ << c << std::flush;
            }
            if (c != '\n') {
                if (live && buffer.empty() && !keys.Terminal()) out_ << "\r\033[K";
                buffer.push_back(c);
                continue;
            }
            // The buffer is emptied before the command runs, so the next line starts clean
            // whatever the command does.
            const std::string typed = buffer;
            buffer.clear();
            if (live) out_ << '\n';
            RunTypedLine(typed);
        }
    }
    return 0;
}

void FrontEnd::RunTypedLine(const std::string& line) {
    // Split here as well as in Execute(), because the command's name decides below whether the
    // screen is shown again.
    const std::vector<std::string> words = SplitWords(line);
    // A blank line or a comment does nothing: the prompt again.
    if (words.empty() || words.front().front() == '#') {
        out_ << "> " << std::flush;
        return;
    }
    // A command that failed changed nothing: its error is all there is to show.
    if (!Execute(line)) {
        out_ << "> " << std::flush;
        return;
    }
    // After `quit` there is no settling and no new prompt.
    if (quit_) return;
    Settle();
    const std::string& command = words.front();
    // These three print an answer of their own, which a second screen would repeat or push away.
    if (command != "look" && command != "help" && command != "log") Look();
    out_ << "> " << std::flush;
}

}  // namespace kestrune_app
