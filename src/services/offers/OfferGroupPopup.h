#pragma once

#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/Object.h"
#include "services/store/IOfferGroupPopupLink.h"
#include "ui/framework/PopupWindow.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Label;
class Sprite;
}  // namespace ui
}  // namespace engine

namespace Kestrune {

class DynamicLocalizedUILabel;
class OfferGroup;
struct OfferGroupDisplayAsset;

// The one popup every offer group shows itself in: the group's heading, description and time left,
// the arrows that page through its offers, its decorations and colours. The group showing it wires
// the buttons' events. It is the buy-gems popup's engine::Service<IOfferGroupPopupLink> while it lives.
class OfferGroupPopup : public PopupWindow, public IOfferGroupPopupLink {
public:
    static constexpr const char* offerExpiryTimeTerm = "offerExpiryTimeTerm";

    enum class NextButton { Left = 0, Right = 1, Both = 2 };

    engine::Ref<DynamicLocalizedUILabel> timeRemainingLabel;
    engine::Ref<DynamicLocalizedUILabel> headingLabel;
    engine::Ref<DynamicLocalizedUILabel> descriptionLabel;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::ui::Button> rightButton;
    engine::Ref<engine::ui::Button> leftButton;
    engine::Ref<engine::GameObject> OfferGroupFGDetailPanel;
    engine::Ref<engine::GameObject> OfferGroupBGDetailPanel;
    engine::Ref<engine::GameObject> offerGroupFGDetails;
    engine::Ref<engine::GameObject> offerGroupBGDetails;
    engine::Ref<engine::ui::Sprite> bgSprite;
    engine::Ref<engine::ui::Sprite> headingSprite;
    engine::Ref<engine::ui::Sprite> topFade;
    engine::Ref<engine::ui::Sprite> bottomFade;
    engine::Ref<engine::ui::Sprite> buyButtonSprite;

    // The group on screen; another group taking the popup hides it first.
    engine::Ref<OfferGroup> shownGroup;

    engine::Event<OfferGroupPopup> OnCloseButtonPressed;
    engine::Event<OfferGroupPopup> OnRightButtonPressed;
    engine::Event<OfferGroupPopup> OnLeftButtonPressed;

    // Wired in the first frame, after the scene has set the fields.
    void OnBegin() override;
    void OnDestroy() override;
    PopupWindow* Popup() override { return this; }

    void SetTimeRemainingLabel(const std::string& offerTimeRemaining);
    void SetOfferGroupDisplay(const OfferGroupDisplayAsset& offerGroupDisplay);
    void ToggleButton(NextButton button, bool toggle);
    // The new instance (none, logged, when the template is missing), recorded as the panel's details.
    engine::GameObject* SpawnDetailsToPanel(engine::GameObject* panel, std::string_view detailsTemplate);

    bool ArrowShown(NextButton button) const;
};

}  // namespace Kestrune
