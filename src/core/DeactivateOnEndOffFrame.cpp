/*
 * Switches its owner off at the end of the frame in which it begins.
 */
#include "core/DeactivateOnEndOffFrame.h"

#include "core/ComponentExtensions.h"
#include "engine/GameObject.h"

namespace Kestrune {

void DeactivateOnEndOffFrame::OnBegin() {
    ComponentExtensions::PerformActionAtEndOfFrame(*this, [this] { Owner().SetActive(false); });
}

}  // namespace Kestrune
