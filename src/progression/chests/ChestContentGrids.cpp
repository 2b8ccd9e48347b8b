/*
 * Fills and lays out one page of chest contents: a grid with the heading labels, a grid of reward
 * cards, and the page that holds both. The page is given its two grids in Initialize, which must
 * come before its layout routine for them to be arranged. RepositionParentRoutine arranges the
 * grids, waits, then raises ParentRepositionFinished; the page's own subscriptions answer by
 * arranging its content and computing its height.
 */
#include "progression/chests/ChestContentGrids.h"

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "progression/chests/RewardCard.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

void ChestContentLabelGrid::Initialize(const ChestContentLabelParams& params) {
    if (!grid) grid = Owner().GetComponent<engine::ui::Grid>();
    if (headingLabel) headingLabel->SetTextFromTerm(params.heading);
    if (subheadingLabel) {
        // No subheading and one with an empty term are treated alike: the label's object is
        // switched off, so neither leaves old text on show.
        const bool shown =
            params.subheadingTermWithParams && !params.subheadingTermWithParams->term().empty();
        subheadingLabel->Owner().SetActive(shown);
        if (shown) subheadingLabel->SetTextFromTerm(*params.subheadingTermWithParams);
    }
    if (LabelBGSprite) LabelBGSprite->color = params.HeadingBannerTint;
    SetEnabled(true);
}

void ChestContentLabelGrid::Reposition() {
    if (grid) grid->Reposition();
}

// Creates one card per prize under this object. The cards join whatever children are there
// already, and the page later derives its height from that child count.
void ChestContentCardGrid::Initialize(const PrizeList& prizes) {
    if (!grid) grid = Owner().GetComponent<engine::ui::Grid>();
    for (const auto& prize : prizes) {
        engine::GameObject* card = engine::Prefabs::Instantiate(RewardCardTemplate, &Owner());
        // A card that could not be created is skipped; the remaining prizes still get theirs.
        if (card == nullptr) continue;
        if (auto* widget = card->GetComponent<RewardCard>()) widget->SetCardValues(*prize, true, true);
        card->transform.SetLocalScale({cardScale, cardScale, cardScale});
    }
    SetEnabled(true);
    Reposition();
}

void ChestContentCardGrid::Reposition() {
    if (grid) grid->Reposition();
}

void ChestContentPage::OnCreate() {
    if (!backgroundSprite) backgroundSprite = Owner().GetComponent<engine::ui::Sprite>();
    if (!contentGrid) contentGrid = Owner().GetComponent<engine::ui::Grid>();
    // Both handlers hang on the same event, and their subscriptions are kept in members of the
    // page.
    children_ = ParentRepositionFinished.Subscribe([this] { RepositionChildren(); });
    dimensions_ = ParentRepositionFinished.Subscribe([this] { CalculateDimensions(); });
}

// Keeps plain pointers to the two grids without owning them, so they have to live as long as the
// page uses them. An empty sprite name leaves the current background; the colour is applied either
// way.
void ChestContentPage::Initialize(float width, ChestContentCardGrid& cards, ChestContentLabelGrid& label,
                                  const ChestContentPageParams& params) {
    cardGrid = &cards;
    labelGrid = &label;
    Width = width;
    customWidthUsed = true;
    if (backgroundSprite) {
        if (!params.bgSpriteName.empty()) backgroundSprite->spriteName = params.bgSpriteName;
        backgroundSprite->color = params.pageColor;
    }
}

engine::Routine ChestContentPage::RepositionParentRoutine() {
    if (cardGrid) cardGrid->Reposition();
    if (labelGrid) labelGrid->Reposition();
    // Gives the two grids time to settle before anyone is told that the layout is done.
    co_await engine::WaitSeconds(REPOSITION_WAIT);
    if (ParentRepositionFinished.HasSubscribers()) ParentRepositionFinished.Raise();
    co_await engine::NextFrame();
}

void ChestContentPage::RepositionChildren() {
    StartRoutine(RepositionChildrenRoutine());
}

engine::Routine ChestContentPage::RepositionChildrenRoutine() {
    if (contentGrid) contentGrid->Reposition();
    co_await engine::WaitSeconds(REPOSITION_WAIT);
}

void ChestContentPage::CalculateDimensions() {
    // Laid out headless: the page is as tall as its banner line and its card rows.
    const std::size_t cards = cardGrid ? cardGrid->Owner().transform.Children().size() : 0;
    // Falls back to one card per line without a grid or a positive limit, which also keeps the
    // division below from dividing by zero.
    const int perLine =
        cardGrid && cardGrid->grid && cardGrid->grid->maxPerLine > 0 ? cardGrid->grid->maxPerLine : 1;
    const float cellHeight = cardGrid && cardGrid->grid ? cardGrid->grid->cellHeight : 0;
    // Rounds the rows up and adds one cell for the banner. 7 cards at 3 per line with cells 100
    // high make 3 rows, so 300 + 100 = 400; no cards leave 100.
    Height = cellHeight * static_cast<float>((cards + static_cast<std::size_t>(perLine) - 1) / perLine) +
             cellHeight;
    // Centres the grid sideways and resets its depth, keeping the height it was given.
    if (cardGrid)
        cardGrid->Owner().transform.SetLocalPosition({0, cardGrid->Owner().transform.LocalPosition().y, 0});
    if (labelGrid)
        labelGrid->Owner().transform.SetLocalPosition({0, labelGrid->Owner().transform.LocalPosition().y, 0});
}

}  // namespace Kestrune
