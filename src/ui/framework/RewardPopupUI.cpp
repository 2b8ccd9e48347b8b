/*
 * Fills a popup with one row per reward granted, shows the bars those rewards belong to, and
 * closes it by timer. SetReward comes before Show, because the bars it adds to uiParentsToShow are
 * brought up during the show. ShowChildren starts the timer and HideLater closes the popup through
 * the normal Hide. SetAndFlyCollectItem works apart from the rows and sends an icon across the UI.
 */
#include "ui/framework/RewardPopupUI.h"

#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenPosition.h"
#include "ui/framework/UIParent.h"

namespace Kestrune {

void RewardPopupUI::SetReward(int horseShoes, int gems, int globalXP, int food) {
    if (engine::GameObject* list = grid.Get()) {
        std::vector<engine::Transform*> children = list->transform.Children();
        for (engine::Transform* child : children) {
            // Detached first, so the old rows no longer belong to the grid when Reposition lays it
            // out below, whenever their destruction takes place.
            child->SetParent(nullptr);
            child->Owner().OwnerEngine().Destroy(&child->Owner());
        }
    }
    // Any one of these three rewards brings up all three bars, while XP alone brings up only the
    // top-left group.
    if (horseShoes > 0 || gems > 0 || food > 0)
        for (UIParent* bar : {foodParent.Get(), goldParent.Get(), gemParent.Get()})
            if (bar) AddUIParentToShow(bar);
    if (globalXP > 0 && mainViewTopLeft) AddUIParentToShow(mainViewTopLeft.Get());
    const std::pair<const std::string*, int> rows[] = {{&horseshoeRewardTemplate, horseShoes},
                                                       {&gemRewardTemplate, gems},
                                                       {&globalXPRewardTemplate, globalXP},
                                                       {&foodRewardTemplate, food}};
    for (const auto& [entryTemplate, amount] : rows) {
        // SetReward(10, 0, 5, 0) therefore makes two rows, horseshoes with 10 and XP with 5.
        if (amount <= 0 || !grid) continue;
        engine::GameObject* entry = engine::Prefabs::Instantiate(*entryTemplate, grid.Get());
        if (!entry) continue;
        // The amount goes into the Label on the entry's first child; a template without one still
        // gets its row, just no number.
        engine::Transform* first = entry->transform.ChildCount() > 0 ? entry->transform.Child(0) : nullptr;
        if (auto* label = first ? first->Owner().GetComponent<engine::ui::Label>() : nullptr)
            label->SetText(std::to_string(amount));
    }
    if (engine::GameObject* list = grid.Get())
        if (auto* layout = list->GetComponent<engine::ui::Grid>()) layout->Reposition();
}

void RewardPopupUI::ShowChildren() {
    PopupWindow::ShowChildren();
    // Restarts the countdown, so a timer left from an earlier show cannot close this one early.
    StopRoutine(hideRoutine_);
    hideRoutine_ = StartRoutine(HideLater());
}

void RewardPopupUI::HideChildren() {
    PopupWindow::HideChildren();
}

engine::Routine RewardPopupUI::HideLater() {
    co_await engine::WaitSeconds(HIDE_AFTER_SECONDS);
    // If the popup was closed before the time ran out, Hide skips the folding and only raises
    // OnPopUpHide.
    Hide();
}

void RewardPopupUI::Cleanup() {
    uiParentsToShow.clear();
}

// Changes position in place and drops the depth. Without a main camera it stays as it was.
void RewardPopupUI::ConvertWorldSpaceObjectToUICanvas(engine::Vector3& position) {
    // The UI is laid out in screen points, so where the main camera sees the point is where it stands.
    if (const engine::Camera* camera = engine::Camera::Main()) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(position);
        position = {screen.x, screen.y, 0};
    }
}

// Only flyFrom is converted when worldSpaceObject is set; flyTo has to be in UI coordinates
// already. The icon hangs under the root object, not under the popup, and is returned to the
// caller, or null if the template yields nothing.
engine::GameObject* RewardPopupUI::SetAndFlyCollectItem(const std::string& iconTemplate,
                                                        engine::Vector3 flyFrom, engine::Vector3 flyTo,
                                                        bool worldSpace, bool worldSpaceObject) {
    if (worldSpaceObject) ConvertWorldSpaceObjectToUICanvas(flyFrom);
    engine::GameObject* icon = engine::Prefabs::Instantiate(iconTemplate, &Owner().transform.Root().Owner());
    if (!icon) return nullptr;
    icon->transform.SetPosition(flyFrom);
    icon->transform.SetRotation(engine::Quaternion(1, 0, 0, 0));
    if (auto* tween = icon->GetComponent<engine::ui::TweenPosition>()) {
        // The icon's path runs in the UI's own space; the tween moves the local position.
        (void)worldSpace;
        tween->from = flyFrom;
        tween->to = flyTo;
        // Comes after from and to are set, so the tween restarts with the new path.
        tween->ResetToBeginning();
    }
    return icon;
}

}  // namespace Kestrune
