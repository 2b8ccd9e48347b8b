/*
 * Plays the chest opening on screen: the chest opens, its prizes jump out one card at a time, then
 * the cards slide into a final row until a press ends the show. ShowChest builds the scene, and
 * delayed routines lead through OpenChest to ShowNextRewardCard and finally PlayFinalCardSequence.
 * Presses arrive in OnFrame and count only while canSkip is set, which each animation clears at
 * its start and restores at its end. EndChestSequence can cut in at any stage; it removes what the
 * show made, reports the end and destroys the show object.
 */
#include "progression/chests/ChestRewardManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Grid.h"
#include "engine/ui/PointerInput.h"
#include "progression/chests/ChestInteractible.h"
#include "progression/chests/PrizeAllocator.h"
#include "progression/chests/PrizeResource.h"
#include "progression/chests/RewardCard.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/UIFramework.h"
#include "world/Movement.h"

namespace Kestrune {

namespace {
// An empty reference is ignored, so callers can pass optional cameras unchecked.
void SetObjectActive(const engine::Ref<engine::Component>& component, bool active) {
    if (component) component->Owner().SetActive(active);
}

void PlayOnce(const engine::Ref<engine::AudioSource>& source, float volume) {
    if (!source) return;
    source->SetVolume(volume);
    source->loop = false;
    source->Play();
}
}  // namespace

// An allocator assigned beforehand is kept; otherwise the one on the same object is used, and the
// show also runs without one.
void ChestRewardManager::OnCreate() {
    if (!prizeAllocator) prizeAllocator = Owner().GetComponent<PrizeAllocator>();
}

void ChestRewardManager::ActivateChestCamera(bool active) {
    if (UIFramework* ui = engine::Service<UIFramework>::Find()) SetObjectActive(ui->uiCamera3d, active);
}

// Sets the stage and starts the timed sequence. Missing UI, templates or a missing chest model
// only leave out their part of the scene. The cards come from args.prizes; the container is not
// read.
void ChestRewardManager::ShowChest(ChestModelKind modelKind, const ContainerOpenedArgs& args, PrizeContainer*,
                                   CurrencyUIManager* currencyUI) {
    UIFramework* ui = engine::Service<UIFramework>::Find();
    engine::GameObject* uiRoot = ui != nullptr ? ui->uiRoot.Get() : nullptr;
    if (engine::GameObject* overlay = engine::Prefabs::Has(chestRewardUITemplate)
                                          ? engine::Prefabs::Instantiate(chestRewardUITemplate, uiRoot)
                                          : nullptr) {
        overlay_ = overlay;
        rewardCardGrid = overlay->GetComponentInChildren<engine::ui::Grid>(true);
    }
    currencyUIManager = currencyUI;
    prizesToShow = args.prizes;
    // The chest controller has granted every prize already; the show only displays them (and the
    // allocator counts the currency bar up as resource cards land).
    if (prizeAllocator) prizeAllocator->currencyUIManager = currencyUI;
    if (ui != nullptr) {
        SetObjectActive(ui->uiCameraBackground, true);
        if (engine::GameObject* back =
                engine::Prefabs::Has(chestRewardBackUITemplate)
                    ? engine::Prefabs::Instantiate(chestRewardBackUITemplate, ui->uiRootBackground.Get())
                    : nullptr)
            background_ = back;
    }
    ActivateChestCamera(true);
    // The currency buttons stay unclickable for the whole show; EndChestSequence turns them back
    // on, so each way out has to go through it.
    if (currencyUIManager) currencyUIManager->ActivateButtonsClickability(false);

    engine::GameObject* parent3d = ui != nullptr ? ui->ui3dRoot.Get() : nullptr;
    engine::GameObject* root = engine::CreateObject("Chest Root", parent3d);
    root->transform.SetPosition({0, 0, 0});
    chestRoot_ = root;
    const PrizeResource* db = engine::Service<PrizeResource>::Find();
    // Without a database this iterator is a mere placeholder. The null check in the next condition
    // must stay first, so that it is not compared with the map's end.
    const auto model = db != nullptr ? db->chestModelDatabase.find(modelKind)
                                     : std::map<ChestModelKind, std::string>::const_iterator{};
    if (db != nullptr && model != db->chestModelDatabase.end() && engine::Prefabs::Has(model->second)) {
        if (engine::GameObject* chest = engine::Prefabs::Instantiate(model->second, root)) {
            activeChest = chest->GetComponent<ChestInteractible>();
            chest->transform.SetLocalPosition({0, -0.75f, -1.52f});
            chest->transform.SetLocalScale({1, 1, 1});
        }
    }
    StartRoutine(OpenChestAfterDelay());
}

engine::Routine ChestRewardManager::OpenChestAfterDelay() {
    co_await engine::WaitSeconds(CHEST_OPEN_DELAY);
    OpenChest();
}

// Starts the card phase. activeChest is empty when no model was found, and the cards then appear
// without a chest.
void ChestRewardManager::OpenChest() {
    PlayOnce(chestOpenSound, 1.0f);
    if (activeChest) {
        activeChest->Open();
        activeChest->InstantiateParticle(ChestParticleName::Ground);
        activeChest->InstantiateParticle(ChestParticleName::Glow);
    }
    cardSequenceActive = true;
    currentCardIndex = 0;
    // An empty prize list gives 0 here, so the first ShowNextRewardCard goes straight to the final
    // row.
    totalCards = static_cast<int>(prizesToShow.size());
    StartRoutine(FirstCardAfterDelay());
}

engine::Routine ChestRewardManager::FirstCardAfterDelay() {
    co_await engine::WaitSeconds(FIRST_CARD_DELAY);
    ShowNextRewardCard();
}

// Clears both references along with the object; it is harmless when no card is up.
void ChestRewardManager::HideActiveRewardCard() {
    if (activeCard) engine::Destroy(activeCard.Get());
    activeCard = nullptr;
    currentCard = nullptr;
}

// Replaces the current card with the next one. canSkip is cleared first, so a press during the
// jump cannot skip the card before OnRewardCardShown has handled its prize. With 3 prizes, the
// first three calls show indexes 0 to 2 and the fourth starts the final row.
void ChestRewardManager::ShowNextRewardCard() {
    canSkip = false;
    cardLanded = false;
    HideActiveRewardCard();
    if (currentCardIndex >= totalCards) {
        cardSequenceActive = false;
        StartRoutine(PlayFinalCardSequence());
        return;
    }
    currentPrize = prizesToShow[static_cast<std::size_t>(currentCardIndex)];
    UIFramework* ui = engine::Service<UIFramework>::Find();
    engine::GameObject* card =
        engine::Prefabs::Instantiate(rewardCardTemplate, ui != nullptr ? ui->ui3dRoot.Get() : nullptr);
    // Advanced before the card is checked, so the show moves on even when no card could be made.
    // From here on the index means the next prize, while currentPrize holds the one being shown.
    ++currentCardIndex;
    if (card == nullptr) {
        // Without a card template the show still walks through every prize.
        OnRewardCardShown();
        return;
    }
    activeCard = card;
    currentCard = card->GetComponent<RewardCard>();
    // The card starts at the chest's own card position, or at a fixed point when there is no chest
    // or it has no such position.
    const engine::Vector3 start = activeChest && activeChest->cardInitialPosition
                                      ? activeChest->cardInitialPosition->transform.Position()
                                      : engine::Vector3(0, -0.5f, -1.2f);
    card->transform.SetPosition(start);
    if (currentCard) {
        currentCard->InstantiateCardAppearEffect();
        currentCard->SetCardValues(*currentPrize, false, false);
    }
    currentCardName = currentPrize->PrizeItem->Name;
    if (auto* movement = card->GetComponent<Movement>())
        movement->StartConstantRotation(*card, {0, 1, 0}, 10, 40, 1);
    // The card lands to the right of the chest, in front of the camera.
    const engine::Vector3 target(0.35f, 0.0f, -0.9f);
    // The tween may finish after the show has been destroyed, so the callback holds a Ref and
    // checks it instead of capturing this.
    engine::Ref<ChestRewardManager> self = this;
    engine::tween::Tweens::Jump(card->transform, target, CARD_JUMP_POWER, 1, CARD_JUMP_SECONDS)
        .OnComplete([self] {
            if (self) self->OnRewardCardShown();
        });
    if (activeChest) activeChest->InstantiateParticle(ChestParticleName::RewardGlow);
    PlayOnce(cardAppearSound, CARD_APPEAR_VOLUME);
}

// Runs when the card lands, or directly when there is no card. A wolf card turns into its wolf and
// a resource updates the currency display; an ability card needs no further step.
void ChestRewardManager::OnRewardCardShown() {
    cardLanded = true;
    if (currentPrize) {
        switch (currentPrize->PrizeItem->PrizeCategory) {
            case PrizeCategory::WOLF:
                if (currentCard) currentCard->TransformSpriteIntoWolf(*currentPrize);
                break;
            case PrizeCategory::RESOURCE:
                if (prizeAllocator)
                    prizeAllocator->UpdateCurrencyDisplay(*currentPrize, currentPrize->PrizeItem->ResourceID);
                break;
            case PrizeCategory::ABILITY:
                break;
        }
    }
    if (RewardCardShown.HasSubscribers()) RewardCardShown.Raise(currentCardName);
    // Set last, so that the prize has been displayed and subscribers told before a press can move
    // on.
    canSkip = true;
}

// One press does one thing: it brings the next card during the card phase, or ends the show once
// the final row is complete. Presses between those states are ignored.
void ChestRewardManager::OnFrame() {
    if (!engine::ui::PointerInput::WentDown()) return;
    if (cardSequenceActive && canSkip) {
        ShowNextRewardCard();
    } else if (finalSequenceComplete && canSkip) {
        EndChestSequence();
    }
}

// Lays out all the prizes again as half-size cards, then slides them in one after another. canSkip
// stays off until the last card is in place.
engine::Routine ChestRewardManager::PlayFinalCardSequence() {
    canSkip = false;
    currentCardIndex = 0;
    finalCards.clear();
    if (cardDeckSound) {
        cardDeckSound->loop = true;
        cardDeckSound->Play();
    }
    // Without a grid the cards hang directly under the overlay, and no layout step is run on them.
    engine::GameObject* gridObject = rewardCardGrid ? &rewardCardGrid->Owner() : overlay_.Get();
    std::vector<std::pair<engine::GameObject*, std::shared_ptr<Prize>>> made;
    for (const auto& prize : prizesToShow) {
        engine::GameObject* card = engine::Prefabs::Instantiate(rewardCardTemplate, gridObject);
        // A card that cannot be made is left out, so finalCards may be shorter than the prize
        // list.
        if (card == nullptr) continue;
        if (auto* widget = card->GetComponent<RewardCard>()) widget->SetCardValues(*prize, false, true);
        card->transform.SetLocalScale(card->transform.LocalScale() * 0.5f);
        finalCards.emplace_back(card);
        currentCardName = prize->PrizeItem->Name;
        activeCard = card;
    }
    // Must come before the slide loop, which reads each card's laid-out position as the place to
    // slide to.
    if (rewardCardGrid) rewardCardGrid->Reposition();
    // Each card slides up into its laid-out place from below the row, one every 0.1 s.
    engine::Ref<ChestRewardManager> self = this;
    for (std::size_t i = 0; i < finalCards.size(); ++i) {
        if (engine::GameObject* card = finalCards[i].Get()) {
            const engine::Vector3 place = card->transform.LocalPosition();
            card->transform.SetLocalPosition(place - engine::Vector3(0, FINAL_ROW_DROP, 0));
            auto slide = engine::tween::Tweens::LocalMove(card->transform, place, FINAL_CARD_SLIDE_SECONDS);
            // Only the last card's slide reports the deck as shown, since it is the last to start.
            // The callback is tied to its position in finalCards, not to the number of prizes.
            if (i + 1 == finalCards.size())
                slide.OnComplete([self] {
                    if (self) self->OnCardDeckShown();
                });
        }
        ++currentCardIndex;
        co_await engine::WaitSeconds(FINAL_CARD_INTERVAL);
    }
    // With no cards there is no slide to report the end, so it is reported here; otherwise canSkip
    // would stay false and the deck sound would keep looping.
    if (finalCards.empty()) OnCardDeckShown();
    // Closing needs this flag as well as canSkip, so a press works once both the loop and the last
    // slide are done, whichever ends later.
    finalSequenceComplete = true;
}

void ChestRewardManager::OnCardDeckShown() {
    canSkip = true;
    if (cardDeckSound) cardDeckSound->Stop();
}

void ChestRewardManager::EndChestSequence() {
    // Entered more than once in a normal ending: OnChestSequenceFinished makes ChestPopUp hide,
    // and its Hide calls this method again. The flag is set before anything else, so the nested
    // call returns at once.
    if (ended_) return;
    ended_ = true;
    // Stops pending delays first, so that no routine adds a card or moves on while the scene is
    // being taken down.
    StopAllRoutines();
    if (currencyUIManager) currencyUIManager->ActivateButtonsClickability(true);
    finalSequenceComplete = false;
    canSkip = false;
    for (const auto& card : finalCards) {
        if (card) engine::Destroy(card.Get());
    }
    finalCards.clear();
    HideActiveRewardCard();
    if (UIFramework* ui = engine::Service<UIFramework>::Find())
        SetObjectActive(ui->uiCameraBackground, false);
    if (chestRoot_) engine::Destroy(chestRoot_.Get());
    if (background_) engine::Destroy(background_.Get());
    if (overlay_) engine::Destroy(overlay_.Get());
    // Raised while this object still exists, since the popup calls back into it from its handler.
    // The show's own object is destroyed last.
    OnChestSequenceFinished.Raise();
    ActivateChestCamera(false);
    engine::Destroy(&Owner());
}

}  // namespace Kestrune
