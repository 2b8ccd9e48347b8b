/*
 * Carries likes between the players of a room. GiveLikeToHorse spends from the local allowance in
 * LikesModel and sends a call to the wolf's owner; there AddLikeToCurrentWolf raises the selected
 * wolf's count, saves it and publishes it as a player property, which GetLikes reads for other
 * players. OnCreate builds the model, so it has to run before the remaining likes are asked for.
 * The subscriptions made in OnBegin lead to WolfChanged, which refreshes the published count and
 * the panel.
 */
#include "online/LikesController.h"

#include <algorithm>

#include "core/time/TimeProvider.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "online/Chat.h"
#include "online/LikesUI.h"
#include "online/PlayerPhotonProperties.h"
#include "platform/RoomClient.h"
#include "platform/RoomView.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UISounds.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

LikesController* LikesController::Instance() {
    return engine::Service<LikesController>::Find();
}

void LikesController::OnCreate() {
    oversightModel = IOversightHub::Find(engine::Engine::Get());
    likesUI = engine::Engine::Get().FindObjectOfType<LikesUI>(true);
    likesModel = std::make_unique<LikesModel>();
}

void LikesController::OnBegin() {
    // A second lookup covers a hub that could not be found yet in OnCreate.
    if (!oversightModel) oversightModel = IOversightHub::Find(engine::Engine::Get());
    if (auto* properties =
            dynamic_cast<PlayerPhotonProperties*>(engine::Service<IPlayerRoomProperties>::Find()))
        wolfSet_ = properties->CurrentWolfSet.Subscribe([this](CharacterEntity& wolf) { WolfChanged(wolf); });
    else
        engine::Log::Warning("LikesController found no player properties; new wolves' likes are not shared");
    if (!oversightModel) {
        engine::Log::Warning("LikesController found no OversightModel; no like can be received");
        return;
    }
    bodyChanged_ = oversightModel->CurrentWolfChanged().Subscribe(
        [this](engine::Transform& body) { ListenOnBody(body); });
    // A wolf selected before the subscriptions above were made raises nothing here, so it is
    // applied by hand.
    if (auto wolf = oversightModel->GetSelectedCharacter()) WolfChanged(*wolf);
}

void LikesController::OnDestroy() {
    wolfSet_.Disconnect();
    bodyChanged_.Disconnect();
    engine::Service<LikesController>::Unregister(this);
}

// The handler is registered on the body's own RoomView, so a new body needs a new registration
// before likes sent to it are counted.
void LikesController::ListenOnBody(engine::Transform& body) {
    if (auto* view = body.Owner().GetComponent<platform::RoomView>())
        view->RegisterRpc(
            ADD_LIKE_CALL, [this](const platform::RpcCall& call) { AddLikeToCurrentWolf(call); }, this);
}

void LikesController::WolfChanged(CharacterEntity& character) {
    UpdateLikesCount(character);
    UpdateRemainingLikes();
}

// Asking the model also starts a new day when one is due, so the cached remainingLikes can go from
// 0 back to 10 here.
int LikesController::UpdateRemainingLikes() {
    remainingLikes = likesModel->GetLikesRemainingToday();
    if (LikesUI* ui = likesUI.Get()) ui->UpdateRemainingLikes(remainingLikes);
    return remainingLikes;
}

bool LikesController::GiveLikeToHorse(platform::RoomView& view) {
    if (likesModel->GetLikesRemainingToday() <= 0) {
        if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->ShowInfo(NO_LIKES_LEFT);
        engine::Log::Info(std::string(NO_LIKES_LEFT));
        return false;
    }
    const int owner = view.OwnerActorNumber();
    // The send comes before LikeUsed, so a call that could not be sent costs no like and posts no
    // chat message.
    if (!view.RpcTo(ADD_LIKE_CALL, owner, {})) return false;
    if (Chat* chat = Chat::Instance()) chat->SendLikeMessageToPlayer(owner);
    likesModel->LikeUsed();
    UpdateRemainingLikes();
    UISounds::PlayClip(likeSound);
    return true;
}

void LikesController::AddLikeToCurrentWolf(const platform::RpcCall& call) {
    // GiveLikeToHorse sends the call with an empty argument list, so a call that carries arguments
    // is not one of its likes.
    if (!call.args.empty()) {
        engine::Log::Warning("A like from player " + std::to_string(call.sender) +
                             " with arguments is dropped");
        return;
    }
    const std::string today = TimeProvider::Now().ToText().substr(0, 10);
    // A sender's first like of a day creates its entry at 0. The tenth finds 9 and passes; the
    // eleventh finds 10 and is refused.
    int& taken = receivedToday_[{today, call.sender}];
    if (taken >= LikesModel::NUM_LIKES_PER_DAY) {
        engine::Log::Warning("Player " + std::to_string(call.sender) +
                             " sent more likes than a day allows; ignored");
        return;
    }
    std::shared_ptr<CharacterEntity> wolf = oversightModel ? oversightModel->GetSelectedCharacter() : nullptr;
    if (!wolf) return;
    // Counted after the wolf is found, so a like that arrives with no wolf selected leaves the
    // sender's allowance as it was.
    ++taken;
    wolf->SetLikes(wolf->likes() + 1);
    CharacterManager::Instance().SaveCharacter(wolf);
    UpdateLikesCount(*wolf);
}

// The panel is updated with or without a room client, so the player's own count also shows when
// nothing can be published.
void LikesController::UpdateLikesCount(const CharacterEntity& character) {
    if (platform::RoomClient::IsInstalled())
        platform::RoomClient::Instance().SetLocalPlayerProperty(LIKES_PROPERTY_KEY, character.likes());
    if (LikesUI* ui = likesUI.Get()) ui->UpdateMyHorseLikes(character.likes());
}

int LikesController::GetLikes(const platform::RoomClient& client, int actorNumber) {
    const auto value = client.PlayerProperty(actorNumber, LIKES_PROPERTY_KEY);
    if (!value) return 0;
    const auto* number = std::get_if<std::int32_t>(&*value);
    if (!number) {
        engine::Log::Warning("Player " + std::to_string(actorNumber) +
                             "'s likes are not a whole number; read as 0");
        return 0;
    }
    // The number comes from another player's game, so a negative one, such as -5, is shown as 0.
    return std::max(0, *number);
}

}  // namespace Kestrune
