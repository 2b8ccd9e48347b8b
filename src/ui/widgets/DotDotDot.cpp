/*
 * Restarts a typewriter effect in an endless routine, adding the effect if the owner has none.
 */
#include "ui/widgets/DotDotDot.h"

#include "engine/GameObject.h"
#include "engine/ui/TypewriterEffect.h"

namespace Kestrune {

void DotDotDot::OnBegin() {
    typewriter = Owner().GetComponent<engine::ui::TypewriterEffect>();
    if (!typewriter) typewriter = Owner().AddComponent<engine::ui::TypewriterEffect>();
    StartRoutine(Repeat());
}

engine::Routine DotDotDot::Repeat() {
    for (;;) {
        // The wait comes first, and 3 seconds at 3 characters each leave time for about 9
        // characters per round.
        co_await engine::WaitSeconds(REPEAT_SECONDS);
        if (engine::ui::TypewriterEffect* effect = typewriter.Get()) {
            effect->charsPerSecond = CHARS_PER_SECOND;
            effect->ResetToBeginning();
        }
    }
}

}  // namespace Kestrune
