#pragma once

#include <string_view>

namespace Kestrune {

class OversightModel;

// The saved marks of the player's stage (story, main tutorial, game) that the storyboard, the main
// scene's tutorial hand-off and the boot share, and the one rule for an interrupted first run: the save
// is wiped and the player starts again, unless the player has bought something, whose save is kept
// and the run counted as done.
class MainTutorialStage {
public:
    static constexpr std::string_view MODE_KEY = "Mode";
    static constexpr std::string_view STORY = "Story";
    static constexpr std::string_view TUTORIAL = "Tutorial";
    static constexpr std::string_view GAME = "Game";
    static constexpr std::string_view STORY_COMPLETE_KEY = "storyboard_isComplete";
    static constexpr std::string_view STORY_DIRTY_KEY = "storyboard_isDirty";
    static constexpr std::string_view TUTORIAL_COMPLETE_KEY = "TutorialIsComplete";
    static constexpr std::string_view TUTORIAL_DIRTY_KEY = "TutorialIsDirty";
    static constexpr std::string_view TUTORIAL_PARTIALLY_COMPLETE_KEY = "TutorialPartiallyComplete";
    static constexpr std::string_view PLAYER_NAME_SET_KEY = "PlayerNameSet";
    static constexpr std::string_view MAIN_TUTORIAL = "tutorialmainscene";

    MainTutorialStage() = delete;

    static bool HasPurchased();
    // The marks of a player past the story and the main tutorial.
    static void MarkKnownPlayer();
    // An interrupted first run: true when the save was wiped (the boot scene reloads), false when a
    // purchaser's save was kept and marked as a known player's instead.
    static bool WipeUnlessPurchased(std::string_view why);
    // The base ability cards, through the main scene's hub; logged when there is none.
    static void AddBaseAbilityCards(OversightModel* oversightModel);
};

}  // namespace Kestrune
