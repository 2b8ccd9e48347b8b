#pragma once

namespace Kestrune {

// The main scene's room services: the published player properties, the room's player-count monitor
// the menu listens to, the chat and the likes.
void BuildRoomServices();
// The networked templates the room services make: each player's chat channel.
void RegisterRoomTemplates();
// Lets the store's purchases keep the room open (after the store services are built).
void AddStoreKeepOpen();

}  // namespace Kestrune
