#include "KnownPlayerSave.h"

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <vector>

#include "PrefsFile.h"
#include "platform/SqlitePrefsDatabase.h"

namespace test {

namespace {

bool emptySaveWanted = false;
int offerDrawsWanted = 0;

// The game's own runs in the line, each given --no-offer-draws.
void HoldOfferDraws(std::string& commandLine) {
    const std::string exe = KESTRUNE_EXE;
    for (std::size_t at = commandLine.find(exe); at != std::string::npos; at = commandLine.find(exe, at)) {
        at += exe.size();
        if (at < commandLine.size() && commandLine[at] != ' ') continue;
        commandLine.insert(at, " --no-offer-draws");
    }
}

// The words after `flag` in a command line of plain words (the scripts' paths have no blanks).
std::string WordAfter(const std::string& commandLine, const std::string& flag) {
    std::istringstream words(commandLine);
    std::string word;
    while (words >> word)
        if (word == flag && words >> word) return word;
    return {};
}

void SeedUnlessStarted(std::string& commandLine) {
    if (offerDrawsWanted == 0) HoldOfferDraws(commandLine);
    if (emptySaveWanted || commandLine.find(KESTRUNE_EXE) == std::string::npos) return;
    const std::string save = WordAfter(commandLine, "--save");
    if (save.empty() || save == "''") return;
    // Runs the game refuses leave their save alone.
    const std::string script = WordAfter(commandLine, "--script");
    if (!script.empty() && std::filesystem::is_directory(script)) return;
    const std::filesystem::path dir(save);
    if (std::filesystem::exists(dir) && !std::filesystem::is_directory(dir)) return;
    // Only before its first run: from then on the save is the game's, as the runs left it.
    static std::set<std::filesystem::path> seen;
    if (!seen.insert(std::filesystem::absolute(dir).lexically_normal()).second) return;
    // Read first, without writing: a damaged save is the game's to find, and one with a stage is a
    // player's already.
    if (std::filesystem::exists(dir / "prefs.db")) {
        const auto rows = ReadPrefsRows(dir / "prefs.db");
        if (!rows || rows->contains("plain/Mode")) return;
    }
    SeedKnownPlayer(dir);
}

[[maybe_unused]] const bool installed = [] {
    BeforeEachRun() = SeedUnlessStarted;
    return true;
}();

}  // namespace

void SeedKnownPlayer(const std::filesystem::path& saveDirectory) {
    if (!std::filesystem::exists(saveDirectory)) {
        // As private as the game makes a save directory of its own.
        std::filesystem::create_directories(saveDirectory);
        std::filesystem::permissions(saveDirectory, std::filesystem::perms::owner_all);
    }
    auto db = platform::SqlitePrefsDatabase::Open(saveDirectory);
    if (!db) {
        ADD_FAILURE() << "cannot write the known player's save in " << saveDirectory;
        return;
    }
    auto& plain = db->Plain();
    auto& second = db->Second();
    // A save that has a stage is a player's already; one without gets the keys it lacks.
    if (!plain.HasKey("Mode")) {
        plain.SetString("Mode", "Game");
        if (!plain.HasKey("storyboard_isComplete")) plain.SetInt("storyboard_isComplete", 1);
        if (!plain.HasKey("PlayerNameSet")) plain.SetInt("PlayerNameSet", 1);
        if (!second.HasKey("GameVersion")) second.SetInt("GameVersion", 2);
        if (!second.HasKey("PlayerName")) second.SetString("PlayerName", KNOWN_PLAYER_NAME);
        for (const char* key :
             {"TutorialIsComplete", "MainScene_tutorialmainscene_tutorial_isComplete",
              "tutorialmainscene_event_isComplete", "TutorialEventHolder_tutorialmainscene"})
            if (!second.HasKey(key)) second.SetBool(key, true);
    }
    db->Close();
}

void SeedTutorialPlayer(const std::filesystem::path& saveDirectory) {
    std::filesystem::create_directories(saveDirectory);
    std::filesystem::permissions(saveDirectory, std::filesystem::perms::owner_all);
    auto db = platform::SqlitePrefsDatabase::Open(saveDirectory);
    if (!db) {
        ADD_FAILURE() << "cannot write the new player's save in " << saveDirectory;
        return;
    }
    db->Plain().SetString("Mode", "Tutorial");
    db->Plain().SetInt("storyboard_isComplete", 1);
    db->Plain().SetInt("PlayerNameSet", 1);
    db->Second().SetInt("GameVersion", 2);
    db->Second().SetString("PlayerName", KNOWN_PLAYER_NAME);
    db->Close();
}

OfferDrawsOn::OfferDrawsOn() {
    ++offerDrawsWanted;
}

OfferDrawsOn::~OfferDrawsOn() {
    --offerDrawsWanted;
}

ProcessResult RunProcessFromEmptySave(const std::string& commandLine) {
    const EmptySaveWanted empty;
    return RunProcess(commandLine);
}

EmptySaveWanted::EmptySaveWanted() {
    emptySaveWanted = true;
}

EmptySaveWanted::~EmptySaveWanted() {
    emptySaveWanted = false;
}

}  // namespace test
