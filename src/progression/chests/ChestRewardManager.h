#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "progression/chests/ChestModelKind.h"
#include "progression/chests/ContainerOpenedArgs.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Grid;
}

namespace Kestrune {

class ChestInteractible;
class CurrencyUIManager;
class PrizeAllocator;
class PrizeContainer;
class RewardCard;

// The opening show of one chest. It only displays: the prizes were granted before it starts. The chest
// opens 1 s after the popup, the first card comes 1 s later, each card spins and jumps out (0.8 s) and
// a tap after it has landed deals the next; after the last card every card is laid out in a row, and a
// tap after the row has slid in ends the show.
class ChestRewardManager : public engine::Component {
public:
    static constexpr float CARD_APPEAR_VOLUME = 0.2f;
    static constexpr double CHEST_OPEN_DELAY = 1.0;
    static constexpr double FIRST_CARD_DELAY = 1.0;
    static constexpr float CARD_JUMP_SECONDS = 0.8f;
    static constexpr float CARD_JUMP_POWER = 0.45f;
    static constexpr double FINAL_CARD_INTERVAL = 0.1;
    static constexpr float FINAL_CARD_SLIDE_SECONDS = 0.3f;
    static constexpr float FINAL_ROW_DROP = 22.0f;

    // Editor data.
    std::string rewardCardTemplate;
    std::string chestRewardUITemplate;      // the overlay with the final row's grid
    std::string chestRewardBackUITemplate;  // the background
    engine::Ref<engine::AudioSource> chestOpenSound;
    engine::Ref<engine::AudioSource> cardDeckSound;
    engine::Ref<engine::AudioSource> cardAppearSound;

    engine::Ref<PrizeAllocator> prizeAllocator;
    engine::Ref<CurrencyUIManager> currencyUIManager;
    engine::Ref<engine::ui::Grid> rewardCardGrid;
    engine::Ref<ChestInteractible> activeChest;
    engine::Ref<RewardCard> currentCard;
    engine::Ref<engine::GameObject> activeCard;
    std::shared_ptr<Prize> currentPrize;
    PrizeList prizesToShow;
    int currentCardIndex = 0;
    int totalCards = 0;
    bool cardSequenceActive = false;
    bool finalSequenceComplete = false;
    bool canSkip = false;
    bool cardLanded = false;  // the card on screen has finished its jump
    std::vector<engine::Ref<engine::GameObject>> finalCards;
    std::string currentCardName;

    engine::Event<ChestRewardManager, const std::string&> RewardCardShown;
    engine::Event<ChestRewardManager> OnChestSequenceFinished;

    void OnCreate() override;
    void OnFrame() override;

    void ShowChest(ChestModelKind modelKind, const ContainerOpenedArgs& args, PrizeContainer* container,
                   CurrencyUIManager* currencyUI);
    void ShowNextRewardCard();
    void EndChestSequence();
    void ActivateChestCamera(bool active);

private:
    engine::Routine OpenChestAfterDelay();
    void OpenChest();
    engine::Routine FirstCardAfterDelay();
    void HideActiveRewardCard();
    void OnRewardCardShown();
    engine::Routine PlayFinalCardSequence();
    void OnCardDeckShown();

    engine::Ref<engine::GameObject> chestRoot_;
    engine::Ref<engine::GameObject> overlay_;
    engine::Ref<engine::GameObject> background_;
    bool ended_ = false;
};

}  // namespace Kestrune
