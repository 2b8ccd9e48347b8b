#include "progression/events/TimedEventContainer.h"

namespace Kestrune {

void TimedEventContainer::OnCreate() {
    engine::Service<TimedEventContainer>::Register(this);
}

void TimedEventContainer::OnDestroy() {
    engine::Service<TimedEventContainer>::Unregister(this);
}

}  // namespace Kestrune
