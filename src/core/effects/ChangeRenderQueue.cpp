/*
 * Applies the configured render queue at creation; a later ChangeQueue call with another value
 * leaves renderQueueValue as it was.
 */
#include "core/effects/ChangeRenderQueue.h"

#include "core/util/SceneObjectExtension.h"

namespace Kestrune {

void ChangeRenderQueue::OnCreate() {
    ChangeQueue(renderQueueValue);
}

void ChangeRenderQueue::ChangeQueue(int renderValue) {
    SceneObjectExtension::ChangeRenderQueue(Owner(), renderValue, includeChildren);
}

}  // namespace Kestrune
