/*
 * Checks how chat lines are coloured and how the popup's log and the main screen's preview show
 * the same chat. The first test works on the colour rules alone; the others use a fixture that
 * builds chat, popup and preview in a room joined by a peer. A line goes from the popup's input or
 * a peer's remote call to the chat, and the tests read it back from the two labels, while a
 * registered player records the sounds asked for. Enter must run first, since the component
 * pointers are null until then.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RoomSupport.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"
#include "engine/ui/TextInput.h"
#include "game/ScenePart.h"
#include "online/Chat.h"
#include "online/ChatChannel.h"
#include "online/ChatPreviewParent.h"
#include "online/ChatProperties.h"
#include "online/ChatUI.h"
#include "platform/ArrayPrefs.h"
#include "platform/RoomView.h"
#include "ui/framework/UISounds.h"

namespace {

using Kestrune::Chat;
using Kestrune::ChatProperties;

// The last argument of CreateFormattedMessage is the local player's number, here 1. A normal line
// is coloured only when it comes from that player, while join and like notices take their colour
// whoever sent them; an unknown type such as 7 falls back to plain text. Colour parts are scaled
// to 255 and rounded: 0.5 gives 127.5, then 128, which is hex 80.
TEST(ChatPropertiesTest, OwnLinesJoinedAndLikeNoticesAreColouredAndAPeersLineStaysPlain) {
    ChatProperties properties;
    properties.playerChatTextColour = {0.0f, 0.5f, 1.0f, 0.2f};  // alpha is left out
    properties.playerJoinedTextColour = {1.0f, 0.0f, 0.0f, 1.0f};
    properties.likeMessageColour = {0.0f, 1.0f, 0.0f, 1.0f};
    EXPECT_EQ(ChatProperties::MakeTextColoured("hi", {1.0f, 0.5f, 0.0f, 1.0f}), "[FF8000]hi[-]");
    struct Case {
        Chat::MessageType type;
        int player;
        std::string shown;
    } cases[] = {
        {Chat::MessageType::NORMAL, 1, "[0080FF]line[-]"}, {Chat::MessageType::NORMAL, 2, "line"},
        {Chat::MessageType::JOINED, 2, "[FF0000]line[-]"}, {Chat::MessageType::LIKE, 1, "[00FF00]line[-]"},
        {static_cast<Chat::MessageType>(7), 1, "line"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(properties.CreateFormattedMessage({"line", c.player, c.type}, 1), c.shown)
            << static_cast<int>(c.type) << " from " << c.player;
    // The chat keeps its lines escaped: coloured, such a line still reads as typed.
    const std::string typed = "Me: [FF0000]red[-] [b]";
    // Escaping keeps the typed tags as text inside the outer colour. Without it, [FF0000] would
    // start a run in its own colour, and stripping the markup would lose the tag.
    const std::string shown =
        properties.CreateFormattedMessage({engine::ui::EscapeMarkup(typed), 1, Chat::MessageType::NORMAL}, 1);
    EXPECT_EQ(engine::ui::StripMarkup(shown), typed);
    for (const auto& run : engine::ui::ParseMarkup(shown))
        EXPECT_EQ(run.rgb, 0x0080FFu) << "'" << run.text << "' takes no colour of its own";
}

// The chat popup and the main screen's preview over the chat of a room the local player shares with a
// peer, whose chat channel is driven by hand; the sounds are recorded.
class ChatUITest : public test::RoomFixture {
protected:
    ChatUITest() {
        EXPECT_TRUE(engine::i18n::Localization::Shared().LoadTables(
            std::filesystem::path(KESTRUNE_SOURCE_ASSETS_DIR) / "i18n"));
        engine::Prefabs::Register(std::string(Chat::CHANNEL_TEMPLATE), [](engine::GameObject* parent) {
            engine::GameObject* channel = engine::CreateObject("ChatChannel", parent);
            channel->AddComponent<platform::RoomView>();
            channel->AddComponent<Kestrune::ChatChannel>();
            return channel;
        });
        // The service is given the address of the member, not a copy, so the destructor has to
        // reset it before the member goes away.
        engine::Service<Kestrune::UISounds::Player>::Register(&player);
    }
    ~ChatUITest() override { engine::Service<Kestrune::UISounds::Player>::Reset(); }

    // Chat, popup and preview are built in one step once the room exists, with their labels and
    // colours assigned in that same step. The peer then joins and announces itself, so a test
    // begins with two join notices in the chat. Clearing the sounds comes last, which keeps the
    // chimes of this set-up out of the counts.
    void Enter(bool over13 = true) {
        platform::ArrayPrefs::SetBool(Chat::OVER_13_KEY, over13);
        client.SetLocalPlayerName("Me");
        client.ConnectUsingSettings("2.4");
        RunFrames(1);
        client.CreateRoom("MAIN 000001 Den", {12});
        RunFrames(1);
        Build([&] {
            chat = ::test::AddServiceIfFree<Chat>(Create("Chat"));
            engine::GameObject* popupObject = Create("ChatPopup");
            popup = popupObject->AddComponent<Kestrune::ChatUI>();
            popup->chatProperties = properties;
            log = Create("Log", popupObject)->AddComponent<engine::ui::Label>();
            popup->chatLogText = log;
            engine::GameObject* inputObject = Create("Input", popupObject);
            inputObject->AddComponent<engine::ui::Label>();
            input = inputObject->AddComponent<engine::ui::TextInput>();
            popup->chatInput = input;
            engine::GameObject* previewObject = Create("Preview");
            preview = previewObject->AddComponent<Kestrune::ChatPreviewParent>();
            preview->chatProperties = properties;
            latest = Create("Latest", previewObject)->AddComponent<engine::ui::Label>();
            // The preview's limit counts wrapped lines, so a width of 20 characters makes a line
            // of 34 take up two of them.
            latest->maxLineChars = 20;
            preview->latestMessages = latest;
        });
        RunFrames(2);
        peer = Peer("Wolfie");
        RunFrames(1);
        peer->JoinRoom("MAIN 000001 Den");
        RunFrames(2);
        engine::GameObject* channel = peer->Instantiate("ChatChannel", {}, engine::math::Identity(), 0);
        peerChannel = channel->GetComponent<platform::RoomView>()->ViewId();
        RunFrames(2);
        PeerJoins();
        sounds.clear();
    }
    void PeerSays(const std::string& text) {
        peer->SendRpc(peerChannel, "SendChatMessage", platform::RpcTarget::Others, {text});
        RunFrames(1);
    }
    // The notice is sent by hand, because creating the peer's channel object does not announce the
    // peer by itself.
    void PeerJoins() {
        peer->SendRpc(peerChannel, "SendJoinedMessage", platform::RpcTarget::Others, {});
        RunFrames(1);
    }

    // Popup and preview hold the same object, so one line has the same colour in both: blue for
    // the local player's own, yellow for join notices.
    std::shared_ptr<ChatProperties> properties = [] {
        auto p = std::make_shared<ChatProperties>();
        p->playerChatTextColour = {0, 0, 1, 1};
        p->playerJoinedTextColour = {1, 1, 0, 1};
        return p;
    }();
    std::vector<std::string> sounds;
    // The name is copied into a string, because the view passed in may not outlive the call.
    Kestrune::UISounds::Player player = [this](std::string_view sound) { sounds.emplace_back(sound); };
    Chat* chat = nullptr;
    Kestrune::ChatUI* popup = nullptr;
    // This label hides the inherited log that other fixtures search for messages; inside this
    // class, log means the popup's text.
    engine::ui::Label* log = nullptr;
    engine::ui::TextInput* input = nullptr;
    Kestrune::ChatPreviewParent* preview = nullptr;
    engine::ui::Label* latest = nullptr;
    std::unique_ptr<platform::InProcessRoomClient> peer;
    int peerChannel = 0;
};

TEST_F(ChatUITest, TheLogHoldsEveryLineColouredOldestFirstAndSendingEmptiesTheInput) {
    Enter();
    popup->Show();
    input->SetValue("hello");
    popup->SendChat();
    RunFrames(1);
    EXPECT_EQ(input->Value(), "");
    PeerSays("hi you");
    // In the popup even the last line ends in a newline, whereas the preview puts newlines only
    // between its lines.
    EXPECT_EQ(log->Text(),
              "[FFFF00]Me joined the room[-]\n[FFFF00]Wolfie joined the room[-]\n[0000FF]Me: hello[-]\n"
              "Wolfie: hi you\n");
    // Nothing typed sends nothing.
    popup->SendChat();
    RunFrames(1);
    // The first send emptied the input, so the second found no text. The four messages are the two
    // join notices, hello and the peer's line.
    EXPECT_EQ(chat->Messages().size(), 4u);
}

TEST_F(ChatUITest, ThePreviewShowsTheNewestLinesUpToThreeWrappedLinesAndChimesForEachNewLine) {
    Enter();
    EXPECT_EQ(latest->Text(), "[FFFF00]Me joined the room[-]\n[FFFF00]Wolfie joined the room[-]");
    PeerSays("one");
    PeerSays("two");
    EXPECT_EQ(sounds, (std::vector<std::string>{"chatNotification", "chatNotification"}));
    // Three short lines fit; a fourth would make four.
    EXPECT_EQ(engine::ui::StripMarkup(latest->Text()), "Wolfie joined the room\nWolfie: one\nWolfie: two");
    // A long line wraps to two: with the one before it, it reaches three, and stays in.
    PeerSays("a line long enough to wrap");
    EXPECT_EQ(engine::ui::StripMarkup(latest->Text()), "Wolfie: two\nWolfie: a line long enough to wrap");
    EXPECT_EQ(latest->WrappedLineCount(), 3);

    // Folded away, the preview neither chimes nor changes until it shows again.
    preview->SwitchShowHideChatElements();
    // Drops the chimes of the earlier lines, so the empty list below speaks for the folded time
    // alone.
    sounds.clear();
    PeerSays("three");
    EXPECT_EQ(sounds, (std::vector<std::string>{}));
    preview->SwitchShowHideChatElements();
    // Unfolding brings the label up to date. The line that came in meanwhile takes one wrapped
    // line and the long one two, which pushes "Wolfie: two" out.
    EXPECT_EQ(engine::ui::StripMarkup(latest->Text()), "Wolfie: a line long enough to wrap\nWolfie: three");
}

TEST_F(ChatUITest, UnderThirteenThePreviewStillShowsNoticesButOpensNoChat) {
    Enter(false);
    EXPECT_FALSE(preview->canShowChat);
    PeerSays("hi");
    EXPECT_EQ(engine::ui::StripMarkup(latest->Text()), "Me joined the room\nWolfie joined the room");
    preview->OpenChat();
    EXPECT_FALSE(popup->Showing());
}

}  // namespace
