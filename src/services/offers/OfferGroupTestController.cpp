/*
 * Runs a chest offer group from the keyboard, bringing it to a showable state before showing it.
 */
#include "services/offers/OfferGroupTestController.h"

#include "core/util/DeveloperMode.h"
#include "engine/ui/KeyInput.h"
#include "services/offers/OfferGroup.h"

namespace Kestrune {

void OfferGroupTestController::OnFrame() {
    if (!DeveloperMode::IsOn() || !engine::ui::KeyInput::GetKeyDown(engine::ui::Key::Space)) return;
    OfferGroup* group = chestOfferGroup.Get();
    if (!group) return;
    if (!group->initialized) group->Initialize();
    // A group that is already Active or Finished is not started again, yet it is still shown.
    if (group->offerGroupState == OfferGroupState::Inactive) group->StartOfferGroup();
    group->ShowOfferGroup();
}

}  // namespace Kestrune
