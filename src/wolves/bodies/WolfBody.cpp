/*
 * Dresses a wolf body from its model data and keeps room copies alike. The owner's path goes
 * through SetModelDataNetwork, which applies the looks here and sends three numbers; on other
 * copies ReceiveModelData checks them and ChangeModelDataRPC rebuilds the data from the scene's
 * WolfModelDataHolder. Both paths end in SetModelData. The stored data also lets OnEnable apply a
 * personality that could not be applied while the body was inactive.
 */
#include "wolves/bodies/WolfBody.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "platform/RoomView.h"
#include "wolves/bodies/BodyPart.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/WolfModelDataHolder.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

namespace {

// Gives nothing when the argument is missing or holds another type, so callers can test both cases
// at once.
std::optional<std::int32_t> IntAt(const platform::RpcCall& call, std::size_t i) {
    if (i >= call.args.size()) return std::nullopt;
    const auto* value = std::get_if<std::int32_t>(&call.args[i]);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

void WolfBody::OnCreate() {
    auto* view = Owner().GetComponent<platform::RoomView>();
    if (!view) return;
    view->RegisterRpc(
        CHANGE_MODEL_DATA_RPC, [this](const platform::RpcCall& call) { ReceiveModelData(call); }, this);
}

bool WolfBody::SetModelDataNetwork(const CharacterEntity& wolf, CharacterModelData data) {
    // Applied before the room view is looked up, so the body is dressed here even when nothing can
    // be sent.
    SetModelData(std::move(data));
    SetOwnedWolf(wolf.weak_from_this());
    auto* view = Owner().GetComponent<platform::RoomView>();
    if (!view) {
        engine::Log::Error("'" + Owner().Name() + "' is not in the room; its looks stay here");
        return false;
    }
    // The order kind, level, personality must match the indexes 0, 1 and 2 in ReceiveModelData,
    // and each value must be an int32, the one type IntAt accepts.
    return view->Rpc(
        CHANGE_MODEL_DATA_RPC, platform::RpcTarget::OthersBuffered,
        {std::int32_t{wolf.CharID()}, std::int32_t{wolf.Level()}, std::int32_t{ToInt(wolf.Personality())}});
}

void WolfBody::ChangeModelDataRPC(int charDataID, int characterLevel, Personality personality) {
    const WolfModelDataHolder* holder = engine::Service<WolfModelDataHolder>::Find();
    if (!holder) {
        engine::Log::Error("No WolfModelDataHolder in the scene; '" + Owner().Name() + "' keeps its looks");
        return;
    }
    CharacterModelData data =
        holder->CreateCharModelData(CharModelDataKey(charDataID, personality, characterLevel));
    // The wings are read before the next line moves the data away.
    WolfSpawner::SetIsFlyingAnimal(Owner(), data.hasWings());
    SetModelData(std::move(data));
}

void WolfBody::ReceiveModelData(const platform::RpcCall& call) {
    const auto* view = Owner().GetComponent<platform::RoomView>();
    const std::string from = "player " + std::to_string(call.sender);
    // The sender is checked before the arguments are read, so another player's call cannot change
    // this body.
    if (!view || call.sender != view->OwnerActorNumber()) {
        engine::Log::Warning(std::string(CHANGE_MODEL_DATA_RPC) + " from " + from + " ignored: '" +
                             Owner().Name() + "' belongs to player " +
                             std::to_string(view ? view->OwnerActorNumber() : 0));
        return;
    }
    const auto kind = IntAt(call, 0);
    const auto level = IntAt(call, 1);
    const auto personalityValue = IntAt(call, 2);
    // IntAt already catches missing arguments; the size test also refuses extra ones.
    if (call.args.size() != 3 || !kind || !level || !personalityValue) {
        engine::Log::Warning(std::string(CHANGE_MODEL_DATA_RPC) + " from " + from +
                             " ignored: it needs three whole numbers (kind, level, personality)");
        return;
    }
    const auto personality = ToPersonality(*personalityValue);
    // Levels 1 and 30 pass, 0 and 31 are refused; a number that ToPersonality cannot map is
    // refused as well.
    if (*level < MIN_LEVEL || *level > MAX_LEVEL || !personality) {
        engine::Log::Warning(std::string(CHANGE_MODEL_DATA_RPC) + " from " + from + " ignored: level " +
                             std::to_string(*level) + " or personality " + std::to_string(*personalityValue) +
                             " is out of range");
        return;
    }
    ChangeModelDataRPC(*kind, *level, *personality);
}

engine::Animator* WolfBody::BodyAnimator() const {
    return Owner().GetComponent<engine::Animator>();
}

void WolfBody::OnEnable() {
    if (charData_) SetWolfPersonality();
}

void WolfBody::SetModelData(CharacterModelData data) {
    charData_ = std::move(data);
    SetWolfPersonality();
    for (const auto& [part, material] : charData_->bodyParts.Entries()) EnableBodyPart(part, material);
}

void WolfBody::EnableBodyPart(BodyPartNames part, const engine::Material& material) {
    auto it = bodyParts.find(part);
    if (it == bodyParts.end()) return;
    if (BodyPart* bodyPart = it->second.Get()) bodyPart->Enable(material);
}

void WolfBody::DisableBodyPart(BodyPartNames part) {
    auto it = bodyParts.find(part);
    if (it == bodyParts.end()) return;
    if (BodyPart* bodyPart = it->second.Get()) bodyPart->Disable();
}

void WolfBody::SetWolfPersonality() {
    // An inactive body is skipped here without losing anything, because charData_ keeps the
    // personality for OnEnable.
    if (!charData_ || !Owner().ActiveInHierarchy()) return;
    ApplyPersonality(charData_->personality);
}

void WolfBody::UpdatePersonality(Personality personality) {
    // Stored first, so a later enabling applies the new mood and not the one the body was built
    // with. Without model data, only an active body takes the change.
    if (charData_) charData_->SetPersonality(personality);
    if (Owner().ActiveInHierarchy()) ApplyPersonality(personality);
}

void WolfBody::ApplyPersonality(Personality personality) {
    if (engine::Animator* animator = BodyAnimator())
        animator->SetFloat(PERSONALITY_PARAMETER, static_cast<float>(ToInt(personality)));
}

}  // namespace Kestrune
