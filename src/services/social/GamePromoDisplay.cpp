/*
 * Fills one promo panel from a game's record and wires its download button to one store link.
 * SetGameDetails sets the pictures and texts, skipping widgets that are not assigned, and ends by
 * choosing the link.
 */
#include "services/social/GamePromoDisplay.h"

#include "core/util/GameSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "platform/AppInstaller.h"
#include "platform/WebBrowser.h"
#include "services/social/GamePromoInfo.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void GamePromoDisplay::SetGameDetails(const GamePromoInfo& game) {
    if (icon) icon->spriteName = game.IconName;
    if (promoImage) promoImage->spriteName = game.ImageName;
    if (title) title->SetTextFromTerm(game.TitleTerm);
    if (description) description->SetTextFromTerm(game.DescTerm);
    SetDownloadButtonAction(game);
}

void GamePromoDisplay::SetDownloadButtonAction(const GamePromoInfo& game) {
    const GameSettings& settings = GameSettings::Shared();
    // An empty installer setting never matches, so the platform store page stays the default.
    const bool secondStore = !settings.secondStoreInstaller.empty() &&
                             platform::AppInstaller::PackageName() == settings.secondStoreInstaller;
    const std::size_t index = secondStore ? 1 : 0;
    // A record with a single link gives an empty string for index 1.
    const std::string link = index < game.Links.size() ? game.Links[index] : std::string();
    // The link is captured by value, since the record may be gone by the click.
    if (downloadButton) downloadButton->onClick.Add([link] { DownloadButtonAction(link); });
}

void GamePromoDisplay::DownloadButtonAction(const std::string& link) {
    platform::WebBrowser::Open(link);
}

}  // namespace Kestrune
