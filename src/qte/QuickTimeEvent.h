#pragma once

namespace Kestrune::QTE {

// The older event asset that still times the rings of the dots: a ring closes in over
// `despawnTime`, and its perfect moment is `timeToPerfect` before that, give or take
// `successDeltaInSeconds`.
struct QuickTimeEvent {
    float despawnTime = 1.5f;
    float timeToPerfect = 0.3f;
    float successDeltaInSeconds = 0.2f;
};

}  // namespace Kestrune::QTE
