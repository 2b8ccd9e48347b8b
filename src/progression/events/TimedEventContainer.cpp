/*
 * Withdraws the container from service lookup when it is destroyed.
 */
#include "progression/events/TimedEventContainer.h"

namespace Kestrune {

void TimedEventContainer::OnDestroy() {
    engine::Service<TimedEventContainer>::Unregister(this);
}

}  // namespace Kestrune
