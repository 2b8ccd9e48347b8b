/*
 * Fills in a chest's shop panel and rests its buttons after a press. The setters skip widgets that
 * are not set, so a panel may leave some out. SetupRewardedAdPanel writes to the same description
 * and cost labels as SetRarity and SetGemCost, so whichever is called last decides what they show.
 */
#include "progression/chests/ChestPanel.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/i18n/NamedParameter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void ChestPanel::OnBegin() {
    // Each press rests its own button a while, so a quick second press does nothing.
    for (engine::ui::Button* button : {buyChestButton.Get(), viewContentsButton.Get()}) {
        if (!button) continue;
        // The button is held by a Ref and tested at the press, along with the framework, as either
        // may be missing by then.
        button->onClick.Add({this, "Rest"}, [ref = engine::Ref<engine::ui::Button>(button)] {
            if (UIFramework* framework = engine::Service<UIFramework>::Find(); framework && ref)
                framework->DisableButtonForSeconds(ref.Get(), BUTTON_REST_SECONDS);
        });
    }
}

void ChestPanel::SetGemCost(int gems) {
    if (engine::ui::Label* label = gemCostLabel.Get()) label->SetText(std::to_string(gems));
}

void ChestPanel::SetChestName(std::string_view term) {
    if (DynamicLocalizedUILabel* label = chestNameLabel.Get()) label->SetTextFromTerm(term);
}

void ChestPanel::SetRarity(Rarity rarity) {
    if (DynamicLocalizedUILabel* label = chestDescLabel.Get()) {
        // Heroes get a fixed text; other rarities put their name into the ChestDescription term.
        if (rarity == Rarity::Hero)
            label->SetText("At least 2 Hero Wolves + More!");
        else
            label->SetTextFromTerm(engine::i18n::NamedParameter{"RARITY", std::string(RarityName(rarity))},
                                   "ChestDescription");
    }
    // Sprite names count from 1 and the enum value is raised to match, so value 0 gives
    // "icon_rareity_1".
    if (engine::ui::Sprite* sprite = raritySprite.Get())
        sprite->spriteName = "icon_rareity_" + std::to_string(static_cast<int>(rarity) + 1);
}

// The cost label becomes a counter here: 1 ad watched of 3 required reads "1/3".
void ChestPanel::SetupRewardedAdPanel(int adsRequired, int adsWatched) {
    if (engine::GameObject* gem = gemSprite.Get()) gem->SetActive(false);
    if (engine::GameObject* video = videoSprite.Get()) video->SetActive(true);
    if (DynamicLocalizedUILabel* label = chestDescLabel.Get())
        label->SetText("Watch these videos to recieve a bonus chest");
    if (engine::ui::Label* label = gemCostLabel.Get())
        label->SetText(std::to_string(adsWatched) + "/" + std::to_string(adsRequired));
}

}  // namespace Kestrune
