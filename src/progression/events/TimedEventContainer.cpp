#include "progression/events/TimedEventContainer.h"

namespace Kestrune {

namespace {
TimedEventContainer* instance = nullptr;
}  // namespace

TimedEventContainer* TimedEventContainer::Instance() {
    return instance;
}

void TimedEventContainer::OnCreate() {
    instance = this;
}

void TimedEventContainer::OnDestroy() {
    if (instance == this) instance = nullptr;
}

}  // namespace Kestrune
