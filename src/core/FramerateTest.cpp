/*
 * Sets the target frame rate on creation, but only in developer mode.
 */
#include "core/FramerateTest.h"

#include "core/Application.h"
#include "core/DeveloperMode.h"

namespace Kestrune {

void FramerateTest::OnCreate() {
    if (DeveloperMode::IsOn()) Application::SetTargetFrameRate(TARGET_FRAME_RATE);
}

}  // namespace Kestrune
