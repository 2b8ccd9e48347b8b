/*
 * Loads the chest assets, adds the `chest` command and describes chests for `look`. The command
 * finds the controller or the contents spawner through the service registry and leaves the work to
 * it. The look helpers read the text of the labels on screen, so the output follows what the
 * player sees, and fall back on the prize data where no card exists yet. DescribeShow covers an
 * opening in progress and DescribeContents the contents viewer; each returns an empty text when it
 * has nothing to show.
 */
#include "ChestCommands.h"

#include <optional>
#include <string>

#include "FrontEnd.h"
#include "core/util/DeveloperMode.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/i18n/NamedParameter.h"
#include "engine/ui/Label.h"
#include "progression/chests/ChestAssets.h"
#include "progression/chests/ChestContentGrids.h"
#include "progression/chests/ChestContentPopup.h"
#include "progression/chests/ChestContentSpawner.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/ChestPopUp.h"
#include "progression/chests/ChestRewardManager.h"
#include "progression/chests/PrizeContainer.h"
#include "progression/chests/RewardCard.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/roster/ChestType.h"

namespace kestrune_app {

namespace {

// Built from the full list of kinds, so the error messages follow when a kind is added.
std::string KindList() {
    std::string list;
    for (const Kestrune::ChestType type : Kestrune::ALL_CHEST_TYPES) {
        if (!list.empty()) list += ", ";
        list += Kestrune::ChestTypeName(type);
    }
    return list;
}

// Expects the whole argument list, subcommand included, hence the size of two. A missing or
// surplus argument gets just the list of kinds, an unknown name is quoted before it; in both cases
// the result is empty and `error` is set.
std::optional<Kestrune::ChestType> KindArgument(const FrontEnd::Args& args, std::string& error) {
    const auto kind = args.size() == 2 ? Kestrune::ChestTypeFromName(args[1]) : std::nullopt;
    if (!kind) {
        error = (args.size() == 2 ? "there is no chest kind '" + args[1] + "'; " : std::string()) +
                "the kinds are " + KindList();
    }
    return kind;
}

// A term without a translation is shown as the term itself, and the parameters are filled in
// either way.
std::string Translated(const std::string& term, const engine::i18n::NamedParameters& parameters = {}) {
    const auto text = engine::i18n::Localization::Shared().Translate(term);
    return engine::i18n::ApplyParameters(text ? *text : term, parameters);
}

// Stands in for a card that has no widget yet: three of an item whose name translates to "Gems"
// read "Gems 3".
std::string PrizeText(const Kestrune::Prize& prize) {
    return Translated(prize.PrizeItem->Name) + " " + std::to_string(prize.Quantity);
}

// Empty when the label is unset, hidden by itself or by a parent, or has no UI label behind it.
// CardText relies on this to leave out the parts a card does not show.
std::string Text(const engine::Ref<Kestrune::DynamicLocalizedUILabel>& label) {
    if (!label || !label->Owner().ActiveInHierarchy()) return {};
    const engine::ui::Label* text = label->UiLabel();
    return text ? text->Text() : std::string();
}

std::string Text(const engine::Ref<engine::ui::Label>& label) {
    return label && label->Owner().ActiveInHierarchy() ? label->Text() : std::string();
}

// A card as it reads: name, quantity, odds and rarity where shown, and the wolf standing on it.
std::string CardText(const Kestrune::RewardCard& card) {
    std::string text = "[" + Text(card.itemName);
    for (const std::string& part : {Text(card.quantityLabel), Text(card.oddsLabel), Text(card.rarityLabel)})
        if (!part.empty()) text += " " + part;
    // Hidden bodies are searched too, which is how a wolf that is not yet visible gets reported as
    // coming. The loop ends after the first body, so a card mentions one wolf at most.
    for (const Kestrune::WolfBody* wolf : card.Owner().GetComponentsInChildren<Kestrune::WolfBody>(true)) {
        text += wolf->Owner().ActiveInHierarchy() ? " | wolf on the card" : " | wolf coming";
        break;
    }
    return text + "]";
}

// Works through the stages of an opening from the end backwards: the final layout first, then the
// states before the first card, and last the single card in play. The order matters because each
// later branch relies on the earlier ones having returned.
std::string DescribeShow() {
    Kestrune::ChestController* controller = engine::Service<Kestrune::ChestController>::Find();
    if (controller == nullptr || !controller->OpeningInProgress()) return {};
    Kestrune::ChestPopUp* popup = controller->CurrentPopup();
    Kestrune::ChestRewardManager* show = popup ? popup->chestRewardManager.Get() : nullptr;
    const std::string kind = controller->openedChest
                                 ? std::string(Kestrune::ChestTypeName(controller->openedChest->chestType))
                                 : std::string("?");
    std::string text = "  chest " + kind + ": ";
    if (show == nullptr) return text + "opening\n";
    // The final layout counts as reached when the show says so, or when the card sequence has
    // stopped and final cards already exist. Without the second part, that moment would be
    // reported as a chest about to open.
    if (show->finalSequenceComplete || (!show->cardSequenceActive && !show->finalCards.empty())) {
        text += "all prizes:";
        for (const auto& card : show->finalCards)
            if (card)
                if (const auto* widget = card->GetComponent<Kestrune::RewardCard>())
                    text += " " + CardText(*widget);
        // No final cards have been made, so the prizes are listed from the data instead.
        if (show->finalCards.empty())
            for (const auto& prize : show->prizesToShow) text += " [" + PrizeText(*prize) + "]";
        text += show->canSkip ? " | tap to close\n" : " | laying out\n";
        if (controller->ChestsWaiting() > 0)
            text += "  chests waiting: " + std::to_string(controller->ChestsWaiting()) + "\n";
        return text;
    }
    // Here there are no final cards either, so an inactive sequence means the cards have not
    // begun. An active one without a current prize, tested next, means the first card is still to
    // come.
    if (!show->cardSequenceActive) return text + "the chest is about to open\n";
    if (!show->currentPrize) return text + "the chest opens\n";
    // Until the card object exists, the prize is written in the same brackets from its data, so
    // the line keeps its form.
    text += "card " + std::to_string(show->currentCardIndex) + " of " + std::to_string(show->totalCards) +
            ": " +
            (show->currentCard ? CardText(*show->currentCard) : "[" + PrizeText(*show->currentPrize) + "]");
    text += show->cardLanded ? " | landed, tap to go on\n" : " | flying\n";
    if (controller->ChestsWaiting() > 0)
        text += "  chests waiting: " + std::to_string(controller->ChestsWaiting()) + "\n";
    return text;
}

std::string DescribeContents() {
    Kestrune::ChestContentSpawner* spawner = engine::Service<Kestrune::ChestContentSpawner>::Find();
    Kestrune::ChestContentPopup* popup = spawner ? spawner->chestContentPopup.Get() : nullptr;
    if (popup == nullptr || !popup->Showing()) return {};
    std::string text = "  chest contents";
    if (popup->chestWithContents)
        text += " of " + std::string(Kestrune::ChestTypeName(popup->chestWithContents->chestType));
    text += " (close: tap ChestContents/Close)\n";
    for (const auto& page : popup->Pages()) {
        if (!page || !page->labelGrid) continue;
        const Kestrune::ChestContentLabelGrid& banner = *page->labelGrid;
        // Tests the label's own active flag, unlike Text above, so a heading is still read when a
        // parent of its page is inactive.
        const auto label = [](const engine::Ref<Kestrune::DynamicLocalizedUILabel>& l) -> std::string {
            if (!l || !l->Owner().ActiveSelf()) return {};
            auto* ui = l->UiLabel();
            return ui ? ui->Text() : std::string();
        };
        text += "    " + label(banner.headingLabel) + " - " + label(banner.subheadingLabel) + ":";
        if (page->cardGrid) {
            for (Kestrune::RewardCard* card :
                 page->cardGrid->Owner().GetComponentsInChildren<Kestrune::RewardCard>(true))
                text += " " + CardText(*card);
        }
        text += "\n";
    }
    return text;
}

}  // namespace

// When the assets cannot be loaded the function returns early, so neither the command nor the look
// section is added.
void InstallChests(FrontEnd& frontEnd) {
    if (!Kestrune::ChestAssets::Load(KESTRUNE_ASSETS_DIR)) {
        frontEnd.StopStart("the chest assets in assets/chests could not be read (see the log)");
        return;
    }
    frontEnd.AddCommand(
        "chest", "chest open KIND | chest contents KIND",
        "open a chest of KIND as the chest slots and the shop do (developer mode; touch or tap "
        "ChestPopUp/TapCatcher to go on), or show what it may hold",
        [](const FrontEnd::Args& args, std::string& error) {
            if (args.empty() || (args[0] != "open" && args[0] != "contents")) {
                error = "chest needs `open KIND` or `contents KIND`; the kinds are " + KindList();
                return false;
            }
            // An opening pays out whatever the chest holds: a developer's tool, as `battle` is.
            if (args[0] == "open" && !Kestrune::DeveloperMode::IsOn()) {
                error = "chest open: developer mode is off (start with --developer)";
                return false;
            }
            // The kind is checked before any service is asked, so a mistyped name gets the list of
            // kinds and not the message that no chest can be opened.
            const auto kind = KindArgument(args, error);
            if (!kind) return false;
            if (args[0] == "open") {
                Kestrune::ChestController* controller = engine::Service<Kestrune::ChestController>::Find();
                // A missing controller and a refused opening give the same error. Success only
                // means that the opening was accepted; `look` tells how it goes on.
                if (controller == nullptr || !controller->OpenChest(*kind)) {
                    error = "no chest can be opened here";
                    return false;
                }
                return true;
            }
            Kestrune::ChestContentSpawner* spawner = engine::Service<Kestrune::ChestContentSpawner>::Find();
            if (spawner == nullptr || spawner->ShowContentsOfChest(*kind) == nullptr) {
                error = "no chest contents can be shown here";
                return false;
            }
            return true;
        });
    frontEnd.AddLookSection([] { return DescribeShow() + DescribeContents(); });
}

}  // namespace kestrune_app
