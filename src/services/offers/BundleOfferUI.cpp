/*
 * Builds and parks the prize objects of a bundle panel, while the calling offer keeps the
 * references and decides when each is made, shown or destroyed. Both card lists go through
 * SpawnCards and ToggleCards, which differ only in the grid they are given and fall back to the
 * panel itself when that grid is unset. OnCreate has to run before a card can be hidden, since
 * hiding means moving it under the holder made there.
 */
#include "services/offers/BundleOfferUI.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/camera/Camera.h"
#include "engine/ui/Grid.h"
#include "engine/ui/TweenPosition.h"
#include "wolves/bodies/CharacterModelData.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfCharacterAnimDataFactory.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

void BundleOfferUI::OnCreate() {
    ChestOfferUI::OnCreate();
    engine::GameObject* holder = Owner().OwnerEngine().CreateObject(CARD_HOLDER_NAME, &Owner());
    holder->SetActive(false);
    cardHolder = holder;
}

// A 4:3 screen, about 1.33, falls under 1.4 and gets the 0.4 grid scale; a 16:9 one, about 1.78,
// keeps the scale the scene set.
void BundleOfferUI::OnBegin() {
    ChestOfferUI::OnBegin();
    sceneSpawner_ = Owner().OwnerEngine().FindObjectOfType<WolfSpawner>(true);
    // Read once the scene has set the grids: a narrow screen has no room for full-size cards.
    if (const engine::Camera* camera = engine::Camera::Main(); camera && camera->Aspect() < NARROW_ASPECT)
        if (engine::ui::Grid* grid = resourceCardGrid.Get())
            grid->Owner().transform.SetLocalScale(engine::Vector3(NARROW_RESOURCE_SCALE));
}

// A spawner set on the panel wins over the scene's, and the result is null when neither exists.
WolfDisplaySpawner* BundleOfferUI::Spawner() const {
    return wolfSpawner ? wolfSpawner : sceneSpawner_.Get();
}

// On null BundleOffer leaves hasSpawnedWolf false, so its next show tries again.
engine::GameObject* BundleOfferUI::SpawnWolfToParent(int wolfID) {
    WolfDisplaySpawner* spawner = Spawner();
    engine::GameObject* parent = wolfParent ? wolfParent.Get() : &Owner();
    if (!spawner) {
        engine::Log::Warning("BundleOfferUI: no wolf spawner for the bundle's wolf");
        return nullptr;
    }
    engine::GameObject* wolf = spawner->SpawnDisplayWolf(wolfID, CharacterManager::GetRandomPersonality(),
                                                         DISPLAY_WOLF_LEVEL, *parent);
    if (!wolf) return nullptr;
    wolf->transform.SetLocalPosition(engine::Vector3(0));
    // The idle of a winged wolf is flown, of the others stood.
    if (auto* body = wolf->GetComponent<WolfBody>()) {
        // A body without character data counts as wingless and gets the standing idle.
        const bool wings = body->CharData() && body->CharData()->hasWings();
        auto* animator = wolf->GetComponent<DisplayHorseAnimator>();
        if (!animator) animator = wolf->AddComponent<DisplayHorseAnimator>();
        animator->SetCharacterToAnimate(WolfCharacterAnimDataFactory::GetWolfAnimationData(wings));
    }
    return wolf;
}

// Prizes without a card maker, or whose maker returns null, are skipped, so the result may be
// shorter than the prize list and its indexes need not match.
std::vector<engine::Ref<engine::GameObject>> BundleOfferUI::SpawnCards(const std::vector<OfferPrize>& prizes,
                                                                        engine::ui::Grid* grid) {
    std::vector<engine::Ref<engine::GameObject>> cards;
    engine::GameObject* parent = grid ? &grid->Owner() : &Owner();
    for (const OfferPrize& prize : prizes) {
        engine::GameObject* card = prize.makeCard ? prize.makeCard(rewardCardTemplate, *parent) : nullptr;
        if (!card) continue;
        // The template faces the chest show's camera; the panel sees its other side.
        card->transform.Rotate(engine::Vector3(0, 180, 0));
        // The grid places the card; a position tween left on it could move it away again.
        if (auto* tween = card->GetComponent<engine::ui::TweenPosition>()) Owner().OwnerEngine().Destroy(tween);
        cards.emplace_back(card);
    }
    if (grid) grid->Reposition();
    return cards;
}

// BundleOffer passes the wolves after the first, then the resources: three wolves and two
// resources give up to four cards.
std::vector<engine::Ref<engine::GameObject>> BundleOfferUI::SpawnResourceCards(const std::vector<OfferPrize>& prizes) {
    return SpawnCards(prizes, resourceCardGrid.Get());
}

std::vector<engine::Ref<engine::GameObject>> BundleOfferUI::SpawnAbilityCards(const std::vector<OfferPrize>& prizes) {
    return SpawnCards(prizes, abilityCardGrid.Get());
}

void BundleOfferUI::ToggleCards(const std::vector<engine::Ref<engine::GameObject>>& cards, engine::ui::Grid* grid,
                                bool toggle) {
    engine::GameObject* shown = grid ? &grid->Owner() : &Owner();
    engine::GameObject* parked = cardHolder ? cardHolder.Get() : nullptr;
    for (const engine::Ref<engine::GameObject>& ref : cards) {
        engine::GameObject* card = ref.Get();
        if (!card) continue;
        if (toggle) {
            card->transform.SetParent(&shown->transform, false);
            // The card goes back to scale one so that the grid's own scale, reduced on narrow
            // screens, sets its size.
            card->transform.SetLocalScale(engine::Vector3(1));
        } else if (parked) {
            card->transform.SetParent(&parked->transform, false);
        }
    }
    // Needed in both directions: parked cards must leave no gaps and returning ones need a place.
    if (grid) grid->Reposition();
}

void BundleOfferUI::ToggleResourceCards(const std::vector<engine::Ref<engine::GameObject>>& cards, bool toggle) {
    ToggleCards(cards, resourceCardGrid.Get(), toggle);
}

void BundleOfferUI::ToggleAbilityCards(const std::vector<engine::Ref<engine::GameObject>>& cards, bool toggle) {
    ToggleCards(cards, abilityCardGrid.Get(), toggle);
}

void BundleOfferUI::ToggleWolf(engine::GameObject* wolf, bool toggle) {
    if (wolf) wolf->SetActive(toggle);
}

// Empties the caller's list and also removes the chest model through Clear, so the offer must
// reset its spawned flags afterwards, as ClearOffer does.
void BundleOfferUI::DestroyCards(std::vector<engine::Ref<engine::GameObject>>& cards) {
    for (const engine::Ref<engine::GameObject>& card : cards)
        if (card) Owner().OwnerEngine().Destroy(card.Get());
    cards.clear();
    Clear();
}

}  // namespace Kestrune
