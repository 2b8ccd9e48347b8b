/*
 * Adds a `look` section about offers, made of two independent parts: the groups the controller
 * currently lists, and the group whose popup is open. Each part returns nullopt when it has
 * nothing to tell, and its line is then left out. The texts are read from the popup's and buttons'
 * own labels where possible, so they match what the player sees, while prices are put together
 * from the offer's data. Reading changes nothing in the offers.
 */
#include "OfferCommands.h"

#include <optional>
#include <string>

#include "FrontEnd.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Label.h"
#include "services/offers/BundleOffer.h"
#include "services/offers/Offer.h"
#include "services/offers/OfferButtonUI.h"
#include "services/offers/OfferController.h"
#include "services/offers/OfferGroup.h"
#include "services/offers/OfferGroupPopup.h"
#include "services/offers/OfferUI.h"
#include "services/store/CurrencyTools.h"
#include "services/store/IAPProduct.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace kestrune_app {

namespace {

using Kestrune::Offer;
using Kestrune::OfferGroup;
using Kestrune::OfferGroupPopup;

// Falls back to the term itself when there is no translation, so a missing entry shows up in the
// output by its key.
std::string Translated(const std::string& term) {
    const auto text = engine::i18n::Localization::Shared().GetTranslation(term);
    return text ? *text : term;
}

// Strips trailing blanks, as label texts can end in padding: "2h " becomes "2h". A missing
// reference or a missing inner label gives an empty string.
std::string LabelText(const engine::Ref<Kestrune::DynamicLocalizedUILabel>& label) {
    engine::ui::Label* text = label ? label.Get()->UiLabel() : nullptr;
    std::string shown = text ? text->Text() : std::string();
    while (!shown.empty() && shown.back() == ' ') shown.pop_back();
    return shown;
}

// An offer with a store product is priced in real currency from the store's metadata; any other is
// priced in gems from its own cost. Both show the price before the discount, worked out from the
// current price and percentOff.
std::string Price(const Offer& offer) {
    if (offer.iapProduct) {
        const std::optional<platform::StoreProductMetadata> metadata = offer.iapProduct->GetProductMetadata();
        // Without metadata there is neither a currency nor an amount to format, so the line says
        // so and stops here.
        if (!metadata) return "(no price yet)";
        const std::string symbol = Kestrune::CurrencyTools::GetCurrencySymbol(metadata->isoCurrencyCode);
        return Kestrune::CurrencyTools::PriceText(metadata->isoCurrencyCode, metadata->localizedPrice) +
               " (was " + symbol + Offer::PreviousStorePrice(metadata->localizedPrice, offer.percentOff) +
               ", " + Offer::PercentText(offer.percentOff) + " off), " + std::to_string(offer.loyaltyPoints) +
               " loyalty points";
    }
    return std::to_string(offer.cost) + " gems (was " +
           Offer::PreviousSupplyCost(offer.cost, offer.percentOff) + ", " +
           Offer::PercentText(offer.percentOff) + " off)";
}

std::optional<std::string> OpenGroup(FrontEnd& frontEnd) {
    auto* popup = frontEnd.Engine().FindObjectOfType<OfferGroupPopup>(true);
    // The group counts only while the popup reports that it is showing; a hidden popup may still
    // hold a group.
    OfferGroup* group = popup && popup->Showing() ? popup->shownGroup.Get() : nullptr;
    if (!group) return std::nullopt;
    std::string arrows;
    // Each word brings its own leading blank, so the text reads "arrows: left right", or "arrows:
    // none" when neither arrow shows.
    if (popup->ArrowShown(OfferGroupPopup::NextButton::Left)) arrows += " left";
    if (popup->ArrowShown(OfferGroupPopup::NextButton::Right)) arrows += " right";
    std::string text = LabelText(popup->headingLabel) + " (" + group->UNIQUE_OFFER_GROUP_PREFIX + ") | " +
                       LabelText(popup->timeRemainingLabel) +
                       " | arrows:" + (arrows.empty() ? " none" : arrows);
    // The index refers to offersToDisplay, not to the full list walked below. An index at or past
    // the end, as with an empty list, means that no offer is on screen.
    const Offer* onScreen =
        group->currentOfferIndex < static_cast<int>(group->offersToDisplay.size())
            ? group->offersToDisplay[static_cast<std::size_t>(group->currentOfferIndex)].Get()
            : nullptr;
    // Walks all offers of the group, so one that is missing from offersToDisplay still gets its
    // line.
    for (const engine::Ref<Offer>& ref : group->offers) {
        const Offer* offer = ref.Get();
        if (!offer) continue;
        text += "\n    offer " + offer->UNIQUE_OFFER_NAME_TERM + ": " +
                Translated(Offer::NAME_TERM_PREFIX + offer->UNIQUE_OFFER_NAME_TERM) + ", " + Price(*offer);
        if (offer->HasBeenPurchased()) text += ", purchased";
        const Kestrune::OfferUI* panel = offer->GetOfferUI();
        // Being the current offer is not enough: its panel must exist and be showing before it is
        // called on screen.
        if (offer == onScreen && panel && panel->Showing()) {
            text += ", on screen";
            // Only bundles have a wolf and cards to count; for other kinds of offer the cast gives
            // null and the line ends here.
            if (const auto* bundle = dynamic_cast<const Kestrune::BundleOffer*>(offer))
                text += std::string(", ") + (bundle->displayWolf ? "a wolf standing" : "no wolf") + ", " +
                        std::to_string(bundle->resourceCards.size()) + " prize cards, " +
                        std::to_string(bundle->abilityCards.size()) + " ability cards";
        }
    }
    return text;
}

// Lists the group prefixes separated by commas, with the time left in brackets where a button has
// a countdown text. Nullopt when there is no controller or no group is listed.
std::optional<std::string> ListedGroups(FrontEnd& frontEnd) {
    auto* controller = frontEnd.Engine().FindObjectOfType<Kestrune::OfferController>(true);
    if (!controller || controller->CurrentShowingOffers().empty()) return std::nullopt;
    std::string text;
    for (const engine::Ref<OfferGroup>& group : controller->CurrentShowingOffers()) {
        if (!group) continue;
        // The separator depends on the text so far, not on the position, so a skipped empty
        // reference leaves no stray comma.
        if (!text.empty()) text += ", ";
        text += group->UNIQUE_OFFER_GROUP_PREFIX;
        Kestrune::OfferButtonUI* button = group->Button();
        if (button && button->timeLabel && !button->timeLabel->Text().empty()) {
            // The countdown under a day has no trailing blank.
            std::string left = button->timeLabel->Text();
            while (!left.empty() && left.back() == ' ') left.pop_back();
            text += " (" + left + " left)";
        }
    }
    return text;
}

}  // namespace

void InstallOffers(FrontEnd& frontEnd) {
    frontEnd.AddLookSection([&frontEnd] {
        std::string text;
        // The listed groups come first, then the open one; either line can appear without the
        // other.
        if (const auto listed = ListedGroups(frontEnd)) text += "  offer groups: " + *listed + "\n";
        if (const auto open = OpenGroup(frontEnd)) text += "  offer group: " + *open + "\n";
        return text;
    });
}

}  // namespace kestrune_app
