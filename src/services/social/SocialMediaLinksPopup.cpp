/*
 * Writes the reward of 300 into the body text on each show, before the base class opens the popup;
 * without a label it just opens.
 */
#include "services/social/SocialMediaLinksPopup.h"

#include <string>

#include "engine/i18n/NamedParameter.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void SocialMediaLinksPopup::Show() {
    if (DynamicLocalizedUILabel* body = bodyLabel.Get())
        body->SetTextFromTerm(engine::i18n::NamedParameter{"QUANTITY", std::to_string(PRIZE)},
                              "VisitPlindor_SocialMediaPopup");
    PopupWindow::Show();
}

}  // namespace Kestrune
