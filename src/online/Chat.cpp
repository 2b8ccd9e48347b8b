/*
 * Sends the local player's chat lines, receives those of the room and keeps the short list that is
 * displayed. A typed line passes the ban and the profanity checks before it goes out through the
 * channel object created on joining; incoming calls pass a rate limit, an argument check and a
 * filter in Receive. Both directions end in AddMessage, which escapes, trims and announces. The
 * ban's end and the index of the next ban's length are kept in preferences, so they outlast a
 * restart.
 */
#include "online/Chat.h"

#include <algorithm>

#include "core/time/TimeProvider.h"
#include "core/util/ProfanityCheck.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Markup.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/RoomClient.h"
#include "platform/RoomView.h"
#include "platform/Utf8.h"

namespace Kestrune {

namespace {

platform::RoomClient& Client() {
    return platform::RoomClient::Instance();
}

// A term without a translation is shown as the term itself.
std::string Translation(std::string_view term) {
    return engine::i18n::Localization::Shared().GetTranslation(term).value_or(std::string(term));
}

std::string Capped(std::string_view text, std::size_t units) {
    return std::string(text.substr(0, platform::utf8::FrontBytesWithin(text, units)));
}

// A unit other than "days" or "hours" counts as minutes.
platform::DateTime AddPeriod(const platform::DateTime& from, const Chat::TimeInterval& period) {
    if (period.unit == "days") return from.AddDays(period.count);
    if (period.unit == "hours") return from.AddHours(period.count);
    return from.AddMinutes(period.count);
}

}  // namespace

Chat* Chat::Instance() {
    return engine::Service<Chat>::Find();
}

void Chat::OnCreate() {
    // A second Chat leaves before it subscribes, so a room event is not answered twice.
    if (Instance() && Instance() != this) {
        engine::Destroy(&Owner());
        return;
    }
    auto& second = platform::Prefs::Second();
    const std::string lift = second.GetString(BAN_LIFT_TIME);
    if (!lift.empty()) {
        if (const auto parsed = platform::DateTime::Parse(lift)) {
            banLiftTime = *parsed;
            currentlyBanned = true;
        } else {
            engine::Log::Warning("The saved chat ban end '" + lift + "' is no date; the ban is dropped");
        }
    }
    // The flag is rewritten from the saved end time, so a flag left over from an unreadable date
    // does not survive.
    second.SetBool(PLAYER_BANNED_KEY, currentlyBanned);
    over13 = platform::ArrayPrefs::GetBool(OVER_13_KEY, false);
    // A saved index may not fit the present list: with three periods, 7 becomes 2. The list must
    // hold at least one period, or the upper bound would be -1.
    currentChatBanIndex =
        std::clamp(second.GetInt(BAN_LENGTH_INDEX, 0), 0, static_cast<int>(chatBanDurations.size()) - 1);
    auto& client = Client();
    // The subscriptions last until OnDestroy, not just while the component is enabled; otherwise
    // the join that has to enable it again would go unheard.
    joined_ = client.JoinedRoom.Subscribe([this] {
        SetEnabled(true);
        OnJoinedRoom();
    });
    left_ = client.LeftRoom.Subscribe([this] { SetEnabled(false); });
}

void Chat::OnBegin() {
    // Catches up when the room was joined before this component could hear the event.
    if (Client().InRoom()) OnJoinedRoom();
}

void Chat::OnDestroy() {
    joined_.Disconnect();
    left_.Disconnect();
    engine::Service<Chat>::Unregister(this);
}

void Chat::OnFrame() {
    // Lifting a ban leaves currentChatBanIndex alone, so the next offence still gets the later
    // period.
    if (!currentlyBanned || !TimeProvider::TimeHasPassed(banLiftTime)) return;
    auto& second = platform::Prefs::Second();
    second.SetString(BAN_LIFT_TIME, "");
    currentlyBanned = false;
    second.SetBool(PLAYER_BANNED_KEY, false);
}

int Chat::LocalActor() const {
    return Client().LocalActorNumber();
}

platform::RoomView* Chat::Channel() const {
    return channel_.Get();
}

void Chat::OnJoinedRoom() {
    engine::GameObject* channel =
        Client().Instantiate(CHANNEL_TEMPLATE, engine::Vector3(0), engine::math::Identity(), 0);
    channel_ = channel ? channel->GetComponent<platform::RoomView>() : nullptr;
    if (platform::RoomView* view = Channel()) view->Rpc("SendJoinedMessage", platform::RpcTarget::All, {});
}

// Returns the text to show the typist, or an empty string when there is nothing to tell. The
// checks run from the gravest result down: a ban, a refusal, a line shown only locally, and then
// sending.
std::string Chat::SendChatMessage(std::string_view typed) {
    if (currentlyBanned) {
        // The ban may have run out before OnFrame has cleared it; the lower bound then shows zero
        // rather than a negative time.
        const auto rest = std::max<std::int64_t>(0, (banLiftTime - TimeProvider::Now()).count());
        const std::int64_t seconds = rest / platform::DateTime::MICROS_PER_SECOND;
        std::string text = "You are currently banned from chatting for ";
        // Hours appear only when there are some: 3725 seconds read "1h 2m 5s", and 59 seconds read
        // "0m 59s".
        if (seconds / 3600 > 0) text += std::to_string(seconds / 3600) + "h ";
        return text + std::to_string(seconds / 60 % 60) + "m " + std::to_string(seconds % 60) + "s";
    }
    const std::string text = ProfanityCheck::ReplaceWhitespace(typed);
    if (ProfanityCheck::CheckForProfanityHeavy(text)) {
        // Copied before Ban moves the index on, so the reply names the period that was imposed and
        // not the following one.
        const TimeInterval period = chatBanDurations[static_cast<std::size_t>(currentChatBanIndex)];
        Ban(period);
        return "Due to profanity, you have been banned from chatting for " + std::to_string(period.count) +
               " " + std::string(period.unit);
    }
    if (ProfanityCheck::CheckForProfanityForgiven(text))
        return "Special characters and some words not allowed. Try a simpler message.";
    // The line is added to this client's list and not sent, so the typist sees it and the room
    // does not.
    if (ProfanityCheck::CheckForProfanityHidden(text)) {
        AddMessage({NameOf(LocalActor()) + ": " + text, LocalActor(), MessageType::NORMAL});
        return {};
    }
    if (platform::RoomView* view = Channel())
        view->Rpc("SendChatMessage", platform::RpcTarget::All, {Capped(text, MAX_TEXT_LENGTH)});
    else
        engine::Log::Warning("Chat line not sent: not in a room");
    return {};
}

void Chat::Ban(const TimeInterval& period) {
    banLiftTime = AddPeriod(TimeProvider::Now(), period);
    auto& second = platform::Prefs::Second();
    second.SetString(BAN_LIFT_TIME, banLiftTime.ToText());
    currentlyBanned = true;
    second.SetBool(PLAYER_BANNED_KEY, true);
    // Each ban moves one period along the list and the last one repeats: with three periods the
    // index goes 0, 1, 2, 2.
    currentChatBanIndex = std::min(currentChatBanIndex + 1, static_cast<int>(chatBanDurations.size()) - 1);
    second.SetInt(BAN_LENGTH_INDEX, currentChatBanIndex);
}

void Chat::SendLikeMessageToPlayer(int actorNumber) {
    if (platform::RoomView* view = Channel()) view->RpcTo("SendLikeMessage", actorNumber, {});
    // The call goes to the liked player alone, so this client writes its own notice directly.
    AddMessage(
        {Translation("Chat_youlikedhorse") + " " + NameOf(actorNumber), LocalActor(), MessageType::LIKE});
}

std::string Chat::NameOf(int actor) const {
    const auto name = Client().PlayerName(actor);
    // A player without a known name is shown by number, such as "Player 7".
    return Capped(name ? *name : "Player " + std::to_string(actor), MAX_NAME_LENGTH);
}

// Keeps a sliding window of accepted calls for each sender. Refused calls are not recorded, so a
// sender is heard again as soon as its oldest accepted call leaves the window, even if it never
// paused. If the limit were 5 and five calls had been accepted, a sixth would wait for the first
// to expire.
bool Chat::Flooding(int sender) {
    const double now = engine::Engine::Get().Time().realTime;
    auto& times = heard_[sender];
    while (!times.empty() && now - times.front() > RATE_WINDOW_SECONDS) times.pop_front();
    if (static_cast<int>(times.size()) >= MAX_CALLS_PER_WINDOW) return true;
    times.push_back(now);
    return false;
}

void Chat::Receive(const platform::RpcCall& call) {
    const bool mine = call.sender == LocalActor();
    if (!mine && Flooding(call.sender)) {
        engine::Log::Warning("Chat from player " + std::to_string(call.sender) + " dropped: too many lines");
        return;
    }
    const std::string name = NameOf(call.sender);
    // Joined and like notices are judged on the peer's own words, its name, not on our translations.
    const auto clean = [&](const std::string& line, const std::string& judged) {
        // The player's own lines pass unfiltered here, as SendChatMessage has already checked
        // them.
        if (mine || !ProfanityCheck::CheckForProfanityAll(judged)) return true;
        engine::Log::Info("Filtered chat message: " + line);
        return false;
    };
    // Argument count and type are tested along with the method name, because std::get throws when
    // the variant holds another type. A call that fits no branch is logged and dropped.
    if (call.method == "SendJoinedMessage" && call.args.empty()) {
        const std::string line = name + " " + Translation("Chat_joined");
        if (clean(line, name)) AddMessage({line, call.sender, MessageType::JOINED});
    } else if (call.method == "SendLikeMessage" && call.args.empty()) {
        const std::string line = name + " " + Translation("Chat_likedyourhorse");
        if (clean(line, name)) AddMessage({line, call.sender, MessageType::LIKE});
    } else if (call.method == "SendChatMessage" && call.args.size() == 1 &&
               std::holds_alternative<std::string>(call.args[0])) {
        // Without the over-13 setting, typed lines from others are dropped silently; joined and
        // like notices still appear.
        if (!mine && !over13) return;
        // The length is capped again on arrival, so the limit does not depend on what the sending
        // client did.
        const std::string line = name + ": " + Capped(std::get<std::string>(call.args[0]), MAX_TEXT_LENGTH);
        if (clean(line, line)) AddMessage({line, call.sender, MessageType::NORMAL});
    } else {
        engine::Log::Warning("Chat call '" + call.method + "' from player " + std::to_string(call.sender) +
                             " has the wrong arguments; it is dropped");
    }
}

void Chat::AddMessage(Message message) {
    // Whatever a line holds is shown as text, never read as markup.
    message.Text = engine::ui::EscapeMarkup(message.Text);
    messages.push_back(std::move(message));
    while (messages.size() > MAX_MESSAGES_TO_DISPLAY) messages.pop_front();
    // Raised after trimming, so listeners find the new line in place and the list within its
    // limit.
    NewChatMessage.Raise();
}

}  // namespace Kestrune
