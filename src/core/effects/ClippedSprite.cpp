/*
 * Gathers the clip region in OnBegin and writes it to the sprite's material in OnLateFrame.
 */
#include "core/effects/ClippedSprite.h"

#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"

namespace Kestrune {

void ClippedSprite::OnBegin() {
    // A sprite assigned beforehand is kept.
    if (!sprite) sprite = Owner().GetComponent<engine::ui::Sprite>();
    if (engine::ui::Sprite* target = sprite.Get()) region.Take(Owner(), target->material);
}

void ClippedSprite::OnLateFrame() {
    if (engine::ui::Sprite* target = sprite.Get()) region.Apply(target->material);
}

}  // namespace Kestrune
