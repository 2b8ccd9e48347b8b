#pragma once

namespace Kestrune {

class TutorialEventHolder;

// The main scene's two analytics loggers, wired to every source the scene has; built last, once the
// sources exist.
void BuildAnalyticsLoggers(const TutorialEventHolder* tutorials);

}  // namespace Kestrune
