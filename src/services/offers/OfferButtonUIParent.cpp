/*
 * Adds and removes the list's buttons and lays the grid out again after each change. Spawning
 * returns the new button's OfferButtonUI for the caller to wire, and the caller hands the same
 * pointer back to remove it.
 */
#include "services/offers/OfferButtonUIParent.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "services/offers/OfferButtonUI.h"

namespace Kestrune {

void OfferButtonUIParent::Relayout() {
    if (scrollView) scrollView->ResetPosition();
    if (offerButtonGrid) offerButtonGrid->Reposition();
    if (scrollView) scrollView->ResetPosition();
}

OfferButtonUI* OfferButtonUIParent::SpawnOfferButton(std::string_view buttonTemplate, bool showOnTop) {
    // Without a grid the button hangs on this object itself.
    engine::GameObject* grid = offerButtonGrid ? &offerButtonGrid->Owner() : &Owner();
    engine::GameObject* button = engine::Prefabs::Instantiate(buttonTemplate, grid);
    if (!button) return nullptr;
    auto* ui = button->GetComponent<OfferButtonUI>();
    if (!ui) {
        engine::Log::Error("You have not assigned the OfferButtonUI script to the offer button prefab: " +
                           std::string(buttonTemplate));
        // The copy already sits under the grid, so it is destroyed rather than left as a dead
        // entry.
        engine::Engine::Get().Destroy(button);
        return nullptr;
    }
    if (showOnTop) button->transform.SetAsFirstSibling();
    Relayout();
    return ui;
}

void OfferButtonUIParent::RemoveButton(OfferButtonUI* offerButton) {
    if (!offerButton) return;
    engine::GameObject& button = offerButton->Owner();
    // Detached first, so the Relayout below no longer finds the button under the grid, even if
    // Destroy takes effect later.
    button.transform.SetParent(nullptr, false);
    engine::Engine::Get().Destroy(&button);
    Relayout();
}

}  // namespace Kestrune
