#pragma once

#include <filesystem>

#include "progression/quests/ProgressChestCurve.h"
#include "progression/quests/QuestDef.h"

namespace Kestrune {

// The editor data of the progress book: the quests of every player level and the level chest table
// (assets/progress_quests.json), loaded and checked once; a bad file leaves the last good data.
class ProgressQuestAssets {
public:
    static constexpr const char* FILE_NAME = "progress_quests.json";

    // Logs "progress_quests.json: FIELD: PROBLEM" and keeps what it had on a bad file.
    static bool Load(const std::filesystem::path& assetsDirectory);
    // The shipped file, loaded on first use.
    static const ProgressQuestsList& QuestLists();
    static const ProgressChestCurve& ChestCurve();
    // Replaces the data (tests); Load or the next first use reads the file again after Reset.
    static void Set(ProgressQuestsList lists, ProgressChestCurve curve);
    static void Reset();
};

}  // namespace Kestrune
