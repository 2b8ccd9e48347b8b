/*
 * Keeps the granting of chests apart from their shows. OpenChest rolls, grants and queues without
 * waiting; StartNextShow takes the front of the queue, and FinishOpening, reached from the popup's
 * hide event or straight away when no popup came up, starts the next. opening_ keeps the shows to
 * one at a time. Apart from this, wolves kept for want of room are tried again at the start and on
 * a timer.
 */
#include "progression/chests/ChestController.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Time.h"
#include "habitats/HabitatController.h"
#include "platform/PreferenceStores.h"
#include "progression/chests/ChestPopUp.h"
#include "progression/chests/IChestPrizeData.h"
#include "progression/chests/PendingWolfPrizes.h"
#include "progression/chests/PrizeAllocator.h"
#include "progression/chests/PrizeResource.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/UIFramework.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

namespace {
// Wolves kept for want of room are tried again this often while any wait.
constexpr double PENDING_WOLVES_INTERVAL = 2.0;
}  // namespace

// References set beforehand are kept. A missing allocator is added, while a missing PrizeResource
// stays unset and makes OpenChest return false.
void ChestController::OnCreate() {
    if (!prizeResource) prizeResource = Owner().GetComponent<PrizeResource>();
    if (!prizeAllocator) {
        PrizeAllocator* allocator = Owner().GetComponent<PrizeAllocator>();
        prizeAllocator = allocator != nullptr ? allocator : Owner().AddComponent<PrizeAllocator>();
    }
}

void ChestController::OnBegin() {
    if (HabitatController* habitats = engine::Service<HabitatController>::Find())
        PendingWolfPrizes::PlacePending(*habitats);
}

// Frame times add up to the interval, then the count starts again from zero. The stored key is
// looked at first, so the habitats are left alone when no wolves wait.
void ChestController::OnFrame() {
    pendingWolvesCheck_ += engine::Time::DeltaTime();
    if (pendingWolvesCheck_ < PENDING_WOLVES_INTERVAL) return;
    pendingWolvesCheck_ = 0;
    if (!platform::Prefs::Second().HasKey(PendingWolfPrizes::PENDING_KEY)) return;
    if (HabitatController* habitats = engine::Service<HabitatController>::Find())
        PendingWolfPrizes::PlacePending(*habitats);
}

void ChestController::OnDestroy() {
    engine::Service<ChestController>::Unregister(this);
}

int ChestController::PlayerLevel() {
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    PlayerXpBank* bank = hub != nullptr ? hub->GetPlayerXpBank() : nullptr;
    return bank != nullptr ? bank->PlayerLevel() : 1;
}

bool ChestController::OpenChest(ChestType type) {
    IChestPrizeData* asset = prizeResource ? prizeResource->GetChestAsset(type) : nullptr;
    if (asset == nullptr) return false;
    std::unique_ptr<PrizeContainer> chest = asset->CreatePrizeContainer(PlayerLevel());
    if (!chest) {
        engine::Log::Error("chest " + std::string(ChestTypeName(type)) + ": cannot be rolled");
        return false;
    }
    // Granted here, whether or not a show runs: what was paid for is never held only in memory.
    PrizeList won;
    // The handler writes to the local won while Open runs, so it is disconnected before the chest
    // moves into the queue and outlives this call.
    engine::Connection opened = chest->ContainerOpened.Subscribe(
        [this, &won](PrizeContainer& sender, const ContainerOpenedArgs& args) {
            GrantPrizes(sender, args);
            won = args.prizes;
        });
    engine::Log::Info("chest opened: " + std::string(ChestTypeName(type)));
    chest->Open();
    opened.Disconnect();
    waiting_.push_back({std::move(chest), ContainerOpenedArgs(std::move(won))});
    if (!opening_) StartNextShow();
    return true;
}

void ChestController::GrantPrizes(PrizeContainer& sender, const ContainerOpenedArgs& args) {
    lastPrizes_ = args.prizes;
    // Everything is granted and saved before anything is shown, so a show cut short loses nothing.
    if (prizeAllocator) prizeAllocator->AllocateChestRewards(&sender, args, currencyUIManager.Get());
    platform::Prefs::Plain().Flush();
}

void ChestController::StartNextShow() {
    if (opening_ || waiting_.empty()) return;
    WaitingShow next = std::move(waiting_.front());
    waiting_.pop_front();
    opening_ = true;
    // openedChest keeps the container alive for the popup, which is given a pointer to it; the
    // previous container is released only now, when its show is over.
    openedChest = std::move(next.chest);
    ShowChestOpenUI(*openedChest, next.won);
    if (OpeningChest.HasSubscribers()) OpeningChest.Raise();
    // Nothing to show (headless, or nothing won): the opening is over already.
    if (!popup_) FinishOpening();
}

// Each early return leaves popup_ empty, which StartNextShow reads as an opening that is already
// over.
void ChestController::ShowChestOpenUI(PrizeContainer& sender, const ContainerOpenedArgs& args) {
    if (chestPopupTemplate.empty() || args.prizes.empty()) return;
    UIFramework* ui = engine::Service<UIFramework>::Find();
    if (ui == nullptr || !ui->uiRoot) return;
    engine::GameObject* object = engine::Prefabs::Instantiate(chestPopupTemplate, ui->uiRoot.Get());
    ChestPopUp* popup = object != nullptr ? object->GetComponent<ChestPopUp>() : nullptr;
    if (popup == nullptr) {
        engine::Log::Error("chest popup template '" + chestPopupTemplate + "' has no chest popup");
        if (object != nullptr) engine::Destroy(object);
        return;
    }
    popup_ = popup;
    popup->Initialize(sender.chestModelKind, args, &sender, currencyUIManager.Get());
    popupHidden_ = popup->OnPopUpHide.Subscribe([this] { Cleanup(); });
    popup->Show();
}

// popup_ must be cleared before FinishOpening, or a next chest with no show of its own would seem
// to have one and the queue would stop.
void ChestController::Cleanup() {
    popupHidden_.Disconnect();
    popup_ = nullptr;
    FinishOpening();
}

// opening_ drops before the event, so a listener may call OpenChest and start a show from there;
// the last call then finds opening_ set and returns. If A is waiting and the listener opens B, B
// joins the back and A is shown first.
void ChestController::FinishOpening() {
    opening_ = false;
    if (ChestOpeningFinished.HasSubscribers()) ChestOpeningFinished.Raise();
    StartNextShow();
}

}  // namespace Kestrune
