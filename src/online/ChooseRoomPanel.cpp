/*
 * Lists rooms as rows in a grid, joins the one picked and creates new ones under a checked name.
 * UpdateRoomList throws away the old rows and builds new ones, keeping shownRooms_ in the same
 * order. CreateRoom passes the name through the profanity and length checks before it reaches the
 * PhotonConnector, while JoinRoom goes straight to the RoomClient. A refused name returns before
 * the panel is hidden, so the player can try again. The ban on custom names is kept in the
 * preferences and read back in OnBegin.
 */
#include "online/ChooseRoomPanel.h"

#include "core/util/ProfanityCheck.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "online/IRoomTrip.h"
#include "online/PhotonConnector.h"
#include "online/RoomNameUtility.h"
#include "platform/PreferenceStores.h"
#include "platform/RoomClient.h"
#include "platform/Utf8.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

namespace {

void ShowInfo(std::string_view term) {
    if (UIFramework* framework = engine::Service<UIFramework>::Find())
        framework->ShowInfo(term);
    else
        engine::Log::Warning("No UIFramework to show " + std::string(term));
}

// Text of nothing but whitespace gives an empty string. Once a first character is found a last one
// must exist, so only the first search needs a check: in " a b " they are at 1 and 3, and the
// length 3 - 1 + 1 keeps "a b".
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// The cast goes sideways from the component to the interface it also implements. A null trans or a
// component of another kind yields the shared null trip, so callers need no check.
IRoomTrip& ChooseRoomPanel::Trip() const {
    if (auto* trip = dynamic_cast<IRoomTrip*>(trans.Get())) return *trip;
    return NullRoomTrip::Shared();
}

void ChooseRoomPanel::OnBegin() {
    if (engine::ui::TextInput* input = roomNameInput.Get()) {
        input->defaultText = RoomNameUtility::GetRandomDisplayName();
        input->SetValue(input->defaultText);
    }
    engine::Engine& engine = engine::Engine::Get();
    if (!photonConnector) photonConnector = engine.FindObjectOfType<PhotonConnector>(true);
    if (!trans) trans = dynamic_cast<engine::Component*>(engine.FindObjectOfType<IRoomTrip>(true));
    customRoomNameBan = platform::Prefs::Second().GetBool(ROOM_NAME_BAN_KEY, false);
    ClearRows();
}

void ChooseRoomPanel::ClearRows() {
    shownRooms_.clear();
    engine::ui::Grid* grid = roomListGrid.Get();
    if (!grid) return;
    // A copy of the child list, because SetParent(nullptr) takes rows out of the original while
    // the loop runs.
    const auto rows = grid->Owner().transform.Children();
    for (engine::Transform* row : rows) {
        row->SetParent(nullptr);
        row->Owner().SetActive(false);
        engine::Destroy(&row->Owner());
    }
}

void ChooseRoomPanel::UpdateRoomList(const std::vector<platform::RoomInfo>& rooms) {
    if (customRoomNameBan) DisableRoomNameInput();
    ClearRows();
    engine::ui::Grid* grid = roomListGrid.Get();
    if (!grid) {
        engine::Log::Warning("The room list has no grid; no room is shown");
        return;
    }
    for (const auto& room : rooms) {
        engine::GameObject* row = engine::Prefabs::Instantiate(rowTemplate, &grid->Owner());
        if (!row) return;
        shownRooms_.push_back(room);
        // Rows are named by their index in shownRooms_, so the first is "0". The room is stored
        // before the template's parts are checked, which keeps the numbering right even for a row
        // that is skipped below.
        row->SetName(std::to_string(shownRooms_.size() - 1));
        const auto& parts = row->transform.Children();
        if (parts.size() < 3) {
            engine::Log::Error("The room row template '" + rowTemplate + "' lacks its three parts");
            continue;
        }
        // Another player's name is shown as it was typed, never looked up as a term.
        if (auto* name = parts[0]->Owner().GetComponent<DynamicLocalizedUILabel>())
            name->SetText(RoomNameUtility::GetDisplayRoomName(room.name));
        if (auto* players = parts[1]->Owner().GetComponent<DynamicLocalizedUILabel>())
            players->SetTextFromTerm({{"Room_PlayerCount", std::to_string(room.playerCount)},
                                      {"Room_MaxPlayers", std::to_string(room.maxPlayers)}},
                                     "Room_Players");
        engine::GameObject& join = parts[2]->Owner();
        // A maximum of zero or less means no limit. An open room with 3 of 4 players can be
        // joined, one with 4 of 4 cannot, and a closed room never can.
        const bool hasPlace = room.isOpen && (room.maxPlayers <= 0 || room.playerCount < room.maxPlayers);
        join.SetActive(hasPlace);
        if (auto* button = join.GetComponent<engine::ui::Button>())
            button->onClick.Set([self = engine::Ref<ChooseRoomPanel>(this), room] {
                if (ChooseRoomPanel* panel = self.Get()) panel->JoinRoom(room);
            });
    }
    grid->Reposition();
}

void ChooseRoomPanel::CreateRoom() {
    engine::ui::TextInput* input = roomNameInput.Get();
    if (!input) return;
    // Trimming only decides whether the field is blank; a name that is not blank goes on with its
    // spaces, for ReplaceWhitespace to handle. That comes before the checks, so they judge the
    // same text that is used for the room.
    std::string chosen = Trimmed(input->Value()).empty() ? input->defaultText : input->Value();
    chosen = ProfanityCheck::ReplaceWhitespace(chosen);
    if (ProfanityCheck::CheckForProfanityHeavy(chosen) || ProfanityCheck::CheckForProfanityHidden(chosen)) {
        DisableRoomNameInput();
        // The rejected name is replaced at once, since CreateRoom still reads the field when it is
        // disabled and the next press must find a usable name there.
        input->SetValue(RoomNameUtility::GetRandomDisplayName());
        customRoomNameBan = true;
        platform::Prefs::Second().SetBool(ROOM_NAME_BAN_KEY, true);
        ShowInfo("InfoLabel_Profanity");
        return;
    }
    // This milder case refuses the name without a ban, so the field stays open for another try.
    if (ProfanityCheck::CheckForProfanityForgiven(chosen)) {
        ShowInfo("InfoLabel_SpecialCharacters");
        return;
    }
    // Length is counted in UTF-16 units, not bytes or visible characters. An emoji outside the
    // basic plane counts as two, so 15 of them pass and 16 make 32 and are refused.
    if (platform::utf8::Utf16Length(chosen) > MAX_ROOM_NAME_LENGTH) {
        ShowInfo("InfoLabel_NameTooLong");
        return;
    }
    if (PhotonConnector* connector = photonConnector.Get())
        connector->CreateRoom(chosen);
    else
        engine::Log::Error("The room list has no room connection to create '" + chosen + "' with");
    Trip().HideRoomPanel();
}

void ChooseRoomPanel::JoinRoom(const platform::RoomInfo& room) {
    platform::RoomClient::Instance().JoinRoom(room.name);
    Trip().HideRoomPanel();
}

void ChooseRoomPanel::DisableRoomNameInput() {
    if (engine::ui::TextInput* input = roomNameInput.Get()) input->isEnabled = false;
}

}  // namespace Kestrune
