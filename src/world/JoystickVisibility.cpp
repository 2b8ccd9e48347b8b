/*
 * Works out the joystick's visibility from the navigation setting and the current view, and
 * applies it at the start and after each change of either. The change handlers carry no state of
 * their own: both call Refresh(), which reads everything again.
 */
#include "world/JoystickVisibility.h"

#include "core/util/SettingsController.h"
#include "engine/GameObject.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"

namespace Kestrune {

bool JoystickVisibility::ShouldShow() const {
    if (SettingsController::StandardNavigationEnabled()) return false;
    const MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find();
    // Without a UI manager the view is empty, which equals neither name, so the joystick stays
    // hidden.
    const auto view = ui ? ui->CurrentViewName() : std::nullopt;
    return view == ViewNames::Main || view == ViewNames::Follow;
}

void JoystickVisibility::Refresh() {
    if (engine::GameObject* stick = joystick.Get()) stick->SetActive(ShouldShow());
}

void JoystickVisibility::OnBegin() {
    styleChanged_ = SettingsController::NavigationTypeChanged().Subscribe([this](bool) { Refresh(); });
    if (MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find())
        viewChanged_ = ui->OnViewChanged.Subscribe([this] { Refresh(); });
    // The events report only later changes, so the starting state has to be set here.
    Refresh();
}

void JoystickVisibility::OnDestroy() {
    // Both handlers capture this, so they must not outlive the component.
    styleChanged_.Disconnect();
    viewChanged_.Disconnect();
}

}  // namespace Kestrune
