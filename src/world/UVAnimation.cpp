/*
 * Shifts both corners of the texture window by the same step each frame, so its size stays
 * constant while the picture scrolls.
 */
#include "world/UVAnimation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/UITexture.h"

namespace Kestrune {

void UVAnimation::OnFrame() {
    auto* texture = Owner().GetComponent<engine::ui::UITexture>();
    if (!texture) return;
    const engine::Vector2 step = animRate * engine::Time::DeltaTime();
    texture->uvRect.min += step;
    texture->uvRect.max += step;
}

}  // namespace Kestrune
