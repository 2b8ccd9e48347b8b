/*
 * Drives the panel where a player names a new room or picks one from a list, and checks the
 * outcome on the client's current room. Enter builds the panel along with a connector and a
 * scripted trip, then connects the client, so that CreateRoom and JoinRoom can go ahead. The list
 * test sets the saved ban and the row template before Enter, so both are there when the list
 * arrives.
 */
#include <gtest/gtest.h>

#include "RoomSupport.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/ui/Grid.h"
#include "engine/ui/TextInput.h"
#include "online/ChooseRoomPanel.h"
#include "online/PhotonConnector.h"
#include "online/RoomNameUtility.h"
#include "platform/PreferenceStores.h"

namespace {

using Kestrune::ChooseRoomPanel;

class ChooseRoomPanelTest : public test::RoomFixture {
protected:
    void Enter() {
        Build([&] {
            engine::GameObject* loader = Create("Trans");
            trip = loader->AddComponent<test::ScriptedTrip>();
            loader->AddComponent<Kestrune::PhotonConnector>();
            engine::GameObject* panelObject = Create("RoomPanel");
            panel = panelObject->AddComponent<ChooseRoomPanel>();
            panel->roomNameInput = Create("Input", panelObject)->AddComponent<engine::ui::TextInput>();
            panel->roomListGrid = Create("List", panelObject)->AddComponent<engine::ui::Grid>();
        });
        client.ConnectUsingSettings("2.4");
        RunFrames(2);
    }
    // An empty string means the client is in no room. Otherwise it is the full name, which begins
    // with 12 characters of type, digits and spaces; the tests cut them off with substr(12).
    std::string Created() const { return client.InRoom() ? client.CurrentRoom()->name : ""; }

    test::ScriptedTrip* trip = nullptr;
    ChooseRoomPanel* panel = nullptr;
};

TEST_F(ChooseRoomPanelTest, ANameOfThirtyIsCreatedAndThirtyOneRefused) {
    Enter();
    const std::string thirty(30, 'a');
    panel->roomNameInput->SetValue(thirty + "b");
    panel->CreateRoom();
    RunFrames(1);
    EXPECT_EQ(Created(), "");
    EXPECT_TRUE(log.HasSubstring("InfoLabel_NameTooLong"));
    EXPECT_EQ(trip->hides, 0);

    // The raw entry has 10 + 3 + 19 = 32 characters, but the white space in the middle shrinks to
    // one space, which gives 30 and passes. The limit thus applies to the tidied name, and the 12
    // leading characters bring the room name to 42.
    panel->roomNameInput->SetValue(thirty.substr(0, 10) + " \n " + thirty.substr(0, 19));
    panel->CreateRoom();
    RunFrames(1);
    ASSERT_EQ(Created().size(), 42u);
    EXPECT_EQ(Created().substr(12), thirty.substr(0, 10) + " " + thirty.substr(0, 19));
    EXPECT_EQ(trip->hides, 1);
}

TEST_F(ChooseRoomPanelTest, AnEmptyEntryUsesTheDefaultAndAProfaneOneBansTheFieldForGood) {
    Enter();
    panel->roomNameInput->SetValue("whore house");
    panel->CreateRoom();
    RunFrames(1);
    EXPECT_EQ(Created(), "");
    EXPECT_FALSE(panel->roomNameInput->isEnabled);
    EXPECT_TRUE(platform::Prefs::Second().GetBool(ChooseRoomPanel::ROOM_NAME_BAN_KEY));
    const std::string random = panel->roomNameInput->Value();
    EXPECT_NE(std::find(Kestrune::RoomNameUtility::RandomRoomNameList.begin(),
                        Kestrune::RoomNameUtility::RandomRoomNameList.end(), random),
              Kestrune::RoomNameUtility::RandomRoomNameList.end());

    // A banned player still creates a room under the random name left in the field.
    panel->roomNameInput->SetValue("   ");
    panel->CreateRoom();
    RunFrames(1);
    EXPECT_EQ(Created().substr(12), panel->roomNameInput->defaultText);
}

TEST_F(ChooseRoomPanelTest, RowsShowNamesAsTypedAndJoinOnlyRoomsWithPlaces) {
    platform::Prefs::Second().SetBool(ChooseRoomPanel::ROOM_NAME_BAN_KEY, true);
    engine::Prefabs::Register(std::string(ChooseRoomPanel::ROW_TEMPLATE), [this](engine::GameObject* parent) {
        engine::GameObject* row = Create("Row", parent);
        Create("Name", row);
        Create("Players", row);
        Create("Join", row);
        return row;
    });
    Enter();
    auto host = Peer("Host");
    RunFrames(1);
    host->CreateRoom("MAIN 000001 Den", {12});
    RunFrames(1);
    // The list is handed over directly. Only Den exists in the service, kept by the host, so the
    // join below has a room to enter; Full is just a row.
    panel->UpdateRoomList({{"MAIN 000001 Den", 1, 12}, {"MAIN 000002 Full", 12, 12}});
    EXPECT_FALSE(panel->roomNameInput->isEnabled) << "the saved ban disables the field as the list arrives";
    const auto& rows = panel->roomListGrid->Owner().transform.Children();
    ASSERT_EQ(rows.size(), 2u);
    // Child 2 is Join, the third object the template creates, and it is switched off for the room
    // with 12 of 12 players.
    EXPECT_TRUE(rows[0]->Child(2)->Owner().ActiveSelf());
    EXPECT_FALSE(rows[1]->Child(2)->Owner().ActiveSelf());
    panel->JoinRoom(panel->ShownRooms()[0]);
    RunFrames(1);
    EXPECT_EQ(Created(), "MAIN 000001 Den");
}

}  // namespace
