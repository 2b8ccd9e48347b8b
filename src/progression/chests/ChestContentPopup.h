/*
 * Declares a popup that keeps the look of its four kinds of page, a shared hold on the container
 * it was last given, and Refs to the pages built from it. Building takes time, so a caller passes
 * a container to SetUpChestContents and shows the popup when SetupReady comes. OnClosed follows
 * when the popup hides.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/chests/ChestContentParams.h"
#include "ui/framework/PopupWindow.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Grid;
class ScrollView;
}  // namespace engine::ui

namespace Kestrune {

class ChestContentPage;
class IPrizeLottery;
class LuckyDipLottery;
class PrizeContainer;

// The chest contents viewer: one page per draw of an unopened container (wolves, resources, abilities,
// bonus), each with its heading and its cards. It never opens the container, so nothing is granted.
class ChestContentPopup : public PopupWindow {
public:
    // Seconds the pages get to settle before the table is laid out; longer than the 0.3 of
    // ChestContentPage::REPOSITION_WAIT.
    static constexpr double BUILD_WAIT = 0.9;
    static constexpr double DESTROY_DELAY = 2.0;
    // The width each page is given, whatever the size of the screen.
    static constexpr float DESIGN_WIDTH = 1280.0f;

    std::shared_ptr<PrizeContainer> chestWithContents;
    engine::Ref<engine::ui::Grid> chestContentTable;
    engine::Ref<engine::ui::ScrollView> contentScrollView;
    std::string chestContentLabelGridTemplate;
    std::string chestContentCardGridTemplate;
    std::string chestPageContentTemplate;
    ChestContentPageParams wolfPageParams, resourcePageParams, abilityPageParams, bonusPageParams;
    ChestContentLabelParams wolfLabelParams, resourceLabelParams, abilityLabelParams, bonusLabelParams;
    float topBottonScrollPanelInnerPadding = 0;
    // Set once a build has finished; it tells the next setup to call Cleanup first.
    bool isDirty = false;
    bool isReady = false;
    // Compared by pointer to spot a repeat. Holding it as a shared_ptr keeps the old container
    // alive, so a new one cannot land on the same address and match by mistake.
    std::shared_ptr<PrizeContainer> previousPrizeContiner;

    engine::Event<ChestContentPopup> SetupReady;
    engine::Event<ChestContentPopup> OnClosed;

    void SetUpChestContents(std::shared_ptr<PrizeContainer> container);
    void Cleanup();
    void MovePopupFromCamera(bool away);
    std::vector<ChestContentPage*> CreateContentPages(const PrizeContainer& container);
    ChestContentPage* CreateChestContentPage(const IPrizeLottery& draw, const ChestContentPageParams& page,
                                             const ChestContentLabelParams& label);
    static TermWithParameters GenerateLuckyDipSubHeading(const LuckyDipLottery& draw);
    // The pages built last, in order.
    const std::vector<engine::Ref<ChestContentPage>>& Pages() const { return pages_; }

    void PlayPopUpOpenSound() override {}
    void HideChildren() override;

private:
    engine::Routine SetUpRoutine(std::shared_ptr<PrizeContainer> container);
    std::vector<engine::Ref<ChestContentPage>> pages_;
};

}  // namespace Kestrune
