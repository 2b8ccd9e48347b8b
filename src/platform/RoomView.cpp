/*
 * Links a networked object to its room client. Bind supplies the client, view id and owner; until
 * then outgoing calls are logged and refused. Arriving calls enter through Receive, which finds
 * the handler by method name.
 */
#include "platform/RoomView.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/RoomClient.h"

namespace platform {

bool RoomView::IsMine() const {
    // Owner 0 means nobody; without this test it would match the local number, which is 0 outside
    // a room.
    return client_ && owner_ != 0 && owner_ == client_->LocalActorNumber();
}

void RoomView::Bind(RoomClient* client, int viewId, int owner) {
    client_ = client;
    viewId_ = viewId;
    owner_ = owner;
}

void RoomView::RegisterRpc(std::string method, RpcHandler handler, engine::Component* owner) {
    // Registering a name again replaces its handler. The flag separates a handler that never had
    // an owner from one whose owner is gone, since the reference is empty in both cases.
    handlers_[std::move(method)] = {std::move(handler), engine::Ref<engine::Component>(owner),
                                    owner != nullptr};
}

bool RoomView::Rpc(std::string_view method, RpcTarget target, std::vector<RpcValue> args) {
    if (!client_) {
        engine::Log::Error("Remote call '" + std::string(method) + "' from '" + Owner().Name() +
                           "', which no room client holds");
        return false;
    }
    return client_->SendRpc(viewId_, method, target, std::move(args));
}

bool RoomView::RpcTo(std::string_view method, int actorNumber, std::vector<RpcValue> args) {
    if (!client_) {
        engine::Log::Error("Remote call '" + std::string(method) + "' from '" + Owner().Name() +
                           "', which no room client holds");
        return false;
    }
    return client_->SendRpcTo(viewId_, method, actorNumber, std::move(args));
}

void RoomView::Receive(const RpcCall& call) {
    const auto it = handlers_.find(call.method);
    if (it == handlers_.end() || (it->second.owned && !it->second.owner)) {
        engine::Log::Warning("Remote call '" + call.method + "' on '" + Owner().Name() + "' has no receiver");
        return;
    }
    const RpcHandler handler = it->second.call;  // a handler may replace itself
    handler(call);
}

void RoomView::OnDestroy() {
    // Releases whatever the handlers captured.
    handlers_.clear();
}

}  // namespace platform
