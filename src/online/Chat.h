#pragma once

#include <array>
#include <deque>
#include <map>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/DateTime.h"
#include "platform/RpcTarget.h"

namespace platform {
class RoomView;
}

namespace Kestrune {

// The main scene's chat: lines, joined notices and like notices travel as remote calls on each
// player's chat channel in the room. It keeps the last 20 lines, filters what others send, and bans a
// player from chatting for growing periods after heavy profanity. A peer's text is never trusted: it
// is checked, capped and escaped before it becomes a line, and a peer that floods is not heard.
class Chat : public engine::Component {
public:
    enum class MessageType { NORMAL = 0, JOINED = 1, LIKE = 2 };
    struct Message {
        std::string Text;  // the whole line as shown, sender name included
        int Player = 0;    // the room player it is attributed to
        MessageType Type = MessageType::NORMAL;
        bool operator==(const Message&) const = default;
    };
    struct TimeInterval {
        int count;
        std::string_view unit;  // "minutes", "hours" or "days"
    };

    static constexpr std::size_t MAX_MESSAGES_TO_DISPLAY = 20;
    static constexpr std::string_view BAN_LIFT_TIME = "ChatBanLiftTime";
    static constexpr std::string_view PLAYER_BANNED_KEY = "PlayerIsBanned";
    static constexpr std::string_view BAN_LENGTH_INDEX = "ChatBanLengthIndex";
    static constexpr std::string_view OVER_13_KEY = "PlayerOver13";
    static constexpr std::string_view CHANNEL_TEMPLATE = "ChatChannel";
    static constexpr std::array<TimeInterval, 5> chatBanDurations = {{
        {15, "minutes"},
        {45, "minutes"},
        {2, "hours"},
        {1, "days"},
        {4, "days"},
    }};
    // What a peer may send: longer text is cut, names too; more lines than this in the window and the
    // peer is not heard until the window passes.
    static constexpr std::size_t MAX_TEXT_LENGTH = 200;
    static constexpr std::size_t MAX_NAME_LENGTH = 30;
    static constexpr int MAX_CALLS_PER_WINDOW = 5;
    static constexpr double RATE_WINDOW_SECONDS = 5;

    static Chat* Instance();

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDestroy() override;

    // The info text for the sender, or empty when the line went out.
    std::string SendChatMessage(std::string_view text);
    void SendLikeMessageToPlayer(int actorNumber);

    const std::deque<Message>& Messages() const { return messages; }
    bool CurrentlyBanned() const { return currentlyBanned; }
    int LocalActor() const;

    // Called by a chat channel with a call that arrived from the room.
    void Receive(const platform::RpcCall& call);

    engine::Event<Chat> NewChatMessage;

private:
    void OnJoinedRoom();
    void Ban(const TimeInterval& period);
    void AddMessage(Message message);
    std::string NameOf(int actor) const;
    bool Flooding(int sender);
    platform::RoomView* Channel() const;

    std::deque<Message> messages;
    bool currentlyBanned = false;
    platform::DateTime banLiftTime;
    int currentChatBanIndex = 0;
    bool over13 = false;
    std::map<int, std::deque<double>> heard_;  // sender -> real times of its recent calls
    engine::Ref<platform::RoomView> channel_;
    engine::Connection joined_, left_, created_;
};

}  // namespace Kestrune
