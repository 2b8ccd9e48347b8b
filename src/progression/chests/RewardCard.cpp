/*
 * Fills a prize card's labels and icon and puts a display wolf on it when the prize is a wolf.
 * SetCardValues comes first and does all of this for a flat card; on a 3-D card it leaves the icon
 * showing until TransformSpriteIntoWolf swaps it for the wolf. Both paths make the wolf through
 * SpawnWolfOnCard. Most editor references are tested before use, so a card without some of its
 * parts still shows the rest.
 */
#include "progression/chests/RewardCard.h"

#include <cmath>
#include <cstdio>

#include "core/util/SceneObjectExtension.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "progression/chests/Prize.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfCharacterAnimDataFactory.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/WolfRarityColorsSO.h"

namespace Kestrune {

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

int UiLayer() {
    return engine::LayerMask::NameToLayer("UI");
}
}  // namespace

std::string RewardCard::OddsText(float odds) {
    // Rounds to the nearest whole number, halves upwards: 12.5 becomes "13%".
    if (odds > 1) return std::to_string(std::lround(odds)) + "%";
    // The odds as a decimal of seven significant digits, without trailing zeros.
    const double value = static_cast<double>(odds);
    int decimals = 0;
    // Seven significant digits hide the noise of the float. For 0.25 the logarithm's floor is -1,
    // giving 7 decimals and "0.2500000", later trimmed to "0.25". Zero is left out because its
    // logarithm is not finite.
    if (value != 0) decimals = 6 - static_cast<int>(std::floor(std::log10(std::fabs(value))));
    if (decimals < 0) decimals = 0;
    // Bounds the length for tiny odds so that the text fits the buffer.
    if (decimals > 20) decimals = 20;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    std::string text = buffer;
    // Only digits after a point may be trimmed; without this test "0" would be stripped to an
    // empty string.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A negative zero, or a tiny negative value cut off by the decimal limit, would otherwise show
    // its sign.
    if (text == "-0") text = "0";
    return text + "%";
}

// A shop card shows the possible range, "5 - 10", or one number when both ends agree. A won card
// shows the drawn quantity and stays blank at 0.
std::string RewardCard::QuantityText(const Prize& prize, bool shop) {
    if (shop) {
        if (prize.MinItemQuantity == prize.MaxItemQuantity) return std::to_string(prize.MinItemQuantity);
        return std::to_string(prize.MinItemQuantity) + " - " + std::to_string(prize.MaxItemQuantity);
    }
    return prize.Quantity == 0 ? std::string() : std::to_string(prize.Quantity);
}

void RewardCard::OnDestroy() {
    // The delayed reveal of the wolf may still be waiting when the card goes.
    StopAllRoutines();
}

// Without a UIFramework the children are switched on or off at once, so the odds still end in the
// right state.
void RewardCard::ShowOdds(bool shown) {
    engine::GameObject* area = oddsParent.Get();
    if (!area) return;
    UIFramework* ui = engine::Service<UIFramework>::Find();
    if (shown) {
        if (ui)
            ui->MoveInChildren(area, ODDS_MOVE_IN_DELAY);
        else
            UIFramework::ActivateChildren(area);
    } else if (ui) {
        ui->MoveOutChildren(area);
    } else {
        UIFramework::DeactivateChildren(area);
    }
}

void RewardCard::SetCardValues(const Prize& prize, bool shop, bool is2DCard) {
    shopPresentation = shop;
    // The prize must hold an item; it is used from here on without a test.
    const PrizeItem& item = *prize.PrizeItem;
    if (itemName) itemName->SetTextFromTerm(item.Name);
    if (iconSprite) iconSprite->spriteName = item.SpriteName;
    if (quantityLabel) quantityLabel->SetText(QuantityText(prize, shop));

    // Odds need both a shop card and a prize that allows them. Otherwise the label is also
    // emptied, so a card filled a second time keeps no old odds.
    const bool oddsShown = shop && prize.canShowOdds;
    ShowOdds(oddsShown);
    if (oddsLabel) oddsLabel->SetText(oddsShown ? OddsText(prize.Odds) : std::string());

    if (is2DCard) SetActive(cardBack, false);

    if (item.PrizeCategory != PrizeCategory::WOLF) {
        // Clears the rarity left by an earlier wolf prize on the same card.
        if (rarityLabel) rarityLabel->SetText("");
        return;
    }
    const Rarity rarity = CharacterDataContainer::GetCharacterData(item.WolfID).Rarity();
    if (DynamicLocalizedUILabel* label = rarityLabel.Get()) {
        if (UIFramework* ui = engine::Service<UIFramework>::Find())
            ui->MoveIn(&label->Owner());
        else
            label->Owner().SetActive(true);
        label->SetTextFromTerm(RarityName(rarity));
        if (wolfRarityColors)
            if (engine::ui::Label* text = label->UiLabel())
                text->color = wolfRarityColors->GetColorForRarity(rarity);
    }
    // The 3-D card keeps its icon for now; its wolf arrives with TransformSpriteIntoWolf.
    if (!is2DCard) return;
    if (iconSprite) {
        iconSprite->Owner().SetActive(false);
        // The icon's parent is hidden as well, unless it is the card itself, since that would hide
        // the whole card with its wolf.
        if (engine::GameObject* parent = iconSprite->Owner().transform.Parent()
                                             ? &iconSprite->Owner().transform.Parent()->Owner()
                                             : nullptr;
            parent && parent != &Owner())
            parent->SetActive(false);
    }
    SpawnWolfOnCard(prize, characterTransformParent.Get());
}

