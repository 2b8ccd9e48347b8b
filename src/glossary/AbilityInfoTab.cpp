/*
 * Fills a grid with one card per ability, keeps one ability selected and shows its details in the
 * info panel. The cards are built on the first Show; later refreshes rewrite their values through
 * the map keyed by ability. The panel's display button starts a second flow: a copy of the shown
 * wolf is placed before the main camera and handed to the new-skill screen, and when that screen
 * reports its end, the copy is shrunk and destroyed. Delayed callbacks hold Refs, since the tab or
 * the copy may be gone by then.
 */
#include "glossary/AbilityInfoTab.h"

#include <string>

#include "abilities/Ability.h"
#include "abilities/AbilityCardBank.h"
#include "abilities/AbilityResource.h"
#include "battle/AbilityInfoUI.h"
#include "core/effects/ParticleEffects.h"
#include "core/effects/ParticleManager.h"
#include "core/util/ComponentExtensions.h"
#include "core/util/SceneObjectExtension.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "habitats/CharacterInfoUI.h"
#include "habitats/SkillTransformationView.h"
#include "ui/framework/MainSceneUIManager.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/roster/InfoCard.h"

namespace Kestrune {

int AbilityInfoTab::ColumnsForAspect(float aspect) const {
    return aspect < WIDE_ASPECT ? columnLimFourByThree : columnLimSixteenByNine;
}

void AbilityInfoTab::OnCreate() {
    cardScale = cardScaleSixteenByNine;
    // Both sides are cast first, as integer division would turn 1920 / 1080 into 1.
    const float aspect =
        static_cast<float>(engine::Screen::Width()) / static_cast<float>(engine::Screen::Height());
    if (abilityContentGrid) abilityContentGrid->maxPerLine = ColumnsForAspect(aspect);
    if (abilityInfoUI)
        displayButton_ =
            abilityInfoUI->OnDisplayAbilitybuttonPressed.Subscribe([this] { PerformAbilityDisplay(); });
}

// Falls back to ClawAttack when nothing has been selected yet, so there is always a request to
// display something.
void AbilityInfoTab::Show() {
    if (!contentIsGenerated) GenerateAbilitiesTabContent();
    if (!currentlySelectedAbility)
        currentlySelectedAbility = AbilityResource::GetAbility(Abilities::ClawAttack);
    engine::Ref<AbilityInfoTab> self(this);
    // Stopping the pending routine means that several quick calls to Show lead to one display, not
    // several.
    displayRoutine_.Stop();
    displayRoutine_ = ComponentExtensions::PerformActionAfterDelay(
        *this,
        [self] {
            // Reads the selection when the delay ends, so a card clicked in the meantime is the
            // one shown.
            if (!self || !self->currentlySelectedAbility) return;
            self->DisplayAbilityCardContent(*self->currentlySelectedAbility);
        },
        DISPLAY_DELAY);
}

void AbilityInfoTab::GenerateAbilitiesTabContent() {
    // Without a grid the generated flag stays false, and the next Show tries again.
    if (!abilityContentGrid) return;
    for (const Ability* ability : AbilityResource::AbilityDatabase()) {
        engine::GameObject* object =
            engine::Prefabs::Instantiate(InfoCardTemplate, &abilityContentGrid->Owner());
        auto* card = object ? object->GetComponent<InfoCard>() : nullptr;
        if (!card) {
            engine::Log::Error("AbilityInfoTab: the card template " + InfoCardTemplate + " has no InfoCard");
            return;
        }
        object->SetName(std::string(AbilityName(ability->AbilityKey())));
        object->transform.SetLocalScale(engine::Vector3(cardScale));
        engine::Ref<AbilityInfoTab> self(this);
        // The click handler keeps a plain pointer to the ability, so the database entries must
        // outlive the cards.
        if (card->button)
            card->button->onClick.Add({this, "DisplayAbilityCardContent"}, [self, ability] {
                if (self) self->DisplayAbilityCardContent(*ability);
            });
        SetAbilityCardValues(*card, *ability);
        AbilityInfoCardsByID[ability->AbilityKey()] = card;
    }
    contentIsGenerated = true;
    contentIsUpdated = true;
    // Requested once, after all the cards are in the grid.
    abilityContentGrid->repositionNow = true;
}

// A missing hub or bank counts as owning no cards. With 3 cards the label reads "3" and the card
// is not greyed; with 0 it reads "0" and is greyed. ClawAttack is exempt: never greyed, and its
// count left blank. The selection mark is cleared too, so a caller refreshing the selected card
// has to set it again.
void AbilityInfoTab::SetAbilityCardValues(InfoCard& card, const Ability& ability) {
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    AbilityCardBank* bank = hub ? hub->GetAbilityCardBank() : nullptr;
    const bool claw = ability.AbilityKey() == Abilities::ClawAttack;
    const int count = bank ? bank->GetNumberOfAbilityCards(ability.AbilityKey()) : 0;
    card.ToggleGreyForeground(count <= 0 && !claw);
    card.SetBottomLabelText(claw ? "" : std::to_string(count));
    card.ChangeNameLabel(ability.Name());
    card.ToggleRarityLabel(false);
    card.ChangeIconAtlas(abilityIconAtlas);
    card.ChangeIcon(ability.SpriteName());
    card.ToggleSelectedSprite(false);
}

// Null both for an ability without a card and for a card that has since been destroyed.
InfoCard* AbilityInfoTab::CardOf(const Ability& ability) {
    const auto found = AbilityInfoCardsByID.find(ability.AbilityKey());
    return found == AbilityInfoCardsByID.end() ? nullptr : found->second.Get();
}

void AbilityInfoTab::DisplayAbilityCardContent(const Ability& ability) {
    // The old mark has to go before the selection is overwritten, because the old card is found
    // through it. Choosing the same ability again switches its mark off and back on.
    if (currentlySelectedAbility)
        if (InfoCard* previous = CardOf(*currentlySelectedAbility)) ToggleCardSelection(*previous, false);
    currentlySelectedAbility = &ability;
    if (abilityInfoUI) abilityInfoUI->ShowAbility(ability);
    if (InfoCard* card = CardOf(ability)) ToggleCardSelection(*card, true);
}

void AbilityInfoTab::UpdateAbilityInfoCards() {
    for (const Ability* ability : AbilityResource::AbilityDatabase())
        if (InfoCard* card = CardOf(*ability)) SetAbilityCardValues(*card, *ability);
    // SetAbilityCardValues has just cleared every mark, so the selected one is restored here.
    if (currentlySelectedAbility)
        if (InfoCard* card = CardOf(*currentlySelectedAbility)) ToggleCardSelection(*card, true);
    contentIsUpdated = true;
}

void AbilityInfoTab::ToggleCardSelection(InfoCard& card, bool selected) {
    card.ToggleSelectedSprite(selected);
}

void AbilityInfoTab::HideDisplayInfoContent() {
    if (abilityInfoUI) abilityInfoUI->Hide();
}

void AbilityInfoTab::PerformAbilityDisplay() {
    if (!currentlySelectedAbility) return;
    MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find();
    auto* view =
        manager ? dynamic_cast<SkillTransformationView*>(manager->GetView(ViewNames::NewSkillView)) : nullptr;
    const ICharModelDataKey* looks = characterInfoUI ? characterInfoUI->SpawnedCharacterKey() : nullptr;
    WolfSpawner* spawner = engine::Service<WolfSpawner>::Find();
    engine::Camera* camera = engine::Camera::Main();
    // Everything is checked before the wolf is spawned, so a refused display leaves no stray copy
    // in the scene.
    if (!view || !looks || !spawner || !camera) {
        engine::Log::Warning("AbilityInfoTab: " + currentlySelectedAbility->Name() +
                             " cannot be shown: no new-skill screen, shown wolf or main camera");
        return;
    }
    // Ten units before the camera, turned to face it, twice the size, a little turned and lowered.
    engine::Transform& eye = camera->Owner().transform;
    const engine::Vector3 spot = eye.Position() + eye.Forward() * DISPLAY_DISTANCE;
    WolfBody* body = spawner->SpawnDisplayWolf(*looks, nullptr, spot, engine::math::Identity());
    if (!body) return;
    engine::GameObject& copy = body->Owner();
    WolfSpawner::DestroyWolfMovementComponents(copy);
    engine::Vector3 toCamera = eye.Position() - spot;
    // Dropping the height difference makes the wolf turn about the vertical axis only, so it stays
    // upright when the camera looks down or up at it.
    toCamera.y = 0;
    // With the camera looking straight down or up, nothing is left of the direction, and the spawn
    // rotation is kept.
    if (glm::length(toCamera) > 0.001f) copy.transform.SetRotation(engine::math::LookRotation(toCamera));
    // Multiplies the scale the body already has, so differences in size between wolves are kept.
    copy.transform.SetLocalScale(copy.transform.LocalScale() * DISPLAY_SCALE);
    copy.transform.SetRotation(engine::math::Euler(engine::Vector3(0, DISPLAY_TURN_DEGREES, 0)) *
                               copy.transform.Rotation());
    copy.transform.SetPosition(copy.transform.Position() - engine::Vector3(0, DISPLAY_DROP, 0));

    // The copy, the ability and the end handler are all in place before ChangeView opens the
    // screen.
    view->SetUp(&copy, ViewNames::Main, &camera->Owner(), false);
    view->abilityToDisplay = currentlySelectedAbility->AbilityKey();
    engine::Ref<AbilityInfoTab> self(this);
    engine::Ref<engine::GameObject> copyRef(&copy);
    CleanupAfterTransformationHandler = view->OnTransformationEnd.Subscribe([self, copyRef] {
        if (self) self->CleanupAfterTransformation(copyRef.Get());
    });
    OnPerformAbilityDisplay.Raise();
    manager->ChangeView(ViewNames::NewSkillView);
}

void AbilityInfoTab::CleanupAfterTransformation(engine::GameObject* copy) {
    // Disconnected first, so this display's cleanup runs only once; the next display subscribes
    // afresh.
    CleanupAfterTransformationHandler.Disconnect();
    OnAbilityDisplayFinished.Raise();
    // Switches the audio listener on the main view's camera back on. This comes before the check
    // on the copy, so it happens even when the copy is already gone.
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find())
        if (UIView* main = manager->GetView(ViewNames::Main); main && main->viewCamera)
            if (auto* listener = main->viewCamera->Owner().GetComponent<engine::AudioListener>())
                listener->SetEnabled(true);
    if (!copy) return;
    // The puff appears where the copy stands, and both are moved to the same render queue.
    if (ParticleManager* particles = engine::Service<ParticleManager>::Find())
        if (engine::ParticleSystem* puff =
                particles->SpawnParticle(ParticleEffects::PlayerDeath, copy->transform.Position(), 0))
            SceneObjectExtension::ChangeRenderQueue(puff->Owner(), DISPLAY_RENDER_QUEUE, true);
    SceneObjectExtension::ChangeRenderQueue(*copy, DISPLAY_RENDER_QUEUE, true);
    // The copy may be destroyed by something else while it shrinks, so the completion handler
    // checks before destroying it.
    engine::Ref<engine::GameObject> gone(copy);
    engine::tween::Tweens::Scale(copy->transform, engine::Vector3(0), SHRINK_SECONDS).OnComplete([gone] {
        if (gone) engine::Destroy(gone.Get());
    });
}

}  // namespace Kestrune
