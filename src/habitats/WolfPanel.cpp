/*
 * Writes a kind's numbers, names and state into the panel's widgets. Each widget is tested before
 * use, so a panel may lack some of them. SetCost and SetHorseLocked both set the background's
 * gradient and color, so the one called last decides them.
 */
#include "habitats/WolfPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/WolfCharacterAnimDataFactory.h"
#include "wolves/roster/Rarity.h"

namespace Kestrune {

namespace {
// BOUGHT_TINT, red FF, green B2, blue FA, alpha FF.
constexpr engine::Color BOUGHT_COLOR{1.0f, 0xB2 / 255.0f, 0xFA / 255.0f, 1.0f};

void SetNumber(const engine::Ref<engine::ui::Label>& label, int value) {
    if (label) label->SetText(std::to_string(value));
}
}  // namespace

engine::ui::Sprite* WolfPanel::Background() {
    // The sprite is looked up on first use and kept; a null result means the panel's object has
    // none.
    if (!background) background = Owner().GetComponent<engine::ui::Sprite>();
    return background.Get();
}

void WolfPanel::SetCost(int cost) {
    SetNumber(costToBuyLabel, cost);
    if (engine::ui::Sprite* sprite = Background()) {
        sprite->gradient = true;
        // The sprite keeps its own alpha: one at 0.5 becomes about (1.0, 0.698, 0.98, 0.5).
        sprite->color = {BOUGHT_COLOR.r, BOUGHT_COLOR.g, BOUGHT_COLOR.b, sprite->color.a};
    }
}

void WolfPanel::SetGemCost(int value) {
    SetNumber(gemUnlockCostLabel, value);
}

void WolfPanel::SetLoyaltyLevel(int loyaltyLevel) {
    SetNumber(loyaltyLevelRequired, loyaltyLevel);
}

void WolfPanel::SetHorseName(std::string_view name) {
    if (wolfNameLabel) wolfNameLabel->SetTextFromTerm(name);
}

void WolfPanel::SetRarityLabel(int rarity) {
    if (!rarityLabel) return;
    const std::optional<Rarity> known = ToRarity(rarity);
    if (!known) {
        engine::Log::Warning("Yallah, there is no case for the Rarity type: " + std::to_string(rarity));
        // An unknown number has no rarity name, so the label gets a fallback term and the method
        // returns before reading the empty optional.
        rarityLabel->SetTextFromTerm(engine::i18n::Term("Crikey"));
        return;
    }
    rarityLabel->SetTextFromTerm(RarityName(*known));
}

void WolfPanel::SetHorseLocked() {
    if (buyButton) buyButton->Owner().SetActive(false);
    if (engine::ui::Sprite* sprite = Background()) {
        sprite->spriteName = std::string(LOCKED_SPRITE);
        sprite->gradient = false;
        // White takes off the tint SetCost gives, and the alpha stays as it was.
        sprite->color = {1.0f, 1.0f, 1.0f, sprite->color.a};
    }
}

void WolfPanel::AddEventToChestClickButton(engine::ui::ActionKey key, engine::ui::ClickList::Handler action) {
    if (chestButton) chestButton->onClick.Add(std::move(key), std::move(action));
}

void WolfPanel::SetWolfToAnimate(engine::GameObject& animator, bool flyingHorse) {
    // The flag records that the lookup was made, not that it succeeded: the first animator object
    // decides, and later calls reuse its result, even a null one.
    if (!horseAnimatorInitialized) {
        horseAnimator = animator.GetComponent<DisplayHorseAnimator>();
        horseAnimatorInitialized = true;
    }
    if (!horseAnimator) return;
    horseAnimator->SetCharacterToAnimate(flyingHorse
                                             ? WolfCharacterAnimDataFactory::GetFlyingWolfAnimationData()
                                             : WolfCharacterAnimDataFactory::GetGroundedWolfAnimationData());
}

}  // namespace Kestrune
