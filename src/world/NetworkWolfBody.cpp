/*
 * Puts a wolf's looks on a body and keeps the copies in a room alike. On the sending side
 * SetModelDataNetwork applies the looks here and then sends three numbers; on the others the
 * handler registered in OnCreate checks sender, shape and range before applying them. Both ways
 * end in Apply, which needs a looks builder in the scene.
 */
#include "world/NetworkWolfBody.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/RoomView.h"
#include "wolves/CharacterEntity.h"
#include "wolves/WolfBody.h"
#include "world/IWolfBodyLooks.h"

namespace Kestrune {

namespace {

// A missing argument and one of another type both give no value, so the caller needs a single test
// for either.
std::optional<std::int32_t> IntAt(const platform::RpcCall& call, std::size_t i) {
    if (i >= call.args.size()) return std::nullopt;
    const auto* value = std::get_if<std::int32_t>(&call.args[i]);
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace

IWolfBodyLooks* FindWolfBodyLooks() {
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    return engine->FindObjectOfType<IWolfBodyLooks>();
}

void NetworkWolfBody::OnCreate() {
    auto* view = Owner().GetComponent<platform::RoomView>();
    if (!view) return;
    view->RegisterRpc(
        CHANGE_MODEL_DATA_RPC, [this](const platform::RpcCall& call) { ChangeModelDataRPC(call); }, this);
}

bool NetworkWolfBody::Apply(int kindId, Personality personality, int level) {
    IWolfBodyLooks* looks = FindWolfBodyLooks();
    if (!looks) {
        engine::Log::Error("No wolf body builder in the scene; '" + Owner().Name() + "' keeps its looks");
        return false;
    }
    // The fields change only after the builder succeeds, so the getters keep describing the looks
    // last applied.
    if (!looks->ApplyLooks(Owner(), kindId, personality, level)) return false;
    kindId_ = kindId;
    personality_ = personality;
    level_ = level;
    return true;
}

bool NetworkWolfBody::SetModelDataNetwork(const CharacterEntity& wolf) {
    // Applied here first: looks that cannot be built on this copy are not sent. A false result
    // further down can still mean that the looks changed here but did not reach the room.
    if (!Apply(wolf.CharID(), wolf.Personality(), wolf.Level())) return false;
    if (auto* body = Owner().GetComponent<WolfBody>()) body->SetOwnedWolf(wolf.weak_from_this());
    auto* view = Owner().GetComponent<platform::RoomView>();
    if (!view) {
        engine::Log::Error("'" + Owner().Name() + "' is not in the room; its looks stay here");
        return false;
    }
    // The order on the wire is kind, level, personality, and ChangeModelDataRPC reads it by
    // position, so both must change together.
    return view->Rpc(
        CHANGE_MODEL_DATA_RPC, platform::RpcTarget::OthersBuffered,
        {std::int32_t{wolf.CharID()}, std::int32_t{wolf.Level()}, std::int32_t{ToInt(wolf.Personality())}});
}

void NetworkWolfBody::ChangeModelDataRPC(const platform::RpcCall& call) {
    const auto* view = Owner().GetComponent<platform::RoomView>();
    const std::string from = "player " + std::to_string(call.sender);
    // Only the body's owner may change its looks; without a view there is no owner to compare
    // with, so the call is dropped.
    if (!view || call.sender != view->OwnerActorNumber()) {
        engine::Log::Warning(std::string(CHANGE_MODEL_DATA_RPC) + " from " + from + " ignored: '" +
                             Owner().Name() + "' belongs to player " +
                             std::to_string(view ? view->OwnerActorNumber() : 0));
        return;
    }
    const auto kind = IntAt(call, 0);
    const auto level = IntAt(call, 1);
    const auto personalityValue = IntAt(call, 2);
    // This must come before the values are dereferenced below. The count is exact, so a fourth
    // argument is refused too.
    if (call.args.size() != 3 || !kind || !level || !personalityValue) {
        engine::Log::Warning(std::string(CHANGE_MODEL_DATA_RPC) + " from " + from +
                             " ignored: it needs three whole numbers (kind, level, personality)");
        return;
    }
    const auto personality = ToPersonality(*personalityValue);
    // Levels 1 and 30 pass, 0 and 31 do not; a number that maps to no personality leaves the
    // optional empty.
    if (*level < MIN_LEVEL || *level > MAX_LEVEL || !personality) {
        engine::Log::Warning(std::string(CHANGE_MODEL_DATA_RPC) + " from " + from + " ignored: level " +
                             std::to_string(*level) + " or personality " + std::to_string(*personalityValue) +
                             " is out of range");
        return;
    }
    Apply(*kind, *personality, *level);
}

}  // namespace Kestrune
