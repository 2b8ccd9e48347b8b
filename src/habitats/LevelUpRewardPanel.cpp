/*
 * Fills one reward entry: SetReward writes the level heading, then the reward type picks either
 * the ability display or a spawned preview body. The ability and its level are only stored here,
 * along with both gradient colors, for other code to read through the getters. WolfSpawner must be
 * set before SetReward, since the preview is built during that call.
 */
#include "habitats/LevelUpRewardPanel.h"

#include <string>

#include "core/util/SceneObjectExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Sprite.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/bodies/WolfDisplaySpawner.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

void LevelUpRewardPanel::SetReward(const LevelUpReward& reward, const CharacterEntity& wolf, int level) {
    SetHeadingText(level);
    switch (reward.RewardType) {
        case LevelUpRewardType::Adult:
        case LevelUpRewardType::Cosmetic:
            SetCosmeticOrAdultReward(wolf, level);
            break;
        case LevelUpRewardType::AbilityIncrease: {
            // For an ability reward, SubType is the slot in the wolf's ability set and Value the
            // level shown: SubType 1 and Value 3 show the ability of slot 1 at level 3.
            const std::optional<Abilities> ability = wolf.AbilitySet().AbilityInSlot(reward.SubType);
            if (!ability) {
                engine::Log::Error("Wolf " + wolf.name() + " has no ability in slot " +
                                   std::to_string(reward.SubType));
                // The heading is already written at this point; the ability display and the stored
                // ability stay untouched.
                return;
            }
            SetAbilityReward(*ability, reward.Value, wolf);
            break;
        }
    }
}

void LevelUpRewardPanel::SetHeadingText(int level) {
    if (DynamicLocalizedUILabel* label = headingLabel.Get())
        label->SetTextFromTerm(engine::i18n::NamedParameter{"LEVEL", std::to_string(level)}, "LevelRewardX");
}

void LevelUpRewardPanel::SetAbilityReward(Abilities ability, int level, const CharacterEntity&) {
    if (engine::GameObject* display = abilityRewardDisplay.Get()) display->SetActive(true);
    shownAbility_ = ability;
    shownAbilityLevel_ = level;
}

void LevelUpRewardPanel::SetCosmeticOrAdultReward(const CharacterEntity& wolf, int level) {
    if (engine::GameObject* display = abilityRewardDisplay.Get()) display->SetActive(false);
    // Cleared before the checks below, so ShownAbility is empty for this kind of reward even when
    // no body can be built.
    shownAbility_.reset();
    engine::GameObject* parent = modelSpawnPosition.Get();
    if (!WolfSpawner || !parent) return;
    // Built with the reward's level rather than the wolf's present one, so the preview shows the
    // wolf as it will be.
    engine::GameObject* body =
        WolfSpawner->SpawnDisplayWolf(wolf.CharID(), wolf.Personality(), level, *parent);
    if (!body) return;
    body->transform.SetLocalPosition({0, 0, 0});
    body->transform.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    SceneObjectExtension::ChangeRenderQueue(*body, PREVIEW_RENDER_QUEUE, true);
    previewBody_ = body;
}

void LevelUpRewardPanel::SetBackgroundGradient(engine::Color top, engine::Color bottom) {
    gradientTop_ = top;
    gradientBottom_ = bottom;
    // The sprite takes a single color, so it gets the top one; the bottom one is available through
    // GradientBottom.
    if (engine::ui::Sprite* sprite = background.Get()) sprite->color = top;
}

}  // namespace Kestrune
