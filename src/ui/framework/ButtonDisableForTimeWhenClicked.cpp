/*
 * Has the UI framework lock the button on each click. The framework is looked up at click time, so
 * it may arrive after this component.
 */
#include "ui/framework/ButtonDisableForTimeWhenClicked.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

void ButtonDisableForTimeWhenClicked::OnCreate() {
    // An assigned button wins over the one on this object.
    if (!button) button = Owner().GetComponent<engine::ui::Button>();
    if (!button) return;
    button->onClick.Add({this, "DisableForTime"}, [this] {
        if (UIFramework* framework = engine::Service<UIFramework>::Find())
            framework->DisableButtonForSeconds(button.Get(), disableTime);
        else
            engine::Log::Warning("ButtonDisableForTimeWhenClicked: no UI framework to lock the button with");
    });
}

void ButtonDisableForTimeWhenClicked::OnDestroy() {
    // The handler captures this, so it must go before the component does; the owner key given to
    // Add finds it.
    if (auto* b = button.Get()) b->onClick.RemoveAllOf(this);
}

}  // namespace Kestrune
