/*
 * Turns the Android back key, which arrives as Escape, into clicks on registered buttons, or into
 * quitting. Buttons add themselves to one static list; a press first purges dead entries, then
 * gathers the candidates and only then clicks them.
 */
#include "core/util/AndroidBackEventManager.h"

#include <algorithm>

#include "core/util/AndroidBackButton.h"
#include "core/util/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyInput.h"

namespace Kestrune {

std::vector<engine::Ref<AndroidBackButton>>& AndroidBackEventManager::ButtonList() {
    static std::vector<engine::Ref<AndroidBackButton>> buttonList;
    return buttonList;
}

void AndroidBackEventManager::AddBackButton(AndroidBackButton* button) {
    if (button) ButtonList().emplace_back(button);
}

void AndroidBackEventManager::OnFrame() {
    if (!Application::RunsOnAndroid()) {
        // The platform is checked before the key, so off Android the component switches itself off
        // on its first frame.
        SetEnabled(false);
        return;
    }
    if (!engine::ui::KeyInput::GetKeyDown(engine::ui::Key::Escape)) return;
    engine::Log::Error(BACK_PRESSED_LOG);
    FindBackButtonAndTrigger();
}

void AndroidBackEventManager::FindBackButtonAndTrigger() {
    auto& buttonList = ButtonList();
    // Buttons of unloaded scenes can never count again; dropping them keeps the run's list short.
    std::erase_if(buttonList, [](const engine::Ref<AndroidBackButton>& button) { return !button; });
    std::vector<AndroidBackButton*> candidates;
    for (const auto& entry : buttonList) {
        AndroidBackButton* backButton = entry.Get();
        // The purge above has removed the empty references, so backButton is not null here.
        engine::ui::Button* uiButton = backButton->button();
        if (!backButton->Owner().ActiveInHierarchy() || !uiButton || !uiButton->IsEnabled()) continue;
        if (backButton->ignoreOtherButtons) {
            // Replaces those gathered so far and ends the search. With A, B and C registered in
            // that order and B exclusive, B alone is pressed; of two exclusive ones the first
            // registered wins.
            candidates = {backButton};
            break;
        }
        candidates.push_back(backButton);
    }
    if (candidates.empty()) {
        Application::Quit();
        return;
    }
    // Held weakly: one press may destroy a later candidate.
    std::vector<engine::Ref<AndroidBackButton>> pressing(candidates.begin(), candidates.end());
    for (auto& candidate : pressing)
        if (candidate) candidate->TriggerButton();
}

}  // namespace Kestrune
