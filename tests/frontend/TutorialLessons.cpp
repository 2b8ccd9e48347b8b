#include "TutorialLessons.h"

#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "LiveProcess.h"

namespace test {

namespace {

// Mark the lessons played by reading the screen: the first battle, and the chest's cub fed until it
// is grown up, through the level-ups whose screens hide the feed button for a while.
const std::string BATTLE = "battle";
const std::string FEED_CUB = "feed the cub";

// The quest log's first chest, opened once the level-up's cutscene is over: its seven cards land one
// touch apart, then the prizes are shown together until a last touch closes the show.
std::string ChestLesson() {
    std::string script = "wait 4\ntap Quests/Progress/Chest/Open\nwait 2.1\nlook\n";
    for (int card = 1; card <= 7; ++card) script += "touch 640 360\nwait 0.9\n";
    return script + "wait 5\nlook\ntouch 640 360\nwait 1.5\nlook\ntouch 640 360\nwait 2\nlook\n";
}

// The breeding screen's lesson: past its message, the first wolf on the left, the chest's on the
// right, the breed, and the cub added to a habitat, where it is on its way.
std::string BreedingLesson() {
    const std::string parts = "Screens/Breed/Panels/Parts/";
    return "touch 434 475\nwait 2\nlook\ntap " + parts + "Left/Picker/List/Grid/Panel1\nwait 2\nlook\ntap " +
           parts + "Right/Picker/List/Grid/Panel2\nwait 2\nlook\ntap " + parts +
           "Child/Action\nwait 4\nlook\ntap " + parts + "NewWolf/Add\nwait 3\nlook\n";
}

// The main tutorial's lessons, one script line group each, as a new player of seed 3 meets them once
// the wizard is behind them (the main scene starts the tutorial):
// the welcome waits for a touch anywhere, the walk for a touch on its marker's point, the quest log
// is opened through the menu, the hunting quest's go turns the camera to a rabbit, whose overlay
// starts the hunt; the chase's needle is on its target 4.1 s after that tap, the final blow's 1.3 s
// after the chase's; the hunt's quest notice opens the log, where that quest is claimed; then the
// habitats, where five meals grow Midnight up. Back in the world the wolf quest is claimed, levelling
// the player up (its cutscene skipped, its popup closed) and filling the log's chest, and the log is
// opened again for the battle quest, whose battle is won by taps as the screen asks for them. Then the
// log's chest is opened; its wolf, a cub, is fed until it is grown up, and it and Midnight breed a
// cub, whose arrival gems skip.
const std::vector<std::string> LESSONS = {
    "wait 4\nlook\n",
    "touch 434 475\nwait 2\nlook\n",
    "touch 434 475\nwait 2\nlook\ntouch 634 364\nwait 4\nlook\n",
    "touch 434 475\nwait 1\nlook\ntap Screens/Main/Panels/MenuButton\nwait 1\n"
    "tap Menu/Tabs/TabButtons/GameTab\nwait 1\ntap Menu/Tabs/Game/Quests\nwait 2\nlook\n",
    "tap Quests/Progress/List/Quest1/Go\nwait 4\nlook\n",
    "tap Overlays/Rabbit_1/Hunt\nwait 4.1\ntap QuickTime/Bar/Frame\nwait 1.3\ntap QuickTime/Bar/Frame\n"
    "wait 6\nlook\n",
    "tap RewardScreen/Parent/Collect\nwait 3\nlook\n",
    "tap QuestAchieved/Claim\nwait 2\nlook\n",
    "tap Quests/Progress/List/Quest1/Claim\nwait 2\nlook\ntap Quests/Close\nwait 2\nlook\n"
    "tap Screens/Main/BottomLeft/HabitatButton\nwait 3\nlook\n",
    "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\ntap "
    "Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\n"
    "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\ntap "
    "Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\n"
    "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 7\nlook\n",
    "wait 1\ntap Screens/Habitat/Panels/ReturnToMain\nwait 2\nlook\n",
    "touch 434 475\nwait 1\ntap Screens/Main/Panels/MenuButton\nwait 1\ntap "
    "Menu/Tabs/TabButtons/GameTab\nwait "
    "1\ntap Menu/Tabs/Game/Quests\nwait 2\nlook\n",
    "tap Quests/Progress/List/Quest0/Claim\nwait 2\ntap StoryBoardUI/SkipGroup/Skip\nwait 3\nlook\n"
    "tap PlayerLevelUp/Ok\nwait 2\nlook\n",
    "touch 434 475\nwait 2\nlook\ntap Screens/Main/Panels/MenuButton\nwait 1\ntap "
    "Menu/Tabs/TabButtons/GameTab\nwait 1\ntap Menu/Tabs/Game/Quests\nwait 2\nlook\n",
    "tap Quests/Progress/List/Quest2/Go\nwait 6\nlook\n",
    BATTLE,
    "touch 434 475\nwait 2\nlook\ntap Screens/Main/Panels/MenuButton\nwait 1\ntap "
    "Menu/Tabs/TabButtons/GameTab\nwait 1\ntap Menu/Tabs/Game/Quests\nwait 2\nlook\n",
    ChestLesson(),
    FEED_CUB,
    "wait 1\ntouch 434 475\nwait 2\nlook\ntap Screens/Habitat/HabitatUI/WolfRow/Wolves/Wolf0\nwait 2\nlook\n",
    BreedingLesson(),
    "tap Screens/Habitat/TimeDelay/Skip\nwait 3\nlook\n",
    "wait 1\ntap Screens/Habitat/Panels/ReturnToMain\nwait 3\nlook\n",
};

// A look and a mark after it: the look is whole once its mark has come.
constexpr const char* MARK = "No web address was opened.\n";

std::string LookNow(LiveProcess& game) {
    const std::size_t from = game.output.size();
    game.Write("look\nlinks\n");
    if (!game.ReadUntilShown(MARK, HUNG_RUN_SECONDS, from)) return {};
    const std::string read = game.output.substr(from, game.output.find(MARK, from) - from);
    return read.substr(LastLook(read).empty() ? 0 : read.size() - LastLook(read).size());
}

// The text after `label` up to the end of its word.
std::string WordAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    if (at == std::string::npos) return {};
    const std::size_t start = at + label.size();
    return text.substr(start, text.find_first_of(" )\n", start) - start);
}

// The tap a slide bar's needle asks for now: on, once it is close enough to its target.
bool SlideBarReady(const std::string& look) {
    const std::size_t bar = look.find("SlideBar: needle ");
    if (bar == std::string::npos || look.find("| taps on", bar) == std::string::npos) return false;
    const double needle = std::atof(WordAfter(look.substr(bar), "needle ").c_str());
    const double target = std::atof(WordAfter(look.substr(bar), "target ").c_str());
    const double needs = std::atof(WordAfter(look.substr(bar), "(needs ").c_str());
    return 1.0 - std::abs(needle - target) >= needs + 0.02;
}

// Plays a lesson from what each look shows: `next` answers a look with the commands to send, or with
// nothing once the lesson is over.
bool PlayByLooks(LiveProcess& game, const std::string& lesson, int mostLooks,
                 const std::function<std::optional<std::string>(const std::string&)>& next) {
    for (int looks = 0; looks < mostLooks; ++looks) {
        const std::string look = LookNow(game);
        if (look.empty()) {
            ADD_FAILURE() << "the game stopped during " << lesson << "\n" << game.output;
            return false;
        }
        const std::optional<std::string> commands = next(look);
        if (!commands) return true;
        game.Write(*commands);
    }
    ADD_FAILURE() << lesson << " was not over in " << mostLooks << " looks\n" << game.output;
    return false;
}

// Plays the battle a lesson starts as a player would: start it, pick the first ability, tap the arrow
// over the opponent once it shows, meet each blow's quick-time event, until it is won; then the reward
// screen's continue goes back to the world.
bool PlayBattle(LiveProcess& game) {
    const bool won =
        PlayByLooks(game, "the battle", 4000, [](const std::string& look) -> std::optional<std::string> {
            if (look.find("battle: over | battle won") != std::string::npos) return std::nullopt;
            const std::string dot = WordAfter(look, "  dot ");
            const std::string arrow = WordAfter(look, "(Arrow_");
            const bool choosing = look.find("your turn: choose") != std::string::npos;
            const bool targeting = look.find("choose a target") != std::string::npos;
            if (look.find("battle: ready to start") != std::string::npos &&
                look.find("(Battle/Start/Button)") != std::string::npos)
                return "tap Battle/Start/Button\n";
            if (SlideBarReady(look)) return "tap QuickTime/Bar/Frame\n";
            if (look.find("SlideBar: needle ") != std::string::npos) return "wait 0.05\n";
            if (!dot.empty() && look.find("| taps on") != std::string::npos) return "tap " + dot + "\n";
            if (!arrow.empty() && targeting) return "tap Arrow_" + arrow + "\n";
            if (choosing && !targeting && look.find("(Battle/AbilityBar/Slot0)") != std::string::npos)
                return "tap Battle/AbilityBar/Slot0\n";
            return "wait 0.1\n";
        });
    if (won) game.Write("wait 20\ntap RewardScreen/Parent/Continue\nwait 3\nlook\n");
    return won;
}

// Feeds the chest's cub as the feed button shows, until its lesson is over.
bool FeedCub(LiveProcess& game) {
    return PlayByLooks(game, "the cub's feeding", 400,
                       [](const std::string& look) -> std::optional<std::string> {
                           if (look.find("frame FeedChestWolf,") == std::string::npos) return std::nullopt;
                           if (look.find("(Screens/Habitat/HabitatUI/Feed/FeedButton)") == std::string::npos)
                               return "wait 0.5\n";
                           return "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 1\n";
                       });
}

}  // namespace

