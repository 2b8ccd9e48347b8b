/*
 * Gives the offer popup its look and forwards its input, while the logic stays with whichever
 * group shows it. OnBegin turns the three button clicks into the popup's own events, which the
 * showing group subscribes to. That group then pushes its colours, countdown text, arrow
 * visibility and decorations in through the setters. Every widget reference is checked before use,
 * so a scene that leaves one unset loses just that part.
 */
#include "services/offers/OfferGroupPopup.h"

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "services/offers/OfferGroupDisplayAsset.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {

// A null sprite is skipped, so callers can pass an unset reference's Get() straight in.
void Tint(engine::ui::Sprite* sprite, const engine::Color& color) {
    if (sprite) sprite->color = color;
}

// Two things may be absent here, the localized label itself and the UI label it wraps; either one
// leaves the colour untouched.
void TextColor(DynamicLocalizedUILabel* label, const engine::Color& color) {
    if (engine::ui::Label* text = label ? label->UiLabel() : nullptr) text->color = color;
}

}  // namespace

void OfferGroupPopup::OnDestroy() {
    engine::Service<IOfferGroupPopupLink>::Unregister(this);
    PopupWindow::OnDestroy();
}

void OfferGroupPopup::OnBegin() {
    PopupWindow::OnBegin();
    if (rightButton) rightButton->onClick.Add({this, "Right"}, [this] { OnRightButtonPressed.Raise(); });
    if (leftButton) leftButton->onClick.Add({this, "Left"}, [this] { OnLeftButtonPressed.Raise(); });
    if (closeButton) closeButton->onClick.Add({this, "Close"}, [this] { OnCloseButtonPressed.Raise(); });
}

// The caller supplies the time already formatted; it fills the TIMEREMAINING parameter of the
// term, so translations have to use that exact name.
void OfferGroupPopup::SetTimeRemainingLabel(const std::string& offerTimeRemaining) {
    if (timeRemainingLabel)
        timeRemainingLabel->SetTextFromTerm(engine::i18n::NamedParameter{"TIMEREMAINING", offerTimeRemaining},
                                            offerExpiryTimeTerm);
}

void OfferGroupPopup::SetOfferGroupDisplay(const OfferGroupDisplayAsset& display) {
    Tint(bgSprite.Get(), display.BGColor);
    if (engine::ui::Sprite* heading = headingSprite.Get()) {
        heading->color = display.HeadingBannerColor;
        // The heading is the one sprite with two colours: its own colour plus a bottom colour
        // handed to the material, which is why Tint is not enough for it.
        heading->gradient = true;
        const engine::Color& bottom = display.HeadingBannerBottomGradient;
        heading->material.SetVector("_GradientBottom",
                                    engine::Vector4(bottom.r, bottom.g, bottom.b, bottom.a));
    }
    TextColor(headingLabel.Get(), display.OfferNameColor);
    TextColor(descriptionLabel.Get(), display.OfferDescColor);
    Tint(topFade.Get(), display.FadeColor);
    Tint(bottomFade.Get(), display.FadeColor);
    Tint(buyButtonSprite.Get(), display.BuyButtonColor);
}

// Both passes each of the two tests, so one call can switch the pair; Left or Right leaves the
// other arrow as it was.
void OfferGroupPopup::ToggleButton(NextButton button, bool toggle) {
    if ((button == NextButton::Left || button == NextButton::Both) && leftButton)
        leftButton->Owner().SetActive(toggle);
    if ((button == NextButton::Right || button == NextButton::Both) && rightButton)
        rightButton->Owner().SetActive(toggle);
}

// Anything but Left reads the right arrow, so Both answers for the right one alone. An unset arrow
// counts as not shown.
bool OfferGroupPopup::ArrowShown(NextButton button) const {
    const engine::Ref<engine::ui::Button>& arrow = button == NextButton::Left ? leftButton : rightButton;
    return arrow && arrow->Owner().ActiveSelf();
}

engine::GameObject* OfferGroupPopup::SpawnDetailsToPanel(engine::GameObject* panel,
                                                         std::string_view detailsTemplate) {
    if (!panel || detailsTemplate.empty()) return nullptr;
    engine::GameObject* details = engine::Prefabs::Instantiate(detailsTemplate, panel);
    if (!details) return nullptr;
    // Recording replaces the earlier reference without destroying the object behind it, so old
    // details must be removed by whoever spawned them.
    if (panel == OfferGroupFGDetailPanel.Get()) offerGroupFGDetails = details;
    if (panel == OfferGroupBGDetailPanel.Get()) offerGroupBGDetails = details;
    return details;
}

}  // namespace Kestrune
