#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace Kestrune {

class DynamicLocalizedUILabel;
class UIParent;

// The short message of the main view that tells how many treasures of the set were found.
class MainViewCollectableUI : public engine::Component {
public:
    static constexpr std::string_view ALL_FOUND_TERM = "AllTreasuresFound";
    static constexpr std::string_view QUEST_COMPLETE_TERM = "XQuestComplete";
    // How long the message stays, in game time.
    static constexpr float MESSAGE_SECONDS = 2;

    engine::Ref<DynamicLocalizedUILabel> remainingTreasuresLabel;
    engine::Ref<UIParent> collectableUIParent;
    // The found count shown last.
    int collectablesLeft = 0;

    void OnBegin() override;

    void ShowUpdatedTreasuresFound(int collectableLeft, int totalCollectables, std::string_view progressTerm);
    void ShowMessage();
    void ShowQuestComplete(std::string_view questNameTerm);
    void MoveOutParent();

private:
    engine::RoutineHandle moveOut_;
};

}  // namespace Kestrune
