#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <utmp.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <regex>
#include <string>
#include <vector>

#include "KnownPlayerSave.h"
#include "LiveProcess.h"
#include "ProcessRun.h"

namespace {

// The game in its interactive mode, with `input` piped in as typed lines.
test::ProcessResult PlayTyped(const test::TempDir& dir, const std::string& input) {
    const std::string typed = dir.Write("typed.txt", input);
    return test::RunProcess(std::string(KESTRUNE_EXE) + " --seed 2 --save " + (dir.Path() / "save").string() +
                            " < " + typed);
}

// What the game printed after each prompt, in order.
std::vector<std::string> AfterPrompts(const std::string& output) {
    std::vector<std::string> parts;
    for (std::size_t at = output.find("> "); at != std::string::npos;) {
        const std::size_t next = output.find("> ", at + 2);
        parts.push_back(output.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2));
        at = next;
    }
    return parts;
}

TEST(InteractiveTest, BlankLinesOnlyPromptAgainAndTheScreenShowsACommandsSettledEffect) {
    test::TempDir dir;
    auto run =
        PlayTyped(dir, "wait 4\n\n   \n\t \n# a note\ntap Screens/Main/Panels/MenuButton\nback\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("runtime error"), std::string::npos) << run.output;
    const std::vector<std::string> parts = AfterPrompts(run.output);
    // wait, four blank or comment lines, tap, back, quit.
    ASSERT_EQ(parts.size(), 8u) << run.output;
    EXPECT_NE(parts[0].find("view: Main"), std::string::npos) << parts[0];
    for (int blank = 1; blank <= 4; ++blank) EXPECT_EQ(parts[blank], "") << blank;
    // The menu has walked in by the time its screen is printed, and walked out after `back`.
    EXPECT_NE(parts[5].find("[Close]  (Menu/Close)"), std::string::npos) << parts[5];
    EXPECT_EQ(parts[6].find("(Menu/"), std::string::npos) << parts[6];
    EXPECT_NE(parts[6].find("view: Main"), std::string::npos) << parts[6];
}

TEST(InteractiveTest, EndOfInputRunsAnUnfinishedLastLineAndLeavesTheGame) {
    test::TempDir dir;
    // The last line has no newline: it still runs.
    auto run = PlayTyped(dir, "wait 3\nbogus\nview Nowhere");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("Unknown command 'bogus'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("there is no screen 'Nowhere'"), std::string::npos) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "save" / "prefs.db"));
}

TEST(InteractiveTest, AFailedCommandPrintsOnlyItsErrorAndEchoesAShortPartOfTheLine) {
    test::TempDir dir;
    const std::string longWord(1000, 'A');
    auto run = PlayTyped(dir, "wait 3\nbogus\ntap " + longWord + "\n" + longWord +
                                  "\npress 5000 100\n"
                                  "touch 100 -1\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::vector<std::string> parts = AfterPrompts(run.output);
    ASSERT_EQ(parts.size(), 7u) << run.output;
    EXPECT_EQ(parts[1], "Unknown command 'bogus'. Type `help` for the list of commands.\n");
    EXPECT_EQ(parts[2].find("scene: "), std::string::npos) << parts[2];
    EXPECT_NE(parts[2].find("nothing took the tap at AAAA"), std::string::npos) << parts[2];
    EXPECT_EQ(run.output.find(std::string(201, 'A')), std::string::npos) << run.output.size();
    EXPECT_NE(parts[3].find("Unknown command 'AAAA"), std::string::npos) << parts[3];
    // A finger is put down on the screen or not at all.
    for (int at : {4, 5}) {
        EXPECT_NE(parts[static_cast<std::size_t>(at)].find(
                      "needs a point on the screen: X from 0 to 1279, Y from 0 to 719\n"),
                  std::string::npos)
            << parts[static_cast<std::size_t>(at)];
        EXPECT_EQ(parts[static_cast<std::size_t>(at)].find("scene: "), std::string::npos);
    }
}

// Typed at once, before the game is up: the first screen is the main scene's, each tap lands, and
// the screen after the feed shows the experience the bar glides to, not a value on its way.
TEST(InteractiveTest, TheFirstScreenIsTheMainSceneAndAFeedShowsItsFinalExperience) {
    test::TempDir dir;
    auto run = PlayTyped(dir,
                         "tap Screens/Main/Panels/MenuButton\ntap Menu/Tabs/TabButtons/GameTab\n"
                         "tap Menu/Tabs/Game/Stables\ntap Screens/Habitat/HabitatUI/Feed/FeedButton\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::size_t first = run.output.find("scene: ");
    ASSERT_NE(first, std::string::npos) << run.output;
    EXPECT_EQ(run.output.compare(first, 17, "scene: MainScene "), 0) << run.output.substr(0, 400);
    EXPECT_EQ(run.output.find("nothing took the tap"), std::string::npos) << run.output;
    // The screens printed after the prompts (a text box's "<Midnight>  (...)" is no prompt).
    std::vector<std::string> screens;
    for (std::size_t at = run.output.find("> scene: "); at != std::string::npos;) {
        const std::size_t next = run.output.find("> scene: ", at + 1);
        screens.push_back(run.output.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    ASSERT_EQ(screens.size(), 4u) << run.output;
    EXPECT_NE(screens[2].find("view: Habitat"), std::string::npos) << screens[2];
    EXPECT_NE(screens[2].find("Experience |----------| 0/250"), std::string::npos) << screens[2];
    EXPECT_NE(screens[3].find("Experience |##--------| 50/250"), std::string::npos) << screens[3];
}

// The quick-time line the live view drew last, whole (each redraw starts with a return and a clear).
std::string LastRedraw(const std::string& output) {
    constexpr const char* REDRAW = "\r\033[K";
    const std::size_t last = output.rfind(REDRAW);
    if (last == std::string::npos) return {};
    const std::string tail = output.substr(last + 4);
    if (tail.find(" | Enter or space taps") != std::string::npos || tail.find(" | wait") != std::string::npos)
        return tail;
    const std::size_t before = last == 0 ? std::string::npos : output.rfind(REDRAW, last - 1);
    return before == std::string::npos ? std::string() : output.substr(before + 4, last - before - 4);
}

// A person at the keyboard: the chase's needle is watched on the redrawn line and Enter pressed when
// it is on the target, then the slow-motion final event the same way; the rabbit is caught.
TEST(InteractiveTest, AHuntIsWonByKeysTimedFromTheRedrawnQuickTimeLine) {
    test::TempDir dir;
    test::LiveProcess game(std::string(KESTRUNE_EXE) + " --seed 3 --save " + (dir.Path() / "save").string());
    ASSERT_TRUE(game.ReadUntilShown("> ", 60)) << game.output;
    game.Write("tap Overlays/Rabbit_1/Hunt\n");

    const std::regex bar(
        R"((\w+) \[[-^T]+\] \w+: needle ([\d.]+) target ([\d.]+) \(needs ([\d.]+)\) \| time x([\d.]+) \| Enter or space taps)");
    std::vector<std::string> tapped;
    auto lastTap = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    const bool over = game.ReadUntil(
        [&](const std::string& output) {
            const bool finalTapped = !tapped.empty() && tapped.back() == "RabbitFinal";
            // The event gone after the final tap: the prompt is drawn again in its place.
            const std::size_t prompt = output.rfind("\r\033[K> ");
            if (finalTapped && prompt != std::string::npos && prompt > output.rfind("RabbitFinal"))
                return true;
            std::smatch match;
            const std::string line = LastRedraw(output);
            if (!std::regex_search(line, match, bar)) return false;
            // One key per pass of the needle: the line may still show the stopped needle a moment.
            if (std::chrono::steady_clock::now() - lastTap < std::chrono::milliseconds(400)) return false;
            const float needle = std::stof(match[2].str());
            const float target = std::stof(match[3].str());
            const float needs = std::stof(match[4].str());
            if (std::abs(needle - target) > (1 - needs) / 2) return false;
            game.Write("\n");
            tapped.push_back(match[1].str());
            lastTap = std::chrono::steady_clock::now();
            return false;
        },
        60);
    ASSERT_TRUE(over) << game.output;
    ASSERT_GE(tapped.size(), 2u);
    EXPECT_EQ(tapped.front(), "RabbitChase");
    EXPECT_NE(game.output.find("| time x0.10 |"), std::string::npos) << "the final event runs in slow motion";

    // The kill's reward screen follows; plain commands work as ever.
    game.Write("wait 5\nlook\n");
    EXPECT_TRUE(game.ReadUntilShown("Hunt Successful!", 60)) << game.output;
    EXPECT_EQ(game.output.find("took no tap"), std::string::npos) << game.output;
    game.Write("quit\n");
    EXPECT_EQ(game.Wait(60), 0) << game.output;
}

// The game on a pseudo-terminal of its own, as a shell starts it: the test holds both ends, so it can
// read the terminal's mode after the game is gone.
class TerminalGame {
public:
    explicit TerminalGame(const std::string& saveDir) {
        test::SeedKnownPlayer(saveDir);
        if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) {
            ADD_FAILURE() << "no pseudo-terminal";
            return;
        }
        ::tcgetattr(slave_, &before);
        child_ = ::fork();
        if (child_ == 0) {
            ::close(master_);
            ::login_tty(::dup(slave_));
            // Started here, not through RunProcess: the offers' draws are held back by hand.
            ::execl(KESTRUNE_EXE, KESTRUNE_EXE, "--seed", "3", "--save", saveDir.c_str(), "--no-offer-draws",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    ~TerminalGame() {
        if (child_ > 0) {
            ::kill(child_, SIGKILL);
            ::waitpid(child_, nullptr, 0);
        }
        if (master_ >= 0) ::close(master_);
        if (slave_ >= 0) ::close(slave_);
    }
    TerminalGame(const TerminalGame&) = delete;
    TerminalGame& operator=(const TerminalGame&) = delete;

    void Write(const std::string& text) { (void)!::write(master_, text.data(), text.size()); }
    void Signal(int signal) const { ::kill(child_, signal); }
    bool ReadUntilShown(const std::string& text, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (output.find(text) == std::string::npos) {
            if (std::chrono::steady_clock::now() > until || !Drain(100)) return false;
        }
        return true;
    }
    // The signal the game died of, or 0 when it did not die of one within the time.
    int DeathSignal(double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            const pid_t done = ::waitpid(child_, &status, WNOHANG);
            if (done == child_) {
                child_ = -1;
                return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            }
            Drain(20);  // a full terminal would stop the game's redraws
        }
        return 0;
    }
    tcflag_t LocalModes() const {
        termios now{};
        ::tcgetattr(slave_, &now);
        return now.c_lflag;
    }

    termios before{};
    std::string output;

private:
    bool Drain(int milliseconds) {
        pollfd ready{master_, POLLIN, 0};
        const int n = ::poll(&ready, 1, milliseconds);
        if (n < 0 && errno != EINTR) return false;
        if (n <= 0) return true;
        std::array<char, 4096> buffer{};
        const ssize_t got = ::read(master_, buffer.data(), buffer.size());
        if (got > 0) output.append(buffer.data(), static_cast<std::size_t>(got));
        return got > 0 || (got < 0 && errno == EINTR);
    }

    int master_ = -1;
    int slave_ = -1;
    pid_t child_ = -1;
};

// Keys come one at a time during a quick-time event; a Ctrl-C or a kill then hands the shell its
// terminal back line by line with echo, and the game still dies of the signal.
TEST(InteractiveTest, ASignalDuringAQuickTimeEventGivesTheTerminalItsLinesBack) {
    struct Case {
        const char* name;
        int signal;
        bool typed;  // Ctrl-C at the keyboard, else a kill from outside
    };
    for (const Case& c : {Case{"Ctrl-C", SIGINT, true}, Case{"kill", SIGTERM, false}}) {
        test::TempDir dir;
        TerminalGame game((dir.Path() / "save").string());
        ASSERT_TRUE(game.ReadUntilShown("> ", 60)) << c.name << game.output;
        game.Write("tap Overlays/Rabbit_1/Hunt\n");
        ASSERT_TRUE(game.ReadUntilShown("Enter or space taps", 60)) << c.name << game.output;
        ASSERT_EQ(game.LocalModes() & ICANON, 0u) << c.name << ": keys come one at a time";
        if (c.typed)
            game.Write("\x03");
        else
            game.Signal(c.signal);
        EXPECT_EQ(game.DeathSignal(30), c.signal) << c.name << game.output;
        EXPECT_EQ(game.LocalModes() & (ICANON | ECHO | ISIG), game.before.c_lflag & (ICANON | ECHO | ISIG))
            << c.name;
    }
}

}  // namespace
