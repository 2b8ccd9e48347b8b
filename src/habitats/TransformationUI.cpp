/*
 * Switches the background on when a fade-in starts and off when a fade-out ends, and calls back
 * once fadeDuration has passed.
 */
#include "habitats/TransformationUI.h"

#include "core/util/ComponentExtensions.h"
#include "engine/GameObject.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

void TransformationUI::StartFadeIn(std::function<void()> function) {
    Fade(true, std::move(function));
}

void TransformationUI::StartFadeOut(std::function<void()> function) {
    Fade(false, std::move(function));
}

void TransformationUI::Fade(bool in, std::function<void()> function) {
    // A new fade replaces one still waiting, whose callback then never runs.
    fade.Stop();
    // A fade-out leaves a hidden background hidden: false || false gives false.
    if (background) background->SetActive(in || background->ActiveSelf());
    engine::Ref<TransformationUI> self = this;
    fade = ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self, in, function = std::move(function)] {
            if (!self) return;
            self->fadedIn = in;
            if (self->background && !in) self->background->SetActive(false);
            if (function) function();
        },
        fadeDuration);
}

}  // namespace Kestrune
