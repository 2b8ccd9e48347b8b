// Networked objects and remote calls of the in-process room service and its clients.
#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"
#include "platform/RoomTransformView.h"
#include "platform/RoomView.h"

namespace platform {

namespace {
// View ids are unique per room: the owner's number, then a count of that owner's objects.
constexpr int VIEWS_PER_ACTOR = 1000;

// For these two targets the sender runs its own call as well. SendRpc does that locally, so the
// service never sends a call back to its sender.
bool ToSelf(RpcTarget target) {
    return target == RpcTarget::All || target == RpcTarget::AllBuffered;
}
bool IsBuffered(RpcTarget target) {
    return target == RpcTarget::AllBuffered || target == RpcTarget::OthersBuffered;
}
}  // namespace

// ---- Client ---------------------------------------------------------------------------------------

RoomView* InProcessRoomClient::FindView(int viewId) const {
    return views_.Find(viewId);
}

RoomView* InProcessRoomClient::MakeCopy(int viewId, int owner, const std::string& templateName,
                                        const engine::Vector3& position, const engine::Quaternion& rotation) {
    return views_.MakeCopy(*this, viewId, owner, templateName, position, rotation);
}

// The id comes first and the copy second: online, the service numbers the object, keeps it for
// later joiners and tells the others, then this client builds its own copy from the same values.
// The result is null when instantiation is not allowed, the service finds no room for this client,
// or no copy was made.
engine::GameObject* InProcessRoomClient::Instantiate(std::string_view templateName,
                                                     const engine::Vector3& position,
                                                     const engine::Quaternion& rotation, int) {
    if (!RoomViewTable::CanInstantiate(room_.has_value(), templateName)) return nullptr;
    int viewId = 0;
    if (offline_ || !service_) {
        // Offline ids follow the same scheme: actor 1's first object after DropAllCopies gets 1 *
        // 1000 + 1 = 1001.
        viewId = actor_ * VIEWS_PER_ACTOR + nextOfflineView_++;
    } else {
        viewId = service_->Instantiate(*this, std::string(templateName), position, rotation);
        if (viewId == 0) return nullptr;
    }
    RoomView* view = MakeCopy(viewId, actor_, std::string(templateName), position, rotation);
    return view ? &view->Owner() : nullptr;
}

bool InProcessRoomClient::Destroy(engine::GameObject* object) {
    RoomView* view = views_.OwnedView(*this, object);
    if (!view) return false;
    const int viewId = view->ViewId();
    if (!offline_ && service_) service_->DestroyView(*this, viewId);
    DropCopy(viewId);
    return true;
}

bool InProcessRoomClient::SendRpc(int viewId, std::string_view method, RpcTarget target,
                                  std::vector<RpcValue> args) {
    RoomView* view = views_.CallView(room_.has_value(), viewId, method);
    if (!view) return false;
    const RpcCall call{std::string(method), std::move(args), actor_};
    // The other members' calls are handed to Deliver before the sender's own view receives the
    // call, which happens directly and inside SendRpc.
    if (!offline_ && service_) service_->Rpc(*this, viewId, call, target);
    if (ToSelf(target)) view->Receive(call);
    return true;
}

bool InProcessRoomClient::SendRpcTo(int viewId, std::string_view method, int actorNumber,
                                    std::vector<RpcValue> args) {
    RoomView* view = views_.CallView(room_.has_value(), viewId, method);
    if (!view) return false;
    const RpcCall call{std::string(method), std::move(args), actor_};
    // A call to oneself runs at once and needs no service, so it also works offline.
    if (actorNumber == actor_) {
        view->Receive(call);
        return true;
    }
    // MemberOf finds active members only, so a player who left inactive is refused like one who
    // was never there.
    if (offline_ || !service_ || !service_->MemberOf(*this, actorNumber)) {
        engine::Log::Error("Remote call '" + std::string(method) + "' to player " +
                           std::to_string(actorNumber) + ", who is not in the room");
        return false;
    }
    service_->RpcTo(*this, viewId, call, actorNumber);
    return true;
}

void InProcessRoomClient::ReceiveRpc(int viewId, const RpcCall& call) {
    // A call whose view is not here, for example because it was destroyed first, is dropped
    // silently.
    if (RoomView* view = FindView(viewId)) view->Receive(call);
}

void InProcessRoomClient::DropCopy(int viewId) {
    views_.Drop(viewId);
}

void InProcessRoomClient::DropAllCopies() {
    views_.DropWhere([](int) { return true; });
    nextOfflineView_ = 1;
}

void InProcessRoomClient::UnbindViews() {
    views_.UnbindAll();
}

// ---- Service --------------------------------------------------------------------------------------

InProcessRoomService::Room* InProcessRoomService::RoomOf(const InProcessRoomClient& client) {
    if (!client.room_) return nullptr;
    auto it = rooms_.find({client.appVersion_, *client.room_});
    return it == rooms_.end() ? nullptr : &it->second;
}

int InProcessRoomService::Instantiate(InProcessRoomClient& client, const std::string& templateName,
                                      const engine::Vector3& position, const engine::Quaternion& rotation) {
    Room* room = RoomOf(client);
    if (!room) return 0;
    // The pre-increment starts at 1, so actor 2's third object gets 2 * 1000 + 3 = 2003. The count
    // belongs to the room and never goes back, so a destroyed object's id is not given out again,
    // and 0 stays free to mean failure.
    const int viewId = client.actor_ * VIEWS_PER_ACTOR + ++room->nextViewOf[client.actor_];
    room->buffer.push_back({viewId, client.actor_, templateName, position, rotation, {}});
    // The maker is skipped because it builds its copy from the returned id. The actions hold
    // copies of the values, so they do not depend on the room or its member list.
    for (const auto& m : room->members)
        if (m.active && m.client != &client)
            m.client->Deliver([c = m.client, viewId, owner = client.actor_, templateName, position,
                               rotation] { c->MakeCopy(viewId, owner, templateName, position, rotation); });
    return viewId;
}

void InProcessRoomService::Rpc(InProcessRoomClient& client, int viewId, const RpcCall& call,
                               RpcTarget target) {
    Room* room = RoomOf(client);
    if (!room) return;
    // The target matters here only for keeping the call; every other active member gets it either
    // way. The empty template name marks the entry as a call for ReplayBuffer.
    if (IsBuffered(target)) room->buffer.push_back({viewId, client.actor_, {}, {}, {}, call});
    for (const auto& m : room->members)
        if (m.active && m.client != &client)
            m.client->Deliver([c = m.client, viewId, call] { c->ReceiveRpc(viewId, call); });
}

void InProcessRoomService::RpcTo(InProcessRoomClient& client, int viewId, const RpcCall& call, int actor) {
    if (const Member* m = MemberOf(client, actor))
        m->client->Deliver([c = m->client, viewId, call] { c->ReceiveRpc(viewId, call); });
}

void InProcessRoomService::DestroyView(InProcessRoomClient& client, int viewId) {
    Room* room = RoomOf(client);
    if (!room) return;
    // The object and the calls kept for it share the view id, so a later joiner gets neither.
    std::erase_if(room->buffer, [viewId](const Buffered& b) { return b.viewId == viewId; });
    for (const auto& m : room->members)
        if (m.active && m.client != &client)
            m.client->Deliver([c = m.client, viewId] { c->DropCopy(viewId); });
}

// Entries go out in the order they were made, so an object comes before the calls buffered for it.
// Returning players get their own objects back here too, under the old ids, because an inactive
// leave keeps them in the buffer.
void InProcessRoomService::ReplayBuffer(const Room& room, InProcessRoomClient& joiner) {
    for (const Buffered& b : room.buffer) {
        if (!b.templateName.empty())
            joiner.Deliver(
                [c = &joiner, b] { c->MakeCopy(b.viewId, b.owner, b.templateName, b.position, b.rotation); });
        else
            joiner.Deliver([c = &joiner, b] { c->ReceiveRpc(b.viewId, b.call); });
    }
}

// Leave takes the actor out of the members first, so the loop at the end reaches only those who
// stay.
void InProcessRoomService::DropActor(Room& room, int actor) {
    // The ids are collected now because the erase below removes the entries that hold them.
    std::vector<int> gone;
    for (const Buffered& b : room.buffer)
        if (!b.templateName.empty() && b.owner == actor) gone.push_back(b.viewId);
    // Calls go by their sender, so what the actor called on someone else's object is forgotten
    // too, while that object stays.
    std::erase_if(room.buffer,
                  [actor](const Buffered& b) { return b.owner == actor || b.call.sender == actor; });
    for (const auto& m : room.members)
        if (m.active)
            for (int viewId : gone) m.client->Deliver([c = m.client, viewId] { c->DropCopy(viewId); });
}

}  // namespace platform
