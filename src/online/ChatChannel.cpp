#include "online/ChatChannel.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "online/Chat.h"
#include "platform/RoomClient.h"
#include "platform/RoomView.h"

namespace Kestrune {

void ChatChannel::OnCreate() {
    auto* view = Owner().GetComponent<platform::RoomView>();
    if (!view) {
        engine::Log::Error("A chat channel without a RoomView hears nothing");
        return;
    }
    for (const char* method : {"SendJoinedMessage", "SendChatMessage", "SendLikeMessage"})
        view->RegisterRpc(
            method,
            [view](const platform::RpcCall& call) {
                // The chat speaks for the game's own room client; copies other clients hold are theirs.
                if (view->Client() != &platform::RoomClient::Instance()) return;
                if (Chat* chat = Chat::Instance()) chat->Receive(call);
            },
            this);
}

}  // namespace Kestrune
