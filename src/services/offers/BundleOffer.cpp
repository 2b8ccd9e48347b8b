#include "services/offers/BundleOffer.h"

#include "engine/GameObject.h"
#include "services/offers/BundleOfferUI.h"

namespace Kestrune {

BundleOfferUI* BundleOffer::GetBundleOfferUI() const {
    return dynamic_cast<BundleOfferUI*>(GetOfferUI());
}

const OfferChestContents& BundleOffer::Contents() {
    if (!contents_) contents_ = IOfferChestDisplay::Get().Contents(chestType);
    return *contents_;
}

void BundleOffer::Show() {
    SetupWolf();
    SetupCards();
    ChestOffer::Show();
}

void BundleOffer::SetupWolf() {
    BundleOfferUI* ui = GetBundleOfferUI();
    if (!ui) return;
    if (hasSpawnedWolf && displayWolf) {
        ui->ToggleWolf(displayWolf.Get(), true);
        return;
    }
    // A chest without a wolf prize shows its cards alone.
    const OfferChestContents& contents = Contents();
    if (contents.wolves.empty()) return;
    displayWolf = ui->SpawnWolfToParent(contents.wolves.front().wolfID);
    hasSpawnedWolf = displayWolf != nullptr;
}

void BundleOffer::SetupCards() {
    BundleOfferUI* ui = GetBundleOfferUI();
    if (!ui) return;
    const OfferChestContents& contents = Contents();
    if (hasSpawnedResourceCards) {
        ui->ToggleResourceCards(resourceCards, true);
    } else {
        // The first wolf stands on the panel; the other wolves lead the resource grid.
        std::vector<OfferPrize> prizes;
        if (contents.wolves.size() > 1) prizes.assign(contents.wolves.begin() + 1, contents.wolves.end());
        prizes.insert(prizes.end(), contents.resources.begin(), contents.resources.end());
        resourceCards = ui->SpawnResourceCards(prizes);
        hasSpawnedResourceCards = true;
    }
    if (hasSpawnedAbilityCards) {
        ui->ToggleAbilityCards(abilityCards, true);
    } else {
        abilityCards = ui->SpawnAbilityCards(contents.abilities);
        hasSpawnedAbilityCards = true;
    }
}

void BundleOffer::HideContents() {
    BundleOfferUI* ui = GetBundleOfferUI();
    if (!ui) return;
    if (displayWolf) ui->ToggleWolf(displayWolf.Get(), false);
    if (hasSpawnedAbilityCards) ui->ToggleAbilityCards(abilityCards, false);
    if (hasSpawnedResourceCards) ui->ToggleResourceCards(resourceCards, false);
}

void BundleOffer::Hide(bool sameNextOffer) {
    // The panel may stay up for the next offer of the group, which must not show this one's wolf
    // and cards.
    HideContents();
    ChestOffer::Hide(sameNextOffer);
}

void BundleOffer::Hide() {
    HideContents();
    ChestOffer::Hide();
}

void BundleOffer::ClearOffer() {
    if (BundleOfferUI* ui = GetBundleOfferUI()) {
        ui->DestroyCards(abilityCards);
        ui->DestroyCards(resourceCards);
        // The wolf stays, hidden, so a panel shown later for another offer does not carry it.
        if (displayWolf) ui->ToggleWolf(displayWolf.Get(), false);
    }
    hasSpawnedAbilityCards = false;
    hasSpawnedResourceCards = false;
    ChestOffer::ClearOffer();
}

}  // namespace Kestrune
