/*
 * Shows the rating popup with its reward in the heading, and turns its buttons into a store page,
 * a RateUsHidden notice, or both, before hiding.
 */
#include "services/social/RateUsPanel.h"

#include <string>

#include "core/util/GameSettings.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/i18n/NamedParameter.h"
#include "platform/AppInstaller.h"
#include "platform/WebBrowser.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void RateUsPanel::Show() {
    // Shown in the frame it is made, before its own begin step.
    if (!HasManager()) ConnectToManager();
    if (DynamicLocalizedUILabel* heading = wonHeadingLabel.Get()) {
        // An untranslated term falls back to the plain word, so the heading's parameter reads "300
        // Food".
        const std::string food = DynamicLocalizedUILabel::GetTermTranslation("Food").value_or("Food");
        heading->SetTextFromTerm(
            engine::i18n::NamedParameter{"ITEMNAME", std::to_string(REWARD_FOOD) + " " + food}, "YouWonX");
    }
    PopupWindow::Show();
}

void RateUsPanel::RateUs() {
    RateUsHidden.Raise();
    OpenRateLink();
    Hide();
}

// Unlike RateUs and Close, this raises no RateUsHidden, so listeners to that event hear nothing.
void RateUsPanel::OpenRateLinkAndHide() {
    OpenRateLink();
    Hide();
}

void RateUsPanel::Close() {
    RateUsHidden.Raise();
    Hide();
}

void RateUsPanel::OpenRateLink() {
    const GameSettings& settings = GameSettings::Shared();
    // The second store's page needs a non-empty setting equal to the installer's package name.
    const bool secondStore = !settings.secondStoreInstaller.empty() &&
                             platform::AppInstaller::PackageName() == settings.secondStoreInstaller;
    platform::WebBrowser::Open(secondStore ? settings.gameSecondStorePage : settings.gameStorePage);
}

}  // namespace Kestrune
