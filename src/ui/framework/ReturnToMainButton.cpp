/*
 * Finds the Button on its own object and makes a click request the Main view, looking the manager
 * up at click time; without a Button nothing is connected.
 */
#include "ui/framework/ReturnToMainButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "ui/framework/MainSceneUIManager.h"

namespace Kestrune {

void ReturnToMainButton::OnCreate() {
    returnToMainButton = Owner().GetComponent<engine::ui::Button>();
    if (!returnToMainButton) return;
    returnToMainButton->onClick.Add({this, "ChangeView"}, [] {
        if (auto* manager = engine::Service<MainSceneUIManager>::Find())
            manager->ChangeView(ViewNames::Main, false);
    });
}

}  // namespace Kestrune
