/*
 * Builds the viewer's pages out of sight and brings the popup back once they have had time to
 * settle. SetUpChestContents starts SetUpRoutine, which moves the popup away, has
 * CreateContentPages make a page for each draw the container holds, waits, then moves the popup
 * back and raises SetupReady. The heading texts travel through the label params, members that are
 * rewritten from the container before the pages read them.
 */
#include "progression/chests/ChestContentPopup.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "progression/chests/ChestContentGrids.h"
#include "progression/chests/PrizeContainer.h"

namespace Kestrune {

// A draw that gives as many prizes as it lists gets a plain term with no parameters; otherwise
// both counts go in as text. With 2 winnable out of 5, luckyDipTerm gets "2" and "5"; with 5 of 5,
// the plain term is used.
TermWithParameters ChestContentPopup::GenerateLuckyDipSubHeading(const LuckyDipLottery& draw) {
    const int total = static_cast<int>(draw.Prizes().size());
    if (draw.NumWinnablePrizes() == total)
        return TermWithParameters("getAllOfTheFollowingPrizes", std::nullopt);
    return TermWithParameters("luckyDipTerm",
                              engine::i18n::NamedParameters{
                                  {"numWinnablePrizes", std::to_string(draw.NumWinnablePrizes())},
                                  {"totalPrizes", std::to_string(total)},
                              });
}

void ChestContentPopup::SetUpChestContents(std::shared_ptr<PrizeContainer> container) {
    // The same container is recognised by pointer, not by its prizes, so a new roll of the same
    // chest counts as different. For a repeat, SetupReady is raised before this call returns.
    if (container && container == previousPrizeContiner) {
        if (SetupReady.HasSubscribers()) SetupReady.Raise();
        return;
    }
    if (isDirty) Cleanup();
    previousPrizeContiner = container;
    chestWithContents = container;
    Owner().SetActive(true);
    StartRoutine(SetUpRoutine(std::move(container)));
}

engine::Routine ChestContentPopup::SetUpRoutine(std::shared_ptr<PrizeContainer> container) {
    MovePopupFromCamera(true);
    if (contentScrollView) contentScrollView->Owner().SetActive(true);
    if (chestContentTable) chestContentTable->Owner().SetActive(true);
    // Each page runs its own routine, so all of them settle during the single wait below; only
    // then does the table space them.
    for (ChestContentPage* page : CreateContentPages(*container))
        page->StartRoutine(page->RepositionParentRoutine());
    co_await engine::WaitSeconds(BUILD_WAIT);
    if (chestContentTable) {
        chestContentTable->Reposition();
        // The popup's show brings the pages in.
        chestContentTable->Owner().SetActive(false);
    }
    isDirty = true;
    MovePopupFromCamera(false);
    isReady = true;
    if (SetupReady.HasSubscribers()) SetupReady.Raise();
    co_await engine::NextFrame();
}

void ChestContentPopup::MovePopupFromCamera(bool away) {
    // Away is a world position far above; back is the local origin, so the popup returns to its
    // parent's place wherever that is.
    if (away) {
        Owner().transform.SetPosition({0, 10000, 0});
    } else {
        Owner().transform.SetLocalPosition({0, 0, 0});
    }
}

std::vector<ChestContentPage*> ChestContentPopup::CreateContentPages(const PrizeContainer& container) {
    if (container.wolfDip) {
        wolfLabelParams.subheadingTermWithParams = GenerateLuckyDipSubHeading(*container.wolfDip);
        wolfLabelParams.heading = TermWithParameters("Wolves", std::nullopt);
    }
    if (container.resourceDip) {
        resourceLabelParams.subheadingTermWithParams = GenerateLuckyDipSubHeading(*container.resourceDip);
        resourceLabelParams.heading = TermWithParameters("Resources", std::nullopt);
    }
    if (container.abilityDip) {
        abilityLabelParams.subheadingTermWithParams = GenerateLuckyDipSubHeading(*container.abilityDip);
        abilityLabelParams.heading = TermWithParameters("Abilities", std::nullopt);
    }
    if (container.bonusLotteries) {
        bonusLabelParams.heading = TermWithParameters("Bonus", std::nullopt);
        bonusLabelParams.subheadingTermWithParams = TermWithParameters("generalLotteryTerm", std::nullopt);
    }
    std::vector<ChestContentPage*> pages;
    // This empties only the record of the last build; Cleanup is what destroys the page objects.
    pages_.clear();
    const auto add = [&](const IPrizeLottery* draw, const ChestContentPageParams& page,
                         const ChestContentLabelParams& label) {
        if (draw == nullptr) return;
        if (ChestContentPage* made = CreateChestContentPage(*draw, page, label)) {
            pages.push_back(made);
            pages_.emplace_back(made);
        }
    };
    // The order of these calls is the order of the pages. A missing draw gets no page, so a
    // container with only wolves and a bonus gives two.
    add(container.wolfDip.get(), wolfPageParams, wolfLabelParams);
    add(container.resourceDip.get(), resourcePageParams, resourceLabelParams);
    add(container.abilityDip.get(), abilityPageParams, abilityLabelParams);
    add(container.bonusLotteries.get(), bonusPageParams, bonusLabelParams);
    return pages;
}

ChestContentPage* ChestContentPopup::CreateChestContentPage(const IPrizeLottery& draw,
                                                            const ChestContentPageParams& pageParams,
                                                            const ChestContentLabelParams& labelParams) {
    engine::GameObject* table = chestContentTable ? &chestContentTable->Owner() : &Owner();
    engine::GameObject* pageObject = engine::Prefabs::Instantiate(chestPageContentTemplate, table);
    ChestContentPage* page = pageObject != nullptr ? pageObject->GetComponent<ChestContentPage>() : nullptr;
    engine::GameObject* labelObject =
        page ? engine::Prefabs::Instantiate(chestContentLabelGridTemplate, pageObject) : nullptr;
    engine::GameObject* cardObject =
        page ? engine::Prefabs::Instantiate(chestContentCardGridTemplate, pageObject) : nullptr;
    ChestContentLabelGrid* label = labelObject ? labelObject->GetComponent<ChestContentLabelGrid>() : nullptr;
    ChestContentCardGrid* cards = cardObject ? cardObject->GetComponent<ChestContentCardGrid>() : nullptr;
    // All three components are needed, so one incomplete template drops the whole page. The label
    // and card objects hang under the page object, so only that is destroyed; the caller skips the
    // null and goes on to the other draws.
    if (page == nullptr || label == nullptr || cards == nullptr) {
        engine::Log::Error("chest contents: the page templates are incomplete");
        if (pageObject != nullptr) engine::Destroy(pageObject);
        return nullptr;
    }
    labelObject->SetLayer(0);
    cardObject->SetLayer(0);
    label->Initialize(labelParams);
    cards->Initialize(draw.Prizes());
    // The page comes last, as it is handed the two grids already filled.
    page->Initialize(DESIGN_WIDTH, *cards, *label, pageParams);
    return page;
}

// Hiding ends this popup for good: its object goes after DESTROY_DELAY, while OnClosed is raised
// at once.
void ChestContentPopup::HideChildren() {
    PopupWindow::HideChildren();
    engine::Destroy(&Owner(), DESTROY_DELAY);
    if (OnClosed.HasSubscribers()) OnClosed.Raise();
}

void ChestContentPopup::Cleanup() {
    if (chestContentTable) {
        for (engine::Transform* child : chestContentTable->Owner().transform.Children()) {
            engine::Log::Info("page destroyed... " + child->Owner().Name());
            engine::Destroy(&child->Owner());
        }
    }
    pages_.clear();
    isDirty = false;
    isReady = false;
}

}  // namespace Kestrune
