/*
 * Reads the stored age flag on each enable and shows either the gated rows or the notice; an unset
 * flag counts as not over 13.
 */
#include "services/social/SocialPanel.h"

#include "engine/GameObject.h"
#include "platform/ArrayPrefs.h"

namespace Kestrune {

void SocialPanel::OnEnable() {
    const bool over13 = platform::ArrayPrefs::GetBool(PLAYER_OVER_13_KEY, false);
    for (auto& object : olderPlayersOnly)
        if (object) object->SetActive(over13);
    if (under13Notice) under13Notice->SetActive(!over13);
}

}  // namespace Kestrune
