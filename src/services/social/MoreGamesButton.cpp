/*
 * Finds its button and the menu at the begin step, then opens the menu on tabNum at each click.
 */
#include "services/social/MoreGamesButton.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "ui/framework/MenuUI.h"
#include "ui/framework/TabUI.h"

namespace Kestrune {

void MoreGamesButton::OnBegin() {
    button = Owner().GetComponent<engine::ui::Button>();
    menuUI = Owner().OwnerEngine().FindObjectOfType<MenuUI>(true);
    if (button)
        button->onClick.Add([self = engine::Ref<MoreGamesButton>(this)] {
            // A click after this component is gone does nothing.
            if (self) self->OpenMoreGamesTab();
        });
}

void MoreGamesButton::OpenMoreGamesTab() {
    if (!menuTabs || !menuUI) {
        engine::Log::Error("MoreGamesButton: no menu to open the promotion tab of");
        return;
    }
    // The tab is changed before Show, so the menu appears already on it.
    menuTabs->ChangeTabWhileHidden(tabNum);
    menuUI->Show();
}

}  // namespace Kestrune
