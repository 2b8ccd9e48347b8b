/*
 * At begin, switches off the listed objects unless the player counts as over 13; empty references
 * are skipped.
 */
#include "ui/widgets/Under13ContentHider.h"

#include "core/util/PlayerAge.h"
#include "engine/GameObject.h"

namespace Kestrune {

void Under13ContentHider::OnBegin() {
    if (PlayerAge::IsOver13()) return;
    for (auto& object : objectsToDeactivate)
        if (object) object->SetActive(false);
}

}  // namespace Kestrune
