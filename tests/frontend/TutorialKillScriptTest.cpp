#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "KnownPlayerSave.h"
#include "LiveProcess.h"
#include "PrefsFile.h"
#include "ProcessRun.h"
#include "TutorialLessons.h"

namespace {

constexpr const char* GEM_PACK = "plindor.qy.gems_1";
constexpr const char* SETTLED = "No web address was opened.\nscene: ";
constexpr const char* FIRST_FRAME = "tutorial: tutorialmainscene, frame InitializeTutorial";

// The game on the save in `dir` reading its script as the test types it, so it stands still after
// the last line it was given: a kill lands exactly after the commands the test chose.
test::LiveProcess Game(const test::TempDir& dir) {
    return test::LiveProcess(test::TutorialKestrune(dir, "/dev/stdin"));
}

// Gives the game `lines` and a look, and waits until the look is out (the `links` after it and the
// next look flush it); the look, or nothing when the game stopped first.
std::string Settle(test::LiveProcess& game, const std::string& lines) {
    const std::size_t from = game.output.size();
    game.Write(lines + "look\nlinks\nlook\n");
    if (!game.ReadUntilShown(SETTLED, test::HUNG_RUN_SECONDS, from)) return {};
    const std::string settled = game.output.substr(from, game.output.find(SETTLED, from) - from);
    return test::LastLook(settled);
}

std::map<std::string, std::string> SavedRows(const test::TempDir& dir) {
    auto rows = test::ReadPrefsRows(dir.Path() / "save" / "prefs.db");
    EXPECT_TRUE(rows) << "the save cannot be read";
    return rows ? *rows : std::map<std::string, std::string>{};
}

std::string Saved(const std::map<std::string, std::string>& rows, const std::string& key) {
    const auto it = rows.find(key);
    return it == rows.end() ? std::string() : it->second;
}

// What the next start shows a player killed at a moment.
enum class Restart {
    TutorialFromItsStart,  // killed before the tutorial began: it begins now
    RoadFromItsStart,      // killed in the intro or the tutorial's first frame: the intro plays again
    GameStage,             // killed from the skip-button frame on, or after a purchase: the tutorial is done
};

struct KillMoment {
    const char* name;
    bool emptySave;       // a new player's, who meets the intro first; else one past the wizard
    const char* shownAt;  // stepped until a look shows this
    std::size_t lessons;  // otherwise: this many of the tutorial's lessons played
    bool buyFirst;        // a gem pack bought (the store left unaware of the grant) just before the kill
    Restart restart;
};

// The game is killed at each moment, started again on its save and played on to the game stage.
TEST(TutorialKillScriptTest, AKillAnywhereInTheMainTutorialLeadsOnToTheGameAndLosesNothingBought) {
    const KillMoment moments[] = {
        {"in the intro", true, "state: StoryBoard", 0, false, Restart::RoadFromItsStart},
        {"at boot", false, nullptr, 0, false, Restart::TutorialFromItsStart},
        {"in the first frame", false, FIRST_FRAME, 0, false, Restart::RoadFromItsStart},
        {"in the first frame after a purchase", false, FIRST_FRAME, 0, true, Restart::GameStage},
        {"after the walk", false, nullptr, 3, false, Restart::GameStage},
        {"after the hunt, after a purchase", false, nullptr, 7, true, Restart::GameStage},
        {"after the level-up", false, nullptr, 13, false, Restart::GameStage},
        {"after the battle", false, nullptr, 16, false, Restart::GameStage},
        {"while the bred cub is on its way", false, nullptr, 21, false, Restart::GameStage},
    };
    for (const KillMoment& moment : moments) {
        SCOPED_TRACE(moment.name);
        test::TempDir dir;
        std::optional<test::EmptySaveWanted> empty;
        if (moment.emptySave)
            empty.emplace();
        else
            test::SeedTutorialPlayer(dir.Path() / "save");
        std::string killedAt;
        {
            test::LiveProcess game = Game(dir);
            if (moment.shownAt) {
                // Until the look shows it, or the tutorial shows another frame.
                for (int step = 0; step < 400; ++step) {
                    killedAt = Settle(game, "wait 0.05\n");
                    if (killedAt.empty() || killedAt.find(moment.shownAt) != std::string::npos ||
                        killedAt.find("\ntutorial: ") != std::string::npos)
                        break;
                }
                ASSERT_NE(killedAt.find(moment.shownAt), std::string::npos) << killedAt << game.output;
            } else {
                ASSERT_TRUE(test::PlayTutorialLessons(game, 0, moment.lessons));
                killedAt = Settle(game, "");
                ASSERT_FALSE(killedAt.empty()) << game.output;
            }
            if (moment.buyFirst) {
                killedAt = Settle(game, std::string("store lose\nbuy ") + GEM_PACK + "\n");
                ASSERT_FALSE(killedAt.empty()) << game.output;
            }
        }  // killed with SIGKILL here
        const auto atKill = SavedRows(dir);
        if (moment.buyFirst) {
            const int pack = Saved(atKill, "second/isBSample") == "1" ? 200 : 100;
            EXPECT_GE(std::stoi("0" + Saved(atKill, "second/GemSupply")), 20 + pack) << killedAt;
        }

        test::LiveProcess game = Game(dir);
        ASSERT_TRUE(test::PlayTutorialLessons(game, 0, 1));
        const std::string first = Settle(game, "");
        ASSERT_FALSE(first.empty()) << game.output;
        game.Write("log 60\n");  // the store's answers at start
        switch (moment.restart) {
            case Restart::TutorialFromItsStart: {
                EXPECT_NE(first.find("tutorial: tutorialmainscene, frame Welcome"), std::string::npos)
                    << first;
                ASSERT_TRUE(test::PlayTutorialLessons(game, 1, test::TutorialLessonCount()));
                ASSERT_FALSE(Settle(game, "").empty()) << game.output;
                break;
            }
            case Restart::RoadFromItsStart: {
                EXPECT_NE(first.find("state: StoryBoard"), std::string::npos) << first;
                // The intro skipped and the wizard through, the tutorial starts again; its skip ends it.
                const std::string again = Settle(game,
                                                 "wait 3\ntap StoryBoardUI/SkipGroup/Skip\nwait 3\n"
                                                 "tap Pages/Language/Go\n"
                                                 "wait 1\ntap Pages/Age/Go\nwait 1\n"
                                                 "tap Pages/FixedName/FixedNameGOPanel/Go\nwait 10\n");
                EXPECT_NE(again.find("tutorial: tutorialmainscene, frame Welcome"), std::string::npos)
                    << again << game.output;
                game.Write("tap TutorialSkipButton\nwait 3\n");
                break;
            }
            case Restart::GameStage:
                EXPECT_NE(first.find("state: Normal"), std::string::npos) << first;
                EXPECT_EQ(first.find("tutorial:"), std::string::npos) << first;
                break;
        }
        // Played on: the controls work (a touch on a treasure walks the wolf there).
        const std::string before = Settle(game, "");
        const std::size_t treasure = before.find("touch ", before.find("\ntreasures: "));
        ASSERT_NE(treasure, std::string::npos) << before << game.output;
        const std::string end =
            Settle(game, before.substr(treasure, before.find('\n', treasure) - treasure) + "\nwait 1\n");
        game.CloseInput();
        EXPECT_EQ(game.Wait(test::HUNG_RUN_SECONDS), 0) << game.output;
        EXPECT_NE(end.find("state: Normal | view: Main"), std::string::npos) << end;
        EXPECT_EQ(end.find("tutorial:"), std::string::npos) << end;
        EXPECT_EQ(end.find("TutorialSkipButton"), std::string::npos) << end;
        EXPECT_NE(end.find("MOVING"), std::string::npos) << "the touch walks the wolf\n" << end;

        const auto atEnd = SavedRows(dir);
        EXPECT_EQ(Saved(atEnd, "plain/Mode"), "Game");
        EXPECT_EQ(Saved(atEnd, "second/TutorialIsComplete"), "1");
        if (moment.restart == Restart::GameStage) {
            // What the player had at the kill is still theirs, a purchase granted once.
            for (const char* key : {"second/GemSupply", "second/GoldSupply", "plain/WolfData_0_XP"})
                EXPECT_EQ(Saved(atEnd, key), Saved(atKill, key)) << key;
            EXPECT_EQ(Saved(atEnd, "second/PlayerName"), test::KNOWN_PLAYER_NAME);
        }
        const std::size_t confirmed = game.output.find("was granted before; confirmed only");
        if (moment.buyFirst) {
            EXPECT_NE(confirmed, std::string::npos) << game.output;
        } else {
            EXPECT_EQ(confirmed, std::string::npos) << game.output;
        }
    }
}

}  // namespace
