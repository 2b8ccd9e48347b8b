#pragma once

namespace kestrune_app {

class FrontEnd;

// The room, its players, the chat and the likes: `look` shows them; rooms, chat, like and (developer
// mode) peer drive them.
void InstallRooms(FrontEnd& frontEnd);

}  // namespace kestrune_app
