/*
 * Keeps a growing list of reached cutscenes and shows it in pages of panels. OnCreate finds the
 * controller, whose level lists are read later; OnBegin wires the buttons, puts the intro first,
 * fills the list for the present level and only then listens for level changes. List updates and
 * page turns end in SetPage, which refills the panels.
 */
#include "tutorial/cutscenes/WatchCutscenesMenu.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "tutorial/cutscenes/WatchCutscenePanel.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

void WatchCutscenesMenu::OnCreate() {
    PopupWindow::OnCreate();
    cutsceneController = Owner().OwnerEngine().FindObjectOfType<CutsceneController>(true);
}

void WatchCutscenesMenu::OnBegin() {
    PopupWindow::OnBegin();
    if (engine::ui::Button* button = prevButton.Get())
        button->onClick.Add({this, "PrevPage"}, [this] { PrevPage(); });
    if (engine::ui::Button* button = nextButton.Get())
        button->onClick.Add({this, "NextPage"}, [this] { NextPage(); });
    if (engine::ui::Button* button = closeButton.Get())
        button->onClick.Add({this, "Hide"}, [this] { Hide(); });
    // The console's spoilers may have filled the list before this first frame; the intro stays first.
    if (unlockedCutscenes.empty() || !unlockedCutscenes.front().intro)
        unlockedCutscenes.insert(unlockedCutscenes.begin(), WatchableCutsceneInfo{0, false, true});
    IOversightHub* hub = IOversightHub::Find(Owner().OwnerEngine());
    PlayerXpBank* bank = hub ? hub->GetPlayerXpBank() : nullptr;
    // Without a hub or bank the list is built for level 1 and no level changes are followed.
    UpdateCutsceneList(IntIdEventArgs(bank ? bank->PlayerLevel() : 1));
    if (bank)
        levelChanged_ = bank->PlayerLevelChanged.Subscribe(
            [this](PlayerXpBank&, const IntIdEventArgs& args) { UpdateCutsceneList(args); });
    SetPage(0);
}

void WatchCutscenesMenu::UpdateCutsceneList(const IntIdEventArgs& args) {
    CutsceneController* controller = cutsceneController.Get();
    // Leaving before currentLevel moves lets a later call, once there is a controller, still add
    // the levels missed now.
    if (!controller) return;
    const auto& post = controller->postLevelCutscenes;
    const auto& pre = controller->preLevelCutscenes;
    // Step i covers the move from level i to i + 1: the cutscene after i, then the one before i +
    // 1. From 0 to level 2 this tries post 0, pre 1, post 1, pre 2; a later call for level 3
    // starts at post 2, so nothing is added twice.
    for (int i = currentLevel; i + 1 <= args.ID; ++i) {
        if (static_cast<int>(post.size()) < i + 1) break;
        if (post[i]) unlockedCutscenes.push_back({i, false, false});
        if (i + 1 < static_cast<int>(pre.size()) && pre[i + 1])
            unlockedCutscenes.push_back({i + 1, true, false});
    }
    // A lower level (a restart of the list) adds nothing, and the list never shrinks.
    currentLevel = std::max(currentLevel, args.ID);
    // Redraws the present page, as new entries may fill its free panels or bring up the next
    // button.
    SetPage(currentPage);
}

void WatchCutscenesMenu::SetPage(int pageNum) {
    currentPage = pageNum;
    const int count = static_cast<int>(unlockedCutscenes.size());
    for (int k = 0; k < MAX_CUTSCENES_PER_PAGE; ++k) {
        WatchCutscenePanel* panel = watchCutscenePanels[k].Get();
        if (!panel) continue;
        // Page 1 and k = 2 give entry 6; with six entries in all that is past the end, and the
        // panel is hidden.
        const int entry = pageNum * MAX_CUTSCENES_PER_PAGE + k;
        panel->Owner().SetActive(entry < count);
        if (entry < count) {
            const WatchableCutsceneInfo& info = unlockedCutscenes[entry];
            panel->UpdatePanel(cutsceneController.Get(), info.cutsceneLevel, info.preLevelCutscene,
                               info.intro);
        }
    }
    if (engine::ui::Button* button = prevButton.Get()) button->Owner().SetActive(currentPage != 0);
    if (engine::ui::Button* button = nextButton.Get())
        button->Owner().SetActive(pageNum * MAX_CUTSCENES_PER_PAGE + MAX_CUTSCENES_PER_PAGE < count);
}

void WatchCutscenesMenu::PrevPage() {
    if (currentPage > 0) SetPage(currentPage - 1);
}

void WatchCutscenesMenu::NextPage() {
    // With 8 entries page 1 is the last, as (1 + 1) * 4 < 8 fails.
    if ((currentPage + 1) * MAX_CUTSCENES_PER_PAGE < static_cast<int>(unlockedCutscenes.size()))
        SetPage(currentPage + 1);
}

}  // namespace Kestrune
