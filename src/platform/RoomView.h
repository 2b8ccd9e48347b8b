#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "platform/RpcTarget.h"

namespace platform {

class RoomClient;

// The networked identity of an object that a room client created for the room: its view id, the
// actor number of the player who owns it and the client whose copy it is. Every player's client
// holds its own copy of the object; remote calls reach the copies through their views.
class RoomView : public engine::Component {
public:
    using RpcHandler = std::function<void(const RpcCall& call)>;

    int ViewId() const { return viewId_; }
    int OwnerActorNumber() const { return owner_; }
    // This client owns the object (and simulates it).
    bool IsMine() const;
    RoomClient* Client() const { return client_; }

    // Remote calls of that name on this object run the handler, which is dropped with its owner.
    void RegisterRpc(std::string method, RpcHandler handler, engine::Component* owner = nullptr);
    // Sends through the client that holds this copy; false (logged) when it cannot.
    bool Rpc(std::string_view method, RpcTarget target, std::vector<RpcValue> args);
    // The same call for one player of the room only.
    bool RpcTo(std::string_view method, int actorNumber, std::vector<RpcValue> args);

    // Called by the room client with a call that arrived for this view. A method with no handler
    // is logged and dropped.
    void Receive(const RpcCall& call);

    // Set by the room client that made the copy.
    void Bind(RoomClient* client, int viewId, int owner);

    void OnDestroy() override;

private:
    struct Handler {
        RpcHandler call;
        engine::Ref<engine::Component> owner;
        bool owned = false;
    };
    RoomClient* client_ = nullptr;
    int viewId_ = 0;
    int owner_ = 0;
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace platform
