/*
 * Applies the configured render queue to its owner on creation; `ChangeQueue` can apply another
 * value later.
 */
#include "core/ChangeRenderQueue.h"

#include "core/SceneObjectExtension.h"

namespace Kestrune {

void ChangeRenderQueue::OnCreate() {
    ChangeQueue(renderQueueValue);
}

void ChangeRenderQueue::ChangeQueue(int renderValue) {
    SceneObjectExtension::ChangeRenderQueue(Owner(), renderValue, includeChildren);
}

}  // namespace Kestrune
