/*
 * Wires the button on the same object, if there is one, to MainSceneUIManager::ChangeView; the
 * manager is looked up at each click, so it need not exist when this component is created.
 */
#include "ui/framework/GoToViewButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void GoToViewButton::OnCreate() {
    button = Owner().GetComponent<engine::ui::Button>();
    if (!button) return;
    button->onClick.Add({this, "ChangeView"}, [this] {
        if (auto* manager = engine::Service<MainSceneUIManager>::Find())
            manager->ChangeView(viewToShow, false);
    });
}

}  // namespace Kestrune
