/*
 * Brings in the skip group's children, animated by the UI framework when that service is found and
 * switched on directly otherwise; without a group it does nothing.
 */
#include "tutorial/cutscenes/StoryBoardUIManager.h"

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

void StoryBoardUIManager::ShowSkipButton() {
    engine::GameObject* group = skipGroupTransform.Get();
    if (!group) return;
    if (auto* framework = engine::Service<UIFramework>::Find())
        framework->MoveInChildren(group, SHOW_SKIP_DELAY);
    else
        UIFramework::ActivateChildren(group);
}

}  // namespace Kestrune
