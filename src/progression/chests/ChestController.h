#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Service.h"
#include "progression/chests/ContainerOpenedArgs.h"
#include "progression/chests/PrizeContainer.h"
#include "wolves/roster/ChestType.h"

namespace Kestrune {

class ChestPopUp;
class CurrencyUIManager;
class PrizeAllocator;
class PrizeResource;

// The one entry through which every chest is opened. OpenChest rolls the chest for the player's level,
// grants every prize at once (saved before it returns) and then puts up the opening show, which only
// displays them. With no popup template (a headless run) or nothing won, the opening ends at once.
// One show runs at a time: a chest asked for meanwhile is rolled, granted and saved at once all the
// same, and only its show waits for the running one to end.
class ChestController : public engine::Component {
public:
    engine::Ref<PrizeResource> prizeResource;
    std::string chestPopupTemplate;  // prefab name; empty: no show
    engine::Ref<CurrencyUIManager> currencyUIManager;
    engine::Ref<PrizeAllocator> prizeAllocator;
    std::unique_ptr<PrizeContainer> openedChest;

    engine::Event<ChestController> OpeningChest;
    engine::Event<ChestController> ChestOpeningFinished;

    // Rolls, grants and saves a chest of that kind now; its show starts now, or after the running one.
    // False when the kind has no asset or cannot be rolled (nothing is opened).
    bool OpenChest(ChestType type);
    bool OpeningInProgress() const { return opening_; }
    // Chests granted already whose shows wait for the running one.
    std::size_t ChestsWaiting() const { return waiting_.size(); }
    // The show of the running opening; none when headless or between openings.
    ChestPopUp* CurrentPopup() const { return popup_.Get(); }
    // The prizes of the chest opened last, in the order they are shown.
    const PrizeList& LastPrizes() const { return lastPrizes_; }

    // Puts up the show of an opened chest; its prizes are granted already.
    void ShowChestOpenUI(PrizeContainer& sender, const ContainerOpenedArgs& args);
    void Cleanup();

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    struct WaitingShow {
        std::unique_ptr<PrizeContainer> chest;
        ContainerOpenedArgs won;
    };

    void GrantPrizes(PrizeContainer& sender, const ContainerOpenedArgs& args);
    void StartNextShow();
    void FinishOpening();
    static int PlayerLevel();

    bool opening_ = false;
    std::deque<WaitingShow> waiting_;
    PrizeList lastPrizes_;
    engine::Ref<ChestPopUp> popup_;
    engine::Connection popupHidden_;
    double pendingWolvesCheck_ = 0;
};

}  // namespace Kestrune
