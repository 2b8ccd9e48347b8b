/*
 * Puts off the deactivation to the end of the frame, so the object stays active until then.
 */
#include "core/effects/DeactivateOnEndOffFrame.h"

#include "core/util/ComponentExtensions.h"
#include "engine/GameObject.h"

namespace Kestrune {

void DeactivateOnEndOffFrame::OnBegin() {
    ComponentExtensions::PerformActionAtEndOfFrame(*this, [this] { Owner().SetActive(false); });
}

}  // namespace Kestrune
