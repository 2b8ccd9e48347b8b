#pragma once

#include <cmath>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Label.h"
#include "progression/Prize.h"

namespace Kestrune {

// Stand-in for the reward card widget of the reward screens: the prize's name, its quantity (the won
// one, or the range for a shop presentation) and, where allowed, its odds. Its template is authored by
// the chest show's scene builder.
class RewardCard : public engine::Component {
public:
    engine::Ref<engine::ui::Label> nameLabel;
    engine::Ref<engine::ui::Label> quantityLabel;
    engine::Ref<engine::ui::Label> oddsLabel;
    bool is2DCard = false;
    bool showsWolf = false;  // the picture has turned into the prize's wolf

    void SetCardValues(const Prize& prize, bool shopPresentation, bool twoDimensional) {
        is2DCard = twoDimensional;
        showsWolf = twoDimensional && prize.PrizeItem->PrizeCategory == PrizeCategory::WOLF;
        if (nameLabel) nameLabel->SetText(prize.PrizeItem->Name);
        if (quantityLabel) {
            std::string quantity;
            if (shopPresentation) {
                quantity = prize.MinItemQuantity == prize.MaxItemQuantity
                               ? std::to_string(prize.MinItemQuantity)
                               : std::to_string(prize.MinItemQuantity) + " - " +
                                     std::to_string(prize.MaxItemQuantity);
            } else if (prize.Quantity != 0) {
                quantity = std::to_string(prize.Quantity);
            }
            quantityLabel->SetText(quantity);
        }
        if (oddsLabel) {
            std::string odds;
            if (shopPresentation && prize.canShowOdds) {
                odds = prize.Odds > 1 ? std::to_string(static_cast<int>(std::lround(prize.Odds)))
                                      : std::to_string(prize.Odds).substr(0, 4);
                odds += "%";
            }
            oddsLabel->SetText(odds);
        }
    }

    void TransformSpriteIntoWolf(const Prize& prize) {
        if (prize.PrizeItem->PrizeCategory == PrizeCategory::WOLF) showsWolf = true;
    }

    void InstantiateCardAppearEffect() {}
};

}  // namespace Kestrune
