/*
 * Offers a rewarded ad for a given number of gems. Initialise writes the amount on the labels and
 * arms the ad button with a callback; when that runs, GiveGems pays the gems and hides the popup.
 * The callback carries its own copy of the number, so what was shown at arming is what it pays.
 */
#include "services/store/MoreGemsAdPopup.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/i18n/NamedParameter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/IRewardedAds.h"
#include "wolves/currencies/StoreStandIns.h"
#include "wolves/currencies/SupplyContainer.h"

namespace Kestrune {

void MoreGemsAdPopup::OnBegin() {
    PopupWindow::OnBegin();
    if (engine::ui::Button* button = closeButton.Get())
        button->onClick.Add({this, "Close"}, [this] { Close(); });
}

void MoreGemsAdPopup::Initialise(int gemsNeeded) {
    if (engine::ui::Label* quantity = GemQuantity.Get()) quantity->SetText(std::to_string(gemsNeeded));
    if (DynamicLocalizedUILabel* body = bodyLabel.Get())
        body->SetTextFromTerm(engine::i18n::NamedParameter{"QUANTITY", std::to_string(gemsNeeded)},
                              BODY_TERM);
    // The callback runs later than this call, so it reaches the popup through a Ref it checks and
    // not through a bare pointer.
    if (engine::GameObject* button = StartAdButton.Get())
        IRewardedAds::Get().ArmAdButton(*button, [self = engine::Ref<MoreGemsAdPopup>(this), gemsNeeded] {
            if (MoreGemsAdPopup* popup = self.Get()) popup->GiveGems(gemsNeeded);
        });
}

void MoreGemsAdPopup::GiveGems(int gemsNeeded) {
    SupplyContainer::GemSupply().AddSupply(gemsNeeded, true);
    Hide();
}

}  // namespace Kestrune
