#pragma once

namespace Kestrune {

// Stand-in for the tutorial subsystem's event record: the daily reward timer takes one as the event
// after which the first drop falls due, and reads nothing of it.
class TutorialEvent {};

}  // namespace Kestrune
