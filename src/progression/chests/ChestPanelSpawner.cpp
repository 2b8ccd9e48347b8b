/*
 * Fills the chest tab's grid with panels and carries each purchase from button press to opened
 * chest. OnBegin reads the ad settings, fixes the panel order and builds the panels; from then on
 * a position in chestByPanelOrder identifies a panel in the handlers and in panels_. A paid or
 * free request is stored in pending_, the view scrolls to the panel, and a delayed routine passes
 * the request to Complete, which takes the gems and opens the chest. pending_ stays set for that
 * whole time, so requests cannot overlap. Watched ads feed the same path through AdCompleted, with
 * a price of zero.
 */
#include "progression/chests/ChestPanelSpawner.h"

#include <string>

#include "core/effects/ParticleEffects.h"
#include "core/effects/ParticleManager.h"
#include "core/time/GemPayment.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "platform/PreferenceStores.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/ChestPanel.h"
#include "progression/chests/ChestPrizeData.h"
#include "progression/chests/PrizeResource.h"
#include "ui/framework/UIFramework.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/FlyingCharacterAnimation.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/currencies/IRewardedAds.h"

namespace Kestrune {

namespace {
// Gives null when there is no PrizeResource and also when the asset is of another type than
// ChestPrizeData, so callers check the result before reading prices or models.
ChestPrizeData* Asset(ChestType type) {
    PrizeResource* prizes = engine::Service<PrizeResource>::Find();
    return prizes ? dynamic_cast<ChestPrizeData*>(prizes->GetChestAsset(type)) : nullptr;
}
}  // namespace

bool ChestPanelSpawner::BonusChestOffered() const {
    return adsEnabled && gachaChestAd && adsRequiredForGachaChest.has_value();
}

// The order matters: the ad settings decide whether the bonus chest goes in at the front, and that
// must happen before the loop, because the click handlers capture positions. With the bonus chest
// at 0, HERO moves from position 0 to 1.
void ChestPanelSpawner::OnBegin() {
    const IRewardedAds& ads = IRewardedAds::Get();
    adsEnabled = ads.AdsEnabled();
    gachaChestAd = ads.RemoteSwitch("GachaChestAd_bool");
    adsRequiredForGachaChest = ads.RemoteNumber("AdsRequiredForGachaChest");
    if (BonusChestOffered())
        chestByPanelOrder.insert(chestByPanelOrder.begin(), ChestType::REWARDEDVIDEOS_CHEST);
    for (int i = 0; i < static_cast<int>(chestByPanelOrder.size()); ++i)
        BuildPanel(chestByPanelOrder[static_cast<std::size_t>(i)], i);
    // Laid out once, after all the panels have been added to the grid.
    if (engine::GameObject* grid = chestGrid.Get())
        if (auto* layout = grid->GetComponent<engine::ui::Grid>()) layout->Reposition();
    // Remember the chest centred last, so the contents of the chest in view open without a wait.
    if (engine::ui::ScrollView* view = childCenterer.Get())
        centredChest_ =
            view->Centered.Subscribe([this](engine::GameObject& panel) { StoreCenteredOnChest(panel); });
}

// Relies on BuildPanel naming each panel object after its chest type. A name that matches no chest
// leaves the remembered value as it was.
void ChestPanelSpawner::StoreCenteredOnChest(engine::GameObject& centred) {
    if (const auto chest = ChestTypeFromName(centred.Name())) currentlyCenteredOnChest = *chest;
}

// Builds the panel for one chest. The position is captured by the buy and ad handlers, so
// chestByPanelOrder must not be reordered once panels exist.
void ChestPanelSpawner::BuildPanel(ChestType chest, int position) {
    engine::GameObject* object =
        chestGrid ? engine::Prefabs::Instantiate(chestPanelTemplate, chestGrid.Get()) : nullptr;
    auto* panel = object ? object->GetComponent<ChestPanel>() : nullptr;
    // A failed panel is stored too, as an empty reference, so that panels_ keeps the same indexes
    // as chestByPanelOrder; AdCompleted looks panels up by that index.
    panels_.emplace_back(panel);
    if (!panel) return;
    // StoreCenteredOnChest turns this name back into a chest type, so it has to stay the plain
    // type name even where the visible label differs, as on the bonus chest.
    object->SetName(std::string(ChestTypeName(chest)));
    const ChestPrizeData* asset = Asset(chest);
    if (asset) {
        panel->SetGemCost(asset->shopPrice);
        panel->SetRarity(asset->rarityOfContents);
    }
    if (asset) PlaceChestModel(asset->chestModelKind, *panel);
    // The bonus chest's panel gets a chest model but no display wolf.
    if (asset && chest != ChestType::REWARDEDVIDEOS_CHEST)
        SpawnWolfModelToPanel(asset->GetWolfToSpawnInShop(), *panel);
    if (chest == ChestType::HERO) {
        if (auto* background = object->GetComponent<engine::ui::Sprite>()) {
            background->gradient = false;
            background->color = heroChestPanelColor;
        }
    }
    panel->SetChestName(ChestTypeName(chest));
    if (chest == ChestType::REWARDEDVIDEOS_CHEST) {
        panel->SetChestName("Bonus Chest");
        // Shows the ads counted so far from the stored counter, so progress made before this panel
        // was built is included.
        panel->SetupRewardedAdPanel(adsRequiredForGachaChest.value_or(0),
                                    platform::Prefs::Second().GetInt(AD_COUNTER_KEY, 0));
        // The bonus chest's buy button is handed to the rewarded ads instead of getting a purchase
        // handler; its callback counts the ad and does not charge gems.
        if (engine::ui::Button* buy = panel->buyChestButton.Get())
            IRewardedAds::Get().AddAdButton(buy->Owner(), *buy, AD_PLACEMENT,
                                            [this, position] { AdCompleted(position); });
    } else if (engine::ui::Button* buy = panel->buyChestButton.Get()) {
        buy->onClick.Add({this, "Purchase"}, [this, position] { PurchaseChestAtPanel(position); });
    }
    if (engine::ui::Button* contents = panel->viewContentsButton.Get()) {
        // The handler holds a Ref instead of the raw pointer, so a press after the panel is gone
        // still raises the contents event and just skips blocking the buy button.
        contents->onClick.Add({this, "Contents"}, [this, chest, ref = engine::Ref<ChestPanel>(panel)] {
            RaiseViewChestContentButtonPressed(chest);
            if (ChestPanel* alive = ref.Get()) MomentarilyDisableButton(alive->buyChestButton.Get());
        });
    }
}

void ChestPanelSpawner::PlaceChestModel(ChestModelKind kind, ChestPanel& panel) {
    const PrizeResource* prizes = engine::Service<PrizeResource>::Find();
    engine::GameObject* spot = panel.chestModelPos.Get();
    if (!prizes || !spot) return;
    // A kind without a model is logged and leaves the spot empty; the rest of the panel is still
    // built.
    const auto model = prizes->chestModelDatabase.find(kind);
    if (model == prizes->chestModelDatabase.end()) {
        engine::Log::Error("The shop has no chest model for " + std::string(ChestModelKindName(kind)));
        return;
    }
    if (engine::GameObject* chest = engine::Prefabs::Instantiate(model->second, spot))
        chest->transform.SetRotation(spot->transform.Rotation());
}

// Without a spawner, a spot or a body the panel simply has no wolf. The steps after the wing check
// apply to winged wolves alone: flight animation, particle effect and sideways shift.
void ChestPanelSpawner::SpawnWolfModelToPanel(const CharModelDataKey& key, ChestPanel& panel) {
    WolfSpawner* spawner = engine::Service<WolfSpawner>::Find();
    engine::GameObject* spot = panel.wolfModelPos.Get();
    if (!spawner || !spot) return;
    WolfBody* body = spawner->SpawnDisplayWolf(key, spot, engine::Vector3(0), engine::math::Identity());
    if (!body) return;
    engine::GameObject& wolf = body->Owner();
    if (auto* stationary = wolf.GetComponent<HorseStationaryAnimator>()) stationary->SpawnJump();
    if (!body->CharData() || !body->CharData()->hasWings()) return;
    if (auto* animator = wolf.GetComponent<DisplayHorseAnimator>())
        animator->SetCharacterToAnimate(
            std::make_shared<FlyingCharacterAnimation>(FLYING_TIME, FLYING_FORWARD_SPEED), 1);
    if (ParticleManager* particles = engine::Service<ParticleManager>::Find())
        if (engine::ParticleSystem* effect = particles->SpawnParticle(
                ParticleEffects::ShopFlyingParticleEffect, spot->transform.Position(), 0)) {
            // Parented to the spot so that the effect moves with the panel as the grid scrolls.
            // The local scale is set after the parent, since it is relative to it.
            effect->Owner().transform.SetParent(&spot->transform);
            effect->Owner().transform.SetLocalScale(engine::Vector3(1));
        }
    // Shifts the wolf along its own right axis, so the direction follows how the wolf is turned.
    wolf.transform.SetPosition(wolf.transform.Position() + wolf.transform.Right() * WINGED_WOLF_SHIFT);
}

// Checks the index against the grid's children, and an index out of range does nothing.
void ChestPanelSpawner::GoToChestPanel(int panelIndex) {
    engine::ui::ScrollView* view = childCenterer.Get();
    engine::GameObject* grid = chestGrid.Get();
    if (!view || !grid || panelIndex < 0 || panelIndex >= grid->transform.ChildCount()) return;
    view->CenterOn(*grid->transform.Child(panelIndex));
}

// Does nothing for a chest that is not in the order, such as the bonus chest when it is not
// offered.
void ChestPanelSpawner::GoToChestPanel(ChestType chestType) {
    for (int i = 0; i < static_cast<int>(chestByPanelOrder.size()); ++i)
        if (chestByPanelOrder[static_cast<std::size_t>(i)] == chestType) GoToChestPanel(i);
}

void ChestPanelSpawner::RaiseViewChestContentButtonPressed(ChestType chestType) {
    ViewChestContentButtonPressed.Raise(chestType);
}

void ChestPanelSpawner::MomentarilyDisableButton(engine::ui::Button* button) {
    if (!button) return;
    if (UIFramework* framework = engine::Service<UIFramework>::Find())
        framework->DisableButtonForSeconds(button, 2.0f);
}

// Claims the single purchase slot. A refusal leaves pending_ and selectedPanel as they were, so
// the purchase under way keeps its own chest and panel.
bool ChestPanelSpawner::Select(Purchase purchase, int panelIndex) {
    // Each purchase carries its own chest; a second one waits for none and is refused.
    if (pending_) {
        engine::Log::Info("A chest purchase is under way; wait for its chest");
        return false;
    }
    pending_ = purchase;
    selectedPanel = panelIndex;
    return true;
}

// Checks the index and claims the slot before touching the view. Payment comes later, in Complete,
// so nothing has been charged while the view scrolls.
void ChestPanelSpawner::PurchaseChestAtPanel(int panelIndex) {
    if (panelIndex < 0 || panelIndex >= static_cast<int>(chestByPanelOrder.size())) return;
    if (!Select({chestByPanelOrder[static_cast<std::size_t>(panelIndex)], false}, panelIndex)) return;
    engine::ui::ScrollView* view = childCenterer.Get();
    if (!view) {
        // With no view to scroll there is no centring to wait for, so the delay starts at once.
        StartRoutine(PurchaseChestWithDelay());
        return;
    }
    // Subscribed before the scroll is requested, so a Centered event raised during GoToChestPanel
    // is not missed.
    centred_ = view->Centered.Subscribe(
        [this](engine::GameObject& centred) { PurchaseChestOnSelectedPanel(centred); });
    GoToChestPanel(panelIndex);
}

// Disconnects first, so that later centrings cannot start a second routine for the same purchase.
// The chest to buy comes from pending_, not from the panel passed in.
void ChestPanelSpawner::PurchaseChestOnSelectedPanel(engine::GameObject&) {
    centred_.Disconnect();
    StartRoutine(PurchaseChestWithDelay());
}

engine::Routine ChestPanelSpawner::PurchaseChestWithDelay() {
    co_await engine::WaitSeconds(PURCHASE_DELAY);
    // Complete gets a reference into pending_, so the reset has to come after it. It also means
    // that a ChestBought handler asking for another purchase is refused until this one has
    // finished.
    if (pending_) Complete(*pending_);
    pending_.reset();
    centred_.Disconnect();
}

// Same path as PurchaseChestAtPanel, but the request is marked free, which makes Complete use a
// price of 0.
void ChestPanelSpawner::GiveChestAtPanel(int panelIndex) {
    if (panelIndex < 0 || panelIndex >= static_cast<int>(chestByPanelOrder.size())) return;
    if (!Select({chestByPanelOrder[static_cast<std::size_t>(panelIndex)], true}, panelIndex)) return;
    engine::ui::ScrollView* view = childCenterer.Get();
    if (!view) {
        StartRoutine(PurchaseChestWithDelayFree());
        return;
    }
    centred_ =
        view->Centered.Subscribe([this](engine::GameObject& centred) { GiveChestOnSelectedPanel(centred); });
    GoToChestPanel(panelIndex);
}

void ChestPanelSpawner::GiveChestOnSelectedPanel(engine::GameObject&) {
    centred_.Disconnect();
    StartRoutine(PurchaseChestWithDelayFree());
}

// Mirrors PurchaseChestWithDelay; the free flag inside pending_ is what spares the gems, not this
// routine.
engine::Routine ChestPanelSpawner::PurchaseChestWithDelayFree() {
    co_await engine::WaitSeconds(PURCHASE_DELAY);
    if (pending_) Complete(*pending_);
    pending_.reset();
    centred_.Disconnect();
}

// Looks up the asset before charging, so a chest without one costs nothing. If the gems cannot be
// used, the player sees the gem offer and the chest is neither announced nor opened.
void ChestPanelSpawner::Complete(const Purchase& purchase) {
    const ChestPrizeData* asset = Asset(purchase.chest);
    if (!asset) {
        engine::Log::Error("The shop has no chest asset for " + std::string(ChestTypeName(purchase.chest)));
        return;
    }
    const int price = purchase.free ? 0 : asset->shopPrice;
    if (price > 0 && !GemPayment::UseGems(price)) {
        GemPayment::ShowGemOffer(price);
        return;
    }
    // Raised after payment and before the chest opens. A free chest is announced as well, with a
    // price of 0.
    ChestBought.Raise(*this,
                      GemSpendEventArgs("ChestBought:" + std::string(ChestTypeName(purchase.chest)), price));
    if (ChestController* chests = engine::Service<ChestController>::Find()) chests->OpenChest(purchase.chest);
}

// Counts this ad on top of the stored number. With 3 required and 2 stored, the count reaches 3,
// GiveChestAtPanel is called, and 0 is stored and shown; with 1 stored, it becomes 2 and the panel
// shows 2 of 3.
void ChestPanelSpawner::AdCompleted(int panelIndex) {
    const int required = adsRequiredForGachaChest.value_or(0);
    int watched = platform::Prefs::Second().GetInt(AD_COUNTER_KEY, 0) + 1;
    if (watched >= required) {
        GiveChestAtPanel(panelIndex);
        watched = 0;
    }
    platform::Prefs::Second().SetInt(AD_COUNTER_KEY, watched);
    if (panelIndex >= 0 && panelIndex < static_cast<int>(panels_.size()))
        if (ChestPanel* panel = panels_[static_cast<std::size_t>(panelIndex)].Get())
            panel->SetupRewardedAdPanel(required, watched);
}

}  // namespace Kestrune
