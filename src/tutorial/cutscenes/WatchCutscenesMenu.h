#pragma once

#include <array>
#include <vector>

#include "core/util/IntIdEventArgs.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/framework/PopupWindow.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class CutsceneController;
class WatchCutscenePanel;

// The replay menu: the cutscenes the player's level has reached, the intro first and then in story
// order, four to a page. A replay saves nothing.
class WatchCutscenesMenu : public PopupWindow {
public:
    static constexpr int MAX_CUTSCENES_PER_PAGE = 4;

    struct WatchableCutsceneInfo {
        int cutsceneLevel = 0;
        bool preLevelCutscene = false;
        bool intro = false;
        friend bool operator==(const WatchableCutsceneInfo&, const WatchableCutsceneInfo&) = default;
    };

    engine::Ref<engine::ui::Button> closeButton;
    std::array<engine::Ref<WatchCutscenePanel>, MAX_CUTSCENES_PER_PAGE> watchCutscenePanels;
    engine::Ref<engine::ui::Button> prevButton;
    engine::Ref<engine::ui::Button> nextButton;

    // Adds what is reached up to the level; the player-level handler, and the console's "spoilers".
    void UpdateCutsceneList(const IntIdEventArgs& args);
    void SetPage(int pageNum);
    void PrevPage();
    void NextPage();

    int CurrentPage() const { return currentPage; }
    const std::vector<WatchableCutsceneInfo>& UnlockedCutscenes() const { return unlockedCutscenes; }

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override { levelChanged_.Disconnect(); }

private:
    engine::Ref<CutsceneController> cutsceneController;
    int currentLevel = 0;
    int currentPage = 0;
    std::vector<WatchableCutsceneInfo> unlockedCutscenes;
    engine::Connection levelChanged_;
};

}  // namespace Kestrune