std::string TutorialKestrune(const TempDir& dir, const std::string& script) {
    return std::string(KESTRUNE_EXE) + " --save " + (dir.Path() / "save").string() + " --seed 3 --script " +
           script;
}

std::string LastLook(const std::string& output) {
    // A look starts a line with "scene: "; a cutscene's line ends in it too.
    const std::size_t at = ("\n" + output).rfind("\nscene: ");
    return at == std::string::npos ? std::string() : output.substr(at);
}

bool PlayTutorialLessons(LiveProcess& game, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to && i < LESSONS.size(); ++i) {
        if (LESSONS[i] == BATTLE) {
            if (!PlayBattle(game)) return false;
        } else if (LESSONS[i] == FEED_CUB) {
            if (!FeedCub(game)) return false;
        } else {
            game.Write(LESSONS[i]);
        }
    }
    return true;
}

ProcessResult PlayTutorialLessons(const TempDir& dir, std::size_t count, const std::string& after) {
    // The script is read from a pipe, so the lessons played from the screen can answer each look.
    LiveProcess game(TutorialKestrune(dir, "/dev/stdin"));
    if (PlayTutorialLessons(game, 0, count)) game.Write(after);
    game.CloseInput();
    ProcessResult result;
    result.exitCode = game.Wait(HUNG_RUN_SECONDS);
    result.output = game.output;
    return result;
}

std::size_t TutorialLessonCount() {
    return LESSONS.size();
}

}  // namespace test
