/*
 * Flips the time scale between FAST_SCALE and 1 on a key press, and only in developer mode.
 */
#include "core/time/TimeSpeedup.h"

#include "core/util/DeveloperMode.h"
#include "engine/Time.h"
#include "engine/ui/KeyInput.h"

namespace Kestrune {

void TimeSpeedup::OnFrame() {
    if (!DeveloperMode::IsOn() || !engine::ui::KeyInput::GetKeyDown(engine::ui::Key::F)) return;
    fast_ = !fast_;
    engine::Time::SetTimeScale(fast_ ? FAST_SCALE : 1.0f);
}

}  // namespace Kestrune
