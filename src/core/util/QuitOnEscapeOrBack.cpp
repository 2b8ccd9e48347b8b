/*
 * Checks each frame for the Escape key going down, then quits the application.
 */
#include "core/util/QuitOnEscapeOrBack.h"

#include "core/util/Application.h"
#include "engine/ui/KeyInput.h"

namespace Kestrune {

void QuitOnEscapeOrBack::OnFrame() {
    if (engine::ui::KeyInput::GetKeyDown(engine::ui::Key::Escape)) Application::Quit();
}

}  // namespace Kestrune
