#pragma once

#include "core/time/TimeProvider.h"

namespace Kestrune {

// The default game clock: device time that changes of the device clock do not move.
class UnbiasedTimeProvider final : public TimeProvider {
public:
    platform::DateTime NowImpl() const override;
};

}  // namespace Kestrune
