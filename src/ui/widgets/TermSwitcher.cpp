/*
 * Finds the object's TermBinding once at the start, then checks the space key each frame; without
 * a binding a press has no effect.
 */
#include "ui/widgets/TermSwitcher.h"

#include "engine/GameObject.h"
#include "engine/i18n/TermBinding.h"
#include "engine/ui/KeyInput.h"

namespace Kestrune {

void TermSwitcher::OnBegin() {
    binding_ = Owner().GetComponent<engine::i18n::TermBinding>();
}

void TermSwitcher::OnFrame() {
    if (!engine::ui::KeyInput::GetKeyDown(engine::ui::Key::Space)) return;
    if (engine::i18n::TermBinding* binding = binding_.Get()) binding->SetTerm("TempTerm");
}

}  // namespace Kestrune
