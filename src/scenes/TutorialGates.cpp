/*
 * Builds one gate object for the Main screen buttons that wait for the tutorial: each button found
 * is disabled through its ButtonChecks and entered in the gate's list.
 */
#include "scenes/TutorialGates.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/UIInput.h"
#include "tutorial/steps/EnableAfterTutorial.h"
#include "ui/widgets/ButtonChecks.h"

namespace Kestrune {

EnableAfterTutorial* BuildMainScreenTutorialGate() {
    auto* gate = engine::CreateObject("MainScreenTutorialGate")->AddComponent<EnableAfterTutorial>();
    for (const char* path : MAIN_SCREEN_BUTTONS_HELD_BACK) {
        engine::GameObject* button = engine::ui::UIInput::Find(path);
        if (!button) {
            engine::Log::Error(std::string("The main tutorial's gate finds no button ") + path);
            // One missing button is logged and passed over, so the others are still held back.
            continue;
        }
        auto* checks = button->GetComponent<ButtonChecks>();
        // Reuses checks the button already carries instead of adding a second set.
        if (!checks) checks = button->AddComponent<ButtonChecks>();
        checks->disableButton = true;
        gate->uiElementsToEnable.emplace_back(checks);
    }
    return gate;
}

}  // namespace Kestrune
