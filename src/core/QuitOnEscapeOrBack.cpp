/*
 * Asks the application to quit in the frame Escape goes down.
 */
#include "core/QuitOnEscapeOrBack.h"

#include "core/Application.h"
#include "engine/ui/KeyInput.h"

namespace Kestrune {

void QuitOnEscapeOrBack::OnFrame() {
    if (engine::ui::KeyInput::GetKeyDown(engine::ui::Key::Escape)) Application::Quit();
}

}  // namespace Kestrune
