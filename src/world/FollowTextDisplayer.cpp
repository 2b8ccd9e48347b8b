/*
 * Creates the labels above wolves and other objects and keeps them matched to the view on screen.
 * Each new label goes through SpawnFollowTextForGO, which has the generator build it, applies the
 * current camera settings and records it. View events arrive through the subscriptions made in
 * OnBegin and either change those settings or the hidden flag. Both are stored as well as applied
 * to the existing labels, so a label made later starts out in the same state.
 */
#include "world/FollowTextDisplayer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/camera/Camera.h"
#include "platform/RoomClient.h"
#include "platform/RoomView.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/WorldWidgetViews.h"
#include "ui/ports/FollowViewEventArgs.h"
#include "ui/widgets/DisableOutsideRange.h"
#include "ui/widgets/UIFollowTarget.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/roster/CharacterEntity.h"
#include "world/FollowTextGenerator.h"
#include "world/IPlayerRoomProperties.h"
#include "world/PlayerSpawner.h"

namespace Kestrune {

void FollowTextDisplayer::OnCreate() {
    generator = Owner().GetComponent<FollowTextGenerator>();
    mainSceneUI = Owner().GetComponent<MainSceneUIManager>();
    currentGameCamera = engine::Camera::Main();
    currentYOffset = mainViewLabelOffset;
}

void FollowTextDisplayer::OnDestroy() {
    engine::Service<IFollowTextDisplayer>::Unregister(this);
}

void FollowTextDisplayer::OnBegin() {
    if (MainSceneUIManager* manager = mainSceneUI.Get())
        connections_ = WorldWidgetViews::Subscribe(
            *manager, [this] { AdaptTextToCamera(); },
            [this](const FollowViewEventArgs& args) { OnFollowViewShown(args); },
            [this] { HideTextDisplays(); }, [this] { ShowTextDisplays(); });
    // The player's own wolf asks for its label whenever it changes.
    if (IOversightHub* hub = IOversightHub::Find(Owner().OwnerEngine()))
        connections_.push_back(hub->CurrentWolfChanged().Subscribe([this](engine::Transform& body) {
            if (auto* wolf = body.Owner().GetComponent<WolfBody>()) SpawnNameLabelForWolf(*wolf);
        }));
    // The player's wolf may have been there before the subscription. If the event also comes for
    // the same body, SpawnNameLabelForWolf refuses the second label.
    if (PlayerSpawner* spawner = engine::Service<PlayerSpawner>::Find())
        if (engine::GameObject* body = spawner->PlayerHorse())
            if (auto* wolf = body->GetComponent<WolfBody>()) SpawnNameLabelForWolf(*wolf);
}

std::vector<UIFollowTarget*> FollowTextDisplayer::TextDisplays() {
    // Labels can be destroyed elsewhere, so dead references are dropped first and the pointers
    // returned are live at the time of the call. They are meant for immediate use, not for
    // keeping.
    std::erase_if(textDisplays, [](const engine::Ref<UIFollowTarget>& label) { return !label; });
    std::vector<UIFollowTarget*> live;
    for (const auto& label : textDisplays) live.push_back(label.Get());
    return live;
}

UIFollowTarget* FollowTextDisplayer::SpawnNameLabelForWolf(engine::GameObject& body) {
    WolfBody* wolf = body.GetComponent<WolfBody>();
    return wolf ? SpawnNameLabelForWolf(*wolf) : nullptr;
}

UIFollowTarget* FollowTextDisplayer::SpawnNameLabelForWolf(WolfBody& wolf) {
    engine::GameObject& body = wolf.Owner();
    // Wolves that no longer exist are forgotten before the search for a duplicate, so the list
    // does not grow with each wolf that has come and gone.
    std::erase_if(labelledWolves, [](const engine::Ref<engine::GameObject>& labelled) { return !labelled; });
    for (const auto& labelled : labelledWolves)
        if (labelled.Get() == &body) return nullptr;
    // The owner as the client that holds this copy knows them; a body no room player owns gets none.
    const auto* view = body.GetComponent<platform::RoomView>();
    const platform::RoomClient* client = view ? view->Client() : nullptr;
    const std::optional<std::string> owner =
        client ? client->PlayerName(view->OwnerActorNumber()) : std::nullopt;
    // An owner name can only come from a client, and a client only from a view, so past this line
    // both pointers are non-null and may be dereferenced below.
    if (!owner) return nullptr;
    // The own wolf is read as it is now; another player's as its owner published it, which the
    // generator shows as literal text and clamped stars.
    Personality personality = Personality::Beta;
    int evolution = 0;
    // The own wolf also falls back to the published properties when its body has no owned wolf to
    // read.
    if (const auto owned = view->IsMine() ? wolf.OwnedWolf() : nullptr) {
        personality = owned->Personality();
        evolution = owned->evolution();
    } else {
        const IPlayerRoomProperties& properties = IPlayerRoomProperties::Find();
        personality = properties.GetWolfPersonality(*client, view->OwnerActorNumber());
        evolution = properties.GetWolfEvolution(*client, view->OwnerActorNumber());
    }
    const std::string& name = *owner;
    UIFollowTarget* label =
        SpawnFollowTextForGO(body, name, true, personalityColours.GetTopColourForPersonality(personality),
                             personalityColours.GetBottomColourForPersonality(personality), evolution);
    // Recorded only on success, so a wolf whose label could not be made can be tried again.
    if (label) labelledWolves.emplace_back(&body);
    return label;
}

UIFollowTarget* FollowTextDisplayer::SpawnFollowTextForGO(engine::GameObject& object, std::string_view text,
                                                          bool treatTermAsText,
                                                          std::optional<engine::Color> top,
                                                          std::optional<engine::Color> bottom,
                                                          int evolutionLevel) {
    FollowTextGenerator* labels = generator.Get();
    if (!labels) return nullptr;
    UIFollowTarget* label =
        labels->AddLabelToTransform(object, text, treatTermAsText, top, bottom, evolutionLevel);
    if (!label) return nullptr;
    // Must come before Apply, which looks this component up to give it the viewing wolf.
    label->Owner().AddComponent<DisableOutsideRange>();
    Apply(*label);
    // Called for its clean-up alone: dead references leave the list before the new label joins it.
    TextDisplays();
    textDisplays.emplace_back(label);
    // A label made while the displays are hidden starts inactive, and ShowTextDisplays brings it
    // up with the others.
    if (hidden) label->Owner().SetActive(false);
    return label;
}

void FollowTextDisplayer::Apply(UIFollowTarget& label) {
    label.gameCamera = currentGameCamera;
    label.ChangeYOffset(currentYOffset);
    if (auto* range = label.Owner().GetComponent<DisableOutsideRange>()) {
        range->POVHorseTransform = povHorseTransform;
        // Range is measured from a viewing wolf, so the check is off when there is none, as in the
        // main view.
        range->SetEnabled(povHorseTransform.Get() != nullptr);
    }
}

// The viewing wolf decides the height as well as the range check: with one the labels sit at
// horseFollowLabelOffset (1.8 by default), with null at mainViewLabelOffset (2.4). The fields are
// set before the loop because Apply reads them.
void FollowTextDisplayer::SwitchToGameCamera(engine::Component* camera, engine::GameObject* viewingWolf) {
    currentGameCamera = camera;
    currentYOffset = viewingWolf ? horseFollowLabelOffset : mainViewLabelOffset;
    povHorseTransform = viewingWolf;
    for (UIFollowTarget* label : TextDisplays()) Apply(*label);
}

void FollowTextDisplayer::AdaptTextToCamera() {
    SwitchToGameCamera(engine::Camera::Main(), nullptr);
}

void FollowTextDisplayer::OnFollowViewShown(const FollowViewEventArgs& args) {
    SwitchToGameCamera(args.FollowCam.Get(), args.Horse.Get());
}

void FollowTextDisplayer::HideTextDisplays() {
    // The flag outlasts the loop below, which reaches only the labels that exist now.
    hidden = true;
    for (UIFollowTarget* label : TextDisplays()) label->Owner().SetActive(false);
}

void FollowTextDisplayer::ShowTextDisplays() {
    hidden = false;
    for (UIFollowTarget* label : TextDisplays()) label->Owner().SetActive(true);
}

}  // namespace Kestrune
