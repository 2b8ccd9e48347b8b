/*
 * Shows one event prize as a picture, an "x" amount and a mark for a reached milestone. SetReward
 * stores a copy of the prize, and SpawnCurrencyReward then picks the sprite and its size from the
 * prize's kind and writes the scaled amount. RewardUnlocked works apart from that and switches
 * just the mark, so the caller decides when a milestone counts as reached. An empty widget
 * reference skips the step that needs it.
 */
#include "progression/events/TimedEventRewardPanel.h"

#include <optional>

#include "abilities/Ability.h"
#include "abilities/AbilityResource.h"
#include "engine/GameObject.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/UIFramework.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {

std::string TimedEventRewardPanel::PrizeTerm(const TimedEventPrize& prize) {
    switch (prize.Type()) {
        case TimedEventPrizeType::WOLF:
            return CharacterDataContainer::GetCharacterData(prize.WolfID()).Name();
        case TimedEventPrizeType::GOLD:
            return "Gold";
        case TimedEventPrizeType::FOOD:
            return "Meat";
        case TimedEventPrizeType::GEMS:
            return "Gems";
        case TimedEventPrizeType::BREEDING_ORBS:
            return "Breeding Orbs";
        case TimedEventPrizeType::EVOLVE_ORBS:
            return "Evolve Orbs";
        case TimedEventPrizeType::ABILITY_CARDS:
            // An ability without a resource leaves the switch and is named by its kind,
            // "ABILITY_CARDS".
            if (const Ability* ability = AbilityResource::GetAbility(prize.Ability())) return ability->Name();
            break;
    }
    return TimedEventPrizeTypeName(prize.Type());
}

void TimedEventRewardPanel::SetReward(const TimedEventPrize& value) {
    prize = value;
    SpawnCurrencyReward();
}

void TimedEventRewardPanel::SpawnCurrencyReward() {
    // Gold's picture doubles as the fallback: a wolf prize or an ability without a resource shows
    // it too. The size stays empty for kinds without a case, and the sprite then keeps the size it
    // has.
    std::string sprite = "horseshoe";
    std::optional<engine::Vector2> size;
    switch (prize.Type()) {
        case TimedEventPrizeType::GOLD:
            size = CURRENCY_SPRITE_DIMENSIONS;
            break;
        case TimedEventPrizeType::FOOD:
            sprite = "icon_meat";
            size = CURRENCY_SPRITE_DIMENSIONS;
            break;
        case TimedEventPrizeType::GEMS:
            sprite = "crystal";
            size = CURRENCY_SPRITE_DIMENSIONS;
            break;
        case TimedEventPrizeType::BREEDING_ORBS:
            sprite = "Breeding Orbs";
            size = ABILITY_AND_ORB_SPRITE_DIMENSIONS;
            break;
        case TimedEventPrizeType::EVOLVE_ORBS:
            sprite = "Evolve Orbs";
            size = ABILITY_AND_ORB_SPRITE_DIMENSIONS;
            break;
        case TimedEventPrizeType::ABILITY_CARDS:
            if (const Ability* ability = AbilityResource::GetAbility(prize.Ability()))
                sprite = ability->SpriteName();
            size = ABILITY_AND_ORB_SPRITE_DIMENSIONS;
            break;
        default:
            break;
    }
    if (rewardSprite && size) rewardSprite->size = *size;
    SetRewardSprite(sprite);
    if (rewardQuantity) {
        // ScaledQuantity starts at 0, so TimedEventScaling::ScalePrizes must have run on the event
        // before its prizes come here; otherwise the label reads "x0".
        rewardQuantity->SetText("x" + std::to_string(prize.ScaledQuantity));
        // The picture says what the amount is; a reader of the text screen sees it by the label's name.
        rewardQuantity->Owner().SetName(engine::i18n::Localization::Shared().Render(PrizeTerm(prize), {}));
        rewardQuantity->Owner().SetActive(true);
    }
}

void TimedEventRewardPanel::SetRewardSprite(const std::string& sprite) {
    if (!rewardSprite) return;
    rewardSprite->spriteName = sprite;
    rewardSprite->Owner().SetActive(true);
}

void TimedEventRewardPanel::RewardUnlocked(bool unlocked) {
    engine::GameObject* icon = rewardUnlockedIcon.Get();
    if (!icon) return;
    icon->SetActive(unlocked);
    // The icon is already active when MoveIn gets it, and without a UIFramework service the mark
    // still appears.
    if (unlocked)
        if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveIn(icon);
}

}  // namespace Kestrune
