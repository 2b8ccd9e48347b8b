#include "TutorialLessons.h"

#include <vector>

namespace test {

namespace {

// One claw at the bull: the ability, the arrow over the bull, then the blow's quick-time event. A
// slide bar is tapped `looks` tenths of a second on, with its needle on the target; a blow that
// brings dots (`looks` 0) lets them pass. The half seconds after it see the next turn come.
std::string Claw(int looks) {
    std::string script = "tap Battle/AbilityBar/Slot0\nwait 1\ntap Arrow_Bull_2/ArrowSprite\n";
    for (int i = 0; i < (looks ? looks : 30); ++i) script += looks ? "wait 0.1\nlook\n" : "wait 0.1\n";
    if (looks) script += "tap QuickTime/Bar/Frame\n";
    for (int i = 0; i < 12; ++i) script += "wait 0.5\nlook\n";
    return script;
}

// The first battle: the lesson's two claws with the bull held back around them, then five more with
// the bull still held until it falls; the reward screen's continue goes back to the world.
std::string BattleLesson() {
    std::string script = "tap Battle/Start/Button\nwait 4\n";
    for (int looks : {19, 19, 19, 0, 0, 19, 19}) script += Claw(looks);
    return script + "wait 20\ntap RewardScreen/Parent/Continue\nwait 3\nlook\n";
}

// The quest log's first chest, opened once the level-up's cutscene is over: its seven cards land one
// touch apart, then the prizes are shown together until a last touch closes the show.
std::string ChestLesson() {
    std::string script = "wait 4\ntap Quests/Progress/Chest/Open\nwait 2.1\nlook\n";
    for (int card = 1; card <= 7; ++card) script += "touch 640 360\nwait 0.9\n";
    return script + "wait 5\nlook\ntouch 640 360\nwait 1.5\nlook\ntouch 640 360\nwait 2\nlook\n";
}

// The main tutorial's lessons, one script line group each, as a new player of seed 3 meets them once
// the wizard is behind them (the main scene starts the tutorial):
// the welcome waits for a touch anywhere, the walk for a touch on its marker's point, the quest log
// is opened through the menu, the hunting quest's go turns the camera to a rabbit, whose overlay
// starts the hunt; the chase's needle is on its target 4.1 s after that tap, the final blow's 1.3 s
// after the chase's; then the habitats, where five meals grow Midnight up. Back in the world the
// two done quests are claimed, the second one levelling the player up (its cutscene skipped, its
// popup closed) and filling the log's chest, and the log is opened again for the battle quest, whose
// battle is won by taps. Then the log's chest is opened and its wolf shown in the habitats.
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
    "tap QuestAchieved/Later\nwait 2\nlook\ntap Screens/Main/BottomLeft/HabitatButton\nwait 3\nlook\n",
    "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\ntap "
    "Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\n"
    "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\ntap "
    "Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 2\n"
    "tap Screens/Habitat/HabitatUI/Feed/FeedButton\nwait 7\nlook\n",
    "wait 1\ntap Screens/Habitat/Panels/ReturnToMain\nwait 2\nlook\n",
    "touch 434 475\nwait 1\ntap Screens/Main/Panels/MenuButton\nwait 1\ntap "
    "Menu/Tabs/TabButtons/GameTab\nwait "
    "1\ntap Menu/Tabs/Game/Quests\nwait 2\nlook\n",
    "tap Quests/Progress/List/Quest1/Claim\nwait 2\nlook\n",
    "tap Quests/Progress/List/Quest0/Claim\nwait 2\ntap StoryBoardUI/SkipGroup/Skip\nwait 3\nlook\n"
    "tap PlayerLevelUp/Ok\nwait 2\nlook\n",
    "touch 434 475\nwait 2\nlook\ntap Screens/Main/Panels/MenuButton\nwait 1\ntap "
    "Menu/Tabs/TabButtons/GameTab\nwait 1\ntap Menu/Tabs/Game/Quests\nwait 2\nlook\n",
    "tap Quests/Progress/List/Quest2/Go\nwait 6\nlook\n",
    BattleLesson(),
    "touch 434 475\nwait 2\nlook\ntap Screens/Main/Panels/MenuButton\nwait 1\ntap "
    "Menu/Tabs/TabButtons/GameTab\nwait 1\ntap Menu/Tabs/Game/Quests\nwait 2\nlook\n",
    ChestLesson(),
    "wait 1\ntap Screens/Habitat/Panels/ReturnToMain\nwait 2\nlook\n",
};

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

std::string TutorialLessons(std::size_t count) {
    std::string script;
    for (std::size_t i = 0; i < count && i < LESSONS.size(); ++i) script += LESSONS[i];
    return script;
}

std::size_t TutorialLessonCount() {
    return LESSONS.size();
}

}  // namespace test
