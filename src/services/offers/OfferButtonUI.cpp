/*
 * The click reads OnPressed at press time, so it may be set after this wiring.
 */
#include "services/offers/OfferButtonUI.h"

#include "engine/ui/Button.h"

namespace Kestrune {

void OfferButtonUI::OnBegin() {
    if (button)
        button->onClick.Add({this, "Pressed"}, [this] {
            if (OnPressed) OnPressed();
        });
}

}  // namespace Kestrune
