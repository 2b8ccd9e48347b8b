#pragma once

namespace engine {
class GameObject;
}

namespace Kestrune {

// The main scene's room services: the published player properties, the room's player-count monitor
// the menu listens to, the chat and the likes.
void BuildRoomServices();
// The networked templates the room services make: each player's chat channel.
void RegisterRoomTemplates();
// Lets the main scene's busy flows keep the room open: the store's purchases, the social network's
// operations, the feedback prompt, the buy-gems popup and the social links popup (after their services
// are built).
void AddKeepOpenFlows();
// Lets the rewarded ads hold the room open through the connection guard on that object.
void AddAdsKeepOpen(engine::GameObject& guards);

}  // namespace Kestrune
