#include "ui/widgets/Under13ContentHider.h"

#include "engine/GameObject.h"
#include "platform/ArrayPrefs.h"

namespace Kestrune {

void Under13ContentHider::OnBegin() {
    if (platform::ArrayPrefs::GetBool(PLAYER_OVER_13_KEY, false)) return;
    for (auto& object : objectsToDeactivate)
        if (object) object->SetActive(false);
}

}  // namespace Kestrune
