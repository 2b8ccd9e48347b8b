/*
 * Opens a viewer popup behind a screen transition. ShowContentsOfChest makes the popup and returns
 * it, SetUpChestPopup rolls a container and hands it over, and the popup's SetupReady event then
 * both shows it and starts the delayed fade-out that ends in DeactivateTransition. The callbacks
 * test their Refs before use, as the popup or the spawner may be gone by the time they run.
 */
#include "progression/chests/ChestContentSpawner.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "progression/chests/ChestContentPopup.h"
#include "progression/chests/IChestPrizeData.h"
#include "progression/chests/PrizeResource.h"
#include "ui/framework/PlainTransitionController.h"
#include "ui/framework/UIFramework.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"

namespace Kestrune {

void ChestContentSpawner::OnDestroy() {
    engine::Service<ChestContentSpawner>::Unregister(this);
}

ChestContentPopup* ChestContentSpawner::ShowContentsOfChest(ChestType type) {
    const PrizeResource* db = engine::Service<PrizeResource>::Find();
    // Checked before anything is made, so a kind without an asset leaves no empty popup behind.
    if (db == nullptr || db->GetChestAsset(type) == nullptr) return nullptr;
    engine::GameObject* parent = popupParent.Get();
    if (parent == nullptr) {
        UIFramework* ui = engine::Service<UIFramework>::Find();
        parent = ui != nullptr ? ui->uiRoot.Get() : nullptr;
    }
    engine::GameObject* object = engine::Prefabs::Instantiate(chestContentPopupTemplate, parent);
    ChestContentPopup* popup = object != nullptr ? object->GetComponent<ChestContentPopup>() : nullptr;
    if (popup == nullptr) {
        engine::Log::Error("chest contents: the popup template '" + chestContentPopupTemplate +
                           "' has no viewer");
        return nullptr;
    }
    object->SetLayer(0);
    chestContentPopup = popup;
    engine::Ref<ChestContentPopup> made = popup;
    engine::Ref<ChestContentSpawner> self = this;
    const auto setUp = [self, made, type] {
        if (self && made) self->SetUpChestPopup(type, *made.Get());
    };
    // With a transition, the setup waits for FadeIn to call it. Without one it runs here, before
    // the popup is returned, though the pages still take BUILD_WAIT to be ready.
    if (plainTransController) {
        plainTransController->Owner().SetActive(true);
        plainTransController->Setup(shopCamera ? shopCamera->transform.Position() : engine::Vector3(0, 0, 0));
        plainTransController->FadeIn(setUp);
    } else {
        setUp();
    }
    return popup;
}

void ChestContentSpawner::SetUpChestPopup(ChestType type, ChestContentPopup& popup) {
    IChestPrizeData* asset = engine::Service<PrizeResource>::Find()
                                 ? engine::Service<PrizeResource>::Find()->GetChestAsset(type)
                                 : nullptr;
    if (asset == nullptr) return;
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    PlayerXpBank* bank = hub != nullptr ? hub->GetPlayerXpBank() : nullptr;
    // Without a hub or a bank the chest is rolled for level 1.
    std::shared_ptr<PrizeContainer> container =
        asset->CreatePrizeContainer(bank != nullptr ? bank->PlayerLevel() : 1);
    if (!container) return;
    popup.SetUpChestContents(container);
    engine::Ref<ChestContentPopup> shown = &popup;
    engine::Ref<ChestContentSpawner> self = this;
    // Subscribing after the setup call is early enough: the container is new, so SetupReady comes
    // only after the 0.9 seconds of BUILD_WAIT.
    popup.SetupReady
        .Subscribe([shown] {
            if (shown) shown->Show();
        })
        .Release();
    popup.SetupReady
        .Subscribe([self] {
            if (self) self->StartRoutine(self->FadeOutAfterDelay());
        })
        .Release();
}

// The fade-out starts 1.0 second after SetupReady, so about 1.9 seconds after the setup began. The
// controller is tested after the wait because it may have gone meanwhile.
engine::Routine ChestContentSpawner::FadeOutAfterDelay() {
    co_await engine::WaitSeconds(FADE_OUT_DELAY);
    if (!plainTransController) co_return;
    engine::Ref<ChestContentSpawner> self = this;
    plainTransController->FadeOut([self] {
        if (self) self->DeactivateTransition();
    });
}

void ChestContentSpawner::DeactivateTransition() {
    if (plainTransController) plainTransController->Owner().SetActive(false);
}

}  // namespace Kestrune