engine::GameObject* RewardCard::SpawnWolfOnCard(const Prize& prize, engine::GameObject* spawnPoint) {
    if (prize.PrizeItem->PrizeCategory != PrizeCategory::WOLF) return nullptr;
    WolfSpawner* spawner = engine::Service<WolfSpawner>::Find();
    if (!spawner || !spawnPoint) {
        engine::Log::Warning("RewardCard: no wolf spawner or spot for the card's wolf");
        return nullptr;
    }
    WolfBody* body = spawner->SpawnDisplayWolf(CharModelDataKey(prize.PrizeItem->WolfID, DISPLAY_WOLF_LEVEL),
                                               spawnPoint, engine::Vector3(0), engine::math::Identity());
    if (!body) return nullptr;
    engine::GameObject& wolf = body->Owner();
    wolf.transform.SetLocalScale(engine::Vector3(1));
    // Wings decide which animation set the wolf gets; a body without character data is treated as
    // wingless.
    const bool wings = body->CharData() && body->CharData()->hasWings();
    if (auto* animator = wolf.GetComponent<DisplayHorseAnimator>())
        animator->SetCharacterToAnimate(WolfCharacterAnimDataFactory::GetWolfAnimationData(wings));
    if (auto* stationary = wolf.GetComponent<HorseStationaryAnimator>()) stationary->SpawnJump();
    return &wolf;
}

void RewardCard::TransformSpriteIntoWolf(const Prize& prize) {
    engine::GameObject* spot = characterTransformParent3D.Get();
    engine::GameObject* wolf = SpawnWolfOnCard(prize, spot);
    // A null spot makes SpawnWolfOnCard return null, so past this line the spot is set.
    if (!wolf) return;
    // The wolf stays hidden for WOLF_SHOW_DELAY, 0.2 seconds, while the effect and the icon's
    // tweens start.
    wolf->SetActive(false);
    StartRoutine(ShowWolfAfterDelay(wolf));
    const int layer = UiLayer();
    if (engine::GameObject* effect = spriteToWolfParticle.empty()
                                         ? nullptr
                                         : engine::Prefabs::Instantiate(spriteToWolfParticle, &Owner())) {
        // The lift follows the spot's own up direction, so it stays right on a tilted card.
        effect->transform.SetPosition(spot->transform.Position() + spot->transform.Up() * WOLF_EFFECT_LIFT);
        SceneObjectExtension::SetLayer(*effect, layer, true);
    }
    SceneObjectExtension::SetLayer(*wolf, layer, true);
    // The tweens sit on the icon's parent, so without one there is nothing to play; the wolf still
    // appears.
    if (!iconSprite || !iconSprite->Owner().transform.Parent()) return;
    engine::GameObject& iconParent = iconSprite->Owner().transform.Parent()->Owner();
    if (auto* fade = iconParent.GetComponent<engine::ui::TweenAlpha>()) fade->PlayForward();
    if (auto* shrink = iconParent.GetComponent<engine::ui::TweenScale>()) shrink->PlayForward();
}

// Takes a Ref and not a plain pointer, because the wolf may be destroyed during the wait and the
// test afterwards must notice it.
engine::Routine RewardCard::ShowWolfAfterDelay(engine::Ref<engine::GameObject> wolf) {
    co_await engine::WaitSeconds(WOLF_SHOW_DELAY);
    if (wolf) wolf->SetActive(true);
}

void RewardCard::InstantiateCardAppearEffect() {
    const std::string& name = cardAppearParticleInfo.templateName;
    if (name.empty()) return;
    engine::GameObject* effect = engine::Prefabs::Instantiate(name, &Owner());
    if (!effect) return;
    // The position is optional; without it the effect stays where it was instantiated under the
    // card.
    if (cardAppearParticleInfo.position)
        effect->transform.SetPosition(cardAppearParticleInfo.position->transform.Position());
    SceneObjectExtension::SetLayer(*effect, UiLayer(), true);
    // Looping is turned off on each particle system so that the effect plays once.
    for (engine::ParticleSystem* system : effect->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->main.loop = false;
}

}  // namespace Kestrune
