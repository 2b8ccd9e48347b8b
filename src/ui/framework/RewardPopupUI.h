#pragma once

#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/framework/PopupWindow.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class UIParent;

// The popup listing collected gold, gems, player experience and meat, and the source of the flying
// pick-up icons that the collect controller sends to the counters.
class RewardPopupUI : public PopupWindow {
public:
    static constexpr float HIDE_AFTER_SECONDS = 4.0f;

    // List entries (prefab names); each entry's first child's label shows the amount.
    std::string horseshoeRewardTemplate, gemRewardTemplate, globalXPRewardTemplate, foodRewardTemplate;
    // Flying icons (prefab names).
    std::string collectHorseshoe, collectGem, collectGlobalXP, collectFood;
    // The counters the icons fly to.
    engine::Ref<engine::GameObject> horseshoeBank, gemBank, globalXpBank, foodBank;
    int maxRewardCollectSprites = 20;
    int maxWorldCollectSprites = 1;
    // The top bars that show while icons fly.
    engine::Ref<UIParent> mainViewTopLeft, foodParent, goldParent, gemParent;
    // Where the list entries go (the popup's first child).
    engine::Ref<engine::GameObject> grid;

    void SetReward(int horseShoes, int gems, int globalXP, int food);
    void ShowChildren() override;
    void HideChildren() override;
    // A prepared icon at `flyFrom` whose position tween runs to `flyTo`; the caller plays it. None
    // (logged) when the template is missing.
    engine::GameObject* SetAndFlyCollectItem(const std::string& iconTemplate, engine::Vector3 flyFrom,
                                             engine::Vector3 flyTo, bool worldSpace, bool worldSpaceObject);
    // A point of the 3D world to the UI point where it is seen.
    static void ConvertWorldSpaceObjectToUICanvas(engine::Vector3& position);
    void Cleanup();

private:
    engine::Routine HideLater();
    engine::RoutineHandle hideRoutine_;
};

}  // namespace Kestrune
