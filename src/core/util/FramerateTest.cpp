/*
 * In developer mode, asks the application for TARGET_FRAME_RATE when the component is created.
 */
#include "core/util/FramerateTest.h"

#include "core/util/Application.h"
#include "core/util/DeveloperMode.h"

namespace Kestrune {

void FramerateTest::OnCreate() {
    if (DeveloperMode::IsOn()) Application::SetTargetFrameRate(TARGET_FRAME_RATE);
}

}  // namespace Kestrune
