/*
 * Runs a chat inside an in-process room and checks its lines, bans, limits and filters. Enter
 * connects the local client, opens a room, builds the chat there and then brings in a peer, whose
 * channel view id it keeps. PeerSays calls the chat's remote methods through that id, and Lines
 * reads back what the chat has kept. The ban test moves the shared clock by hand, while the frames
 * run between steps let messages arrive and timed state catch up.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "RoomSupport.h"
#include "core/time/TimeProvider.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/i18n/Localization.h"
#include "game/ScenePart.h"
#include "online/Chat.h"
#include "online/ChatChannel.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "platform/RoomView.h"

namespace {

using Kestrune::Chat;

// A clock that stands still until a test assigns now, so ban periods of days pass at once and the
// time left can be compared to the second.
class HeldClock final : public Kestrune::TimeProvider {
public:
    platform::DateTime NowImpl() const override { return now; }
    platform::DateTime now = *platform::DateTime::FromCivil(2030, 1, 2, 10, 0, 0);
};

// The local player chats with a peer of the same process; the peer's chat channel is driven by hand.
class ChatTest : public test::RoomFixture {
protected:
    // Clock, texts and channel template are in place before a test body calls Enter, because the
    // chat and the peer's channel are built there.
    ChatTest() {
        engine::Service<Kestrune::TimeProvider>::Register(clock);
        EXPECT_TRUE(engine::i18n::Localization::Shared().LoadTables(
            std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "i18n"));
        engine::Prefabs::Register(std::string(Chat::CHANNEL_TEMPLATE), [](engine::GameObject* parent) {
            engine::GameObject* channel = engine::CreateObject("ChatChannel", parent);
            channel->AddComponent<platform::RoomView>();
            channel->AddComponent<Kestrune::ChatChannel>();
            return channel;
        });
    }
    // Takes the held clock out again, so that later tests in the same process do not run on a
    // frozen time.
    ~ChatTest() override { Kestrune::TimeProvider::ResetToDefault(); }

    // The order matters: the age answer is stored before the chat is built, the room exists before
    // the peer joins it, and peerChannel can be read only once the peer has its channel object.
    void Enter(bool over13 = true) {
        platform::ArrayPrefs::SetBool(Chat::OVER_13_KEY, over13);
        client.SetLocalPlayerName("Me");
        client.ConnectUsingSettings("2.4");
        RunFrames(1);
        client.CreateRoom("MAIN 000001 Den", {12});
        RunFrames(1);
        Build([&] { chat = ::test::AddServiceIfFree<Chat>(Create("Chat")); });
        RunFrames(2);
        peer = Peer("Wolfie");
        RunFrames(1);
        peer->JoinRoom("MAIN 000001 Den");
        RunFrames(2);
        engine::GameObject* channel = peer->Instantiate("ChatChannel", {}, engine::math::Identity(), 0);
        peerChannel = channel->GetComponent<platform::RoomView>()->ViewId();
        RunFrames(2);
    }
    void PeerSays(const std::string& method, std::vector<platform::RpcValue> args = {}) {
        peer->SendRpc(peerChannel, method, platform::RpcTarget::Others, std::move(args));
        RunFrames(1);
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto& m : chat->Messages()) lines.push_back(m.Text);
        return lines;
    }

    std::shared_ptr<HeldClock> clock = std::make_shared<HeldClock>();
    Chat* chat = nullptr;
    std::unique_ptr<platform::InProcessRoomClient> peer;
    int peerChannel = 0;
};

TEST_F(ChatTest, LinesGoOutCollapsedAndPeersLinesArriveUnderTheirNames) {
    Enter();
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Me joined the room"}));
    EXPECT_EQ(chat->SendChatMessage("hello   there\n\nwolves"), "");
    RunFrames(1);
    PeerSays("SendChatMessage", {std::string("hi")});
    PeerSays("SendChatMessage", {std::int32_t{4}});  // wrong kind: dropped
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[1], "Me: hello there wolves");
    EXPECT_EQ(Lines()[2], "Wolfie: hi");
    EXPECT_EQ(chat->Messages()[2].Player, peer->LocalActorNumber());
    EXPECT_TRUE(log.HasSubstring("has the wrong arguments"));
}

TEST_F(ChatTest, BansGrowToFourDaysTellWhatIsLeftAndSurviveARestart) {
    Enter();
    const char* expected[] = {"15 minutes", "45 minutes", "2 hours", "1 days", "4 days", "4 days"};
    for (const char* period : expected) {
        EXPECT_EQ(chat->SendChatMessage("you whore"),
                  std::string("Due to profanity, you have been banned from chatting for ") + period);
        // Five days outlast even the longest period of four, so the next round starts with no ban
        // running but with the earlier offences still counted.
        clock->now = clock->now.AddDays(5);
        RunFrames(1);
        EXPECT_FALSE(chat->CurrentlyBanned());
    }
    EXPECT_EQ(chat->SendChatMessage("whore"),
              "Due to profanity, you have been banned from chatting for 4 days");
    // Of the four-day ban, 1 h 5 min 9 s is left here. The next step takes off 1 h 1 min 7 s,
    // which leaves 4 min 2 s and shows that a zero hour part is left out of the text.
    clock->now = clock->now.AddDays(4).AddHours(-1).AddMinutes(-5).AddSeconds(-9);
    EXPECT_EQ(chat->SendChatMessage("hi"), "You are currently banned from chatting for 1h 5m 9s");
    clock->now = clock->now.AddHours(1).AddMinutes(1).AddSeconds(7);
    EXPECT_EQ(chat->SendChatMessage("hi"), "You are currently banned from chatting for 4m 2s");
    EXPECT_TRUE(platform::Prefs::Second().GetBool(Chat::PLAYER_BANNED_KEY));

    // A new chat (the next start) reads the saved ban back.
    engine::Destroy(&chat->Owner());
    RunFrames(1);
    Build([&] { chat = ::test::AddServiceIfFree<Chat>(Create("Chat")); });
    RunFrames(1);
    EXPECT_TRUE(chat->CurrentlyBanned());
    // Five minutes exceed the 4 min 2 s still to run, so the next frame lifts the ban and empties
    // the stored lift time.
    clock->now = clock->now.AddMinutes(5);
    RunFrames(1);
    EXPECT_FALSE(chat->CurrentlyBanned());
    EXPECT_EQ(platform::Prefs::Second().GetString(Chat::BAN_LIFT_TIME), "");
}

TEST_F(ChatTest, TheTwentyFirstLineEvictsTheOldestAndAFloodingPeerIsNotHeard) {
    Enter();
    for (int i = 0; i < 25; ++i) {
        chat->SendChatMessage("line " + std::to_string(i));
        RunFor(1.1);
    }
    ASSERT_EQ(Lines().size(), 20u);
    EXPECT_EQ(Lines().front(), "Me: line 5");
    // PeerSays runs one frame per call, so the eight calls come close together and only as many as
    // one window allows get through.
    for (int i = 0; i < 8; ++i) PeerSays("SendChatMessage", {std::string("spam")});
    const auto lines = Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Wolfie: spam"), Chat::MAX_CALLS_PER_WINDOW);
    EXPECT_TRUE(log.HasSubstring("dropped: too many lines"));
}

TEST_F(ChatTest, UnderThirteenSeesNoPeersLineButJoinedAndLikeLinesAndBadNamesAreFiltered) {
    Enter(false);
    PeerSays("SendJoinedMessage");
    PeerSays("SendChatMessage", {std::string("hi")});
    peer->SendRpcTo(peerChannel, "SendLikeMessage", client.LocalActorNumber(), {});
    RunFrames(1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Me joined the room", "Wolfie joined the room",
                                                 "Wolfie liked your wolf!"}));
    // A join notice would carry the markup in this name into the log. It is filtered instead, so
    // the count stays at three.
    peer->SetLocalPlayerName("[ff0000]Boss");
    PeerSays("SendJoinedMessage");
    EXPECT_EQ(Lines().size(), 3u);
    EXPECT_TRUE(log.HasSubstring("Filtered chat message: [ff0000]Boss joined the room"));
}

}  // namespace
