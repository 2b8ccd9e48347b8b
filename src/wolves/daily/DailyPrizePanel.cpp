/*
 * Fills one calendar panel from a DayReward. SetReward writes the day line, then branches on the
 * reward type to set the icon and the reward text through the smaller setters. Each widget
 * reference is resolved at its use, so an unset one skips just its own part. Texts go through
 * localization terms with named parameters.
 */
#include "wolves/daily/DailyPrizePanel.h"

#include "engine/i18n/NamedParameter.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/daily/DayReward.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {

void DailyPrizePanel::SetReward(const DayReward& reward) {
    if (DynamicLocalizedUILabel* day = dayLabel.Get())
        day->SetTextFromTerm(engine::i18n::NamedParameter{"DAYNUM", std::to_string(reward.DayNum)},
                             "RewardDay");
    if (reward.Type == DayRewardType::HORSE)
        SetHorseReward(reward);
    else
        SetFoodOrCurrencyReward(reward);
}

void DailyPrizePanel::SetDayText(std::string_view term) {
    if (DynamicLocalizedUILabel* day = dayLabel.Get()) day->SetTextFromTerm(term);
}

void DailyPrizePanel::SetFoodOrCurrencyReward(const DayReward& reward) {
    // A type other than GEM is shown as meat, so a new reward type needs its own case here and in
    // SetReward.
    const bool gems = reward.Type == DayRewardType::GEM;
    SetSpriteReward(gems ? "crystal" : "food1");
    SetRewardText(reward.Value, gems ? "Gem" : "Meat");
}

void DailyPrizePanel::SetHorseReward(const DayReward& reward) {
    if (DynamicLocalizedUILabel* label = rewardLabel.Get()) {
        // The reward's Value is a character number here, not an amount.
        const std::string& name = CharacterDataContainer::GetCharacterData(reward.Value).Name();
        label->SetTextFromTerm(engine::i18n::NamedParameter{"HORSENAME", name}, "Unlock horseName");
    }
    // The icon name carries the same number, so a Value of 104 gives horse_104.
    SetSpriteReward("horse_" + std::to_string(reward.Value));
    // Horse icons alone get this width; SetFoodOrCurrencyReward leaves the sprite's width alone.
    if (engine::ui::Sprite* icon = rewardIcon.Get()) icon->SetWidth(HORSE_ICON_WIDTH);
}

void DailyPrizePanel::SetRewardText(int value, std::string_view rewardNameTerm) {
    DynamicLocalizedUILabel* label = rewardLabel.Get();
    if (!label) return;
    // A name term missing from the table shows as written, like any label's term.
    std::string name(rewardNameTerm);
    if (DynamicLocalizedUILabel::CheckIfTermExists(rewardNameTerm))
        name = DynamicLocalizedUILabel::GetTermTranslation(rewardNameTerm).value_or(name);
    // The translated name is itself a parameter of the sentence, so it has to be resolved before
    // this call.
    label->SetTextFromTerm(
        engine::i18n::NamedParameters{{"REWARDVALUE", std::to_string(value)}, {"REWARDNAME", name}},
        "DailyReward");
}

void DailyPrizePanel::SetSpriteReward(std::string spriteName) {
    if (engine::ui::Sprite* icon = rewardIcon.Get()) icon->spriteName = std::move(spriteName);
}

void DailyPrizePanel::SetBackgroundColour(const engine::Color& colour) {
    if (engine::ui::Sprite* sprite = background.Get()) sprite->color = colour;
}

}  // namespace Kestrune
