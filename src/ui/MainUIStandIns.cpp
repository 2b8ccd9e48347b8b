/*
 * Supplies log-and-activate defaults for the main-scene UI and hands out whichever implementation
 * is installed. Callers should ask Instance() each time, because Install can switch the answer
 * between calls.
 */
#include "ui/MainUIStandIns.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace Kestrune {

namespace {
MainUIStandIns defaultUI;
MainUIStandIns* installedUI = nullptr;
}  // namespace

MainUIStandIns& MainUIStandIns::Instance() {
    return installedUI ? *installedUI : defaultUI;
}
void MainUIStandIns::Install(MainUIStandIns* ui) {
    installedUI = ui;
}

void MainUIStandIns::ShowInfo(std::string_view term, const engine::i18n::NamedParameters& parameters) {
    std::string line = "Info: " + std::string(term);
    // A term "gain" with a parameter named "count" of value "3" logs "Info: gain count=3".
    for (const auto& parameter : parameters) line += " " + parameter.name + "=" + parameter.value;
    engine::Log::Info(line);
}

engine::GameObject* MainUIStandIns::UIRoot() {
    engine::Engine* current = engine::Engine::Current();
    return current ? current->Find("UI Root") : nullptr;
}

void MainUIStandIns::ShowPopup(engine::GameObject& popup, const std::vector<engine::GameObject*>& shownWith) {
    // The groups go active before the popup, so they are already on when it appears.
    for (engine::GameObject* group : shownWith)
        if (group) group->SetActive(true);
    popup.SetActive(true);
}

// Nothing to undo here: PopupWindowStandIn switches off its own children after this call.
void MainUIStandIns::HidePopup(engine::GameObject&) {}

}  // namespace Kestrune
