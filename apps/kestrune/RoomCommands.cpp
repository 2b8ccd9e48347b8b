/*
 * Prints the room for `look` and installs the commands that list rooms, chat, give likes and, in a
 * developer run, act for other players. The handlers fetch the room client, the chat and the likes
 * controller afresh on each call, so they follow whatever is present at that moment. A peer is a
 * further client made from the local in-process one, and its networked objects are found in the
 * same engine as the local player's. Searches over views therefore compare the owning client as
 * well as the actor number.
 */
#include "RoomCommands.h"

#include <map>
#include <memory>
#include <string>

#include "FrontEnd.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Markup.h"
#include "online/Chat.h"
#include "online/LikesController.h"
#include "online/PlayerPhotonProperties.h"
#include "online/RoomNameUtility.h"
#include "platform/InProcessRoomClient.h"
#include "platform/RoomClient.h"
#include "platform/RoomView.h"

namespace kestrune_app {

namespace {

constexpr const char* PEER_WOLF_TEMPLATE = "WolfCub";

// Asks IsInstalled() before touching Instance(), so callers get null when there is no room service
// and must test for it.
platform::RoomClient* Client() {
    return platform::RoomClient::IsInstalled() ? &platform::RoomClient::Instance() : nullptr;
}

// Joins the words from index `from` with single spaces: {"Ann", "say", "hi", "all"} from 2 gives
// "hi all". A `from` at or past the end gives an empty string.
std::string JoinArgs(const FrontEnd::Args& args, std::size_t from) {
    std::string text;
    for (std::size_t i = from; i < args.size(); ++i) text += (i > from ? " " : "") + args[i];
    return text;
}

// The match is exact, including case. If two players share a name, the one that comes first in
// PlayerNumbers() is returned.
std::optional<int> ActorNamed(const platform::RoomClient& client, const std::string& name) {
    for (int actor : client.PlayerNumbers())
        if (client.PlayerName(actor) == name) return actor;
    return std::nullopt;
}

// The wolf another player plays: its networked body, not its chat channel.
platform::RoomView* WolfOf(platform::RoomClient& client, int actor) {
    // The client is compared too, because a peer in this process has its own view of the same
    // actor's wolf; matching on the actor number alone could return that copy. The template name
    // rules out the chat channel, which is a view owned by the same actor.
    for (auto* view : engine::Engine::Get().FindObjectsOfType<platform::RoomView>())
        if (view->Client() == &client && view->OwnerActorNumber() == actor &&
            view->Owner().Name() != Kestrune::Chat::CHANNEL_TEMPLATE)
            return view;
    return nullptr;
}

// Gives an empty string outside a room, so `look` then shows none of these lines, the likes and
// chat included.
std::string DescribeRoom() {
    platform::RoomClient* client = Client();
    if (!client || !client->InRoom()) return {};
    const auto room = client->CurrentRoom();
    if (!room) return {};
    std::string text = "room: " + Kestrune::RoomNameUtility::GetDisplayRoomName(room->name) + " | " +
                       (client->OfflineMode() ? "offline" : "online") + " | players " +
                       std::to_string(room->playerCount) + "/" + std::to_string(room->maxPlayers) + "\n";
    auto& properties = Kestrune::IPlayerRoomProperties::Find();
    for (int actor : client->PlayerNumbers()) {
        const auto name = client->PlayerName(actor);
        // A number whose name can't be looked up is skipped, so fewer player lines may appear than
        // the count in the heading.
        if (!name) continue;
        text += "  player " + std::to_string(actor) + " '" + *name + "'" +
                (actor == client->LocalActorNumber() ? " (you)" : "") + " | level " +
                std::to_string(Kestrune::PlayerPhotonProperties::GetPlayerLevel(*client, actor)) +
                " | wolf evolution " + std::to_string(properties.GetWolfEvolution(*client, actor)) + ", " +
                std::string(Kestrune::PersonalityName(properties.GetWolfPersonality(*client, actor))) +
                " | likes " + std::to_string(Kestrune::LikesController::GetLikes(*client, actor)) + "\n";
    }
    // Likes and chat are tested separately, so a scene with only one of them still shows its part.
    if (auto* likes = Kestrune::LikesController::Instance())
        text += "likes left today: " + std::to_string(likes->Model().GetLikesRemainingToday()) + "\n";
    if (const Kestrune::Chat* chat = Kestrune::Chat::Instance())
        for (const auto& line : chat->Messages())
            text += "chat: " + engine::ui::StripMarkup(line.Text) + "\n";
    return text;
}

// Developer mode: other players of this process's room service, to meet in the room.
struct Peers {
    // Owns each peer's client under the peer's name; erasing an entry destroys the client.
    std::map<std::string, std::unique_ptr<platform::InProcessRoomClient>> clients;
    // View id of each peer's chat channel object, through which its messages are sent. Zero means
    // the channel has not been made yet.
    std::map<std::string, int> channels;
};

}  // namespace

void InstallRooms(FrontEnd& frontEnd) {
    frontEnd.AddLookSection(DescribeRoom);
    frontEnd.AddCommand("rooms", "rooms", "list the rooms the room service shows",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            platform::RoomClient* client = Client();
                            // One test covers both refusals, and the message is chosen by whether
                            // the client exists.
                            if (!args.empty() || !client) {
                                error = client ? "rooms takes nothing" : "there is no room service";
                                return false;
                            }
                            const auto list = client->RoomList();
                            if (list.empty()) frontEnd.Out() << "No rooms are listed.\n";
                            for (const auto& room : list)
                                frontEnd.Out()
                                    << "  " << Kestrune::RoomNameUtility::GetDisplayRoomName(room.name)
                                    << " | " << room.playerCount << "/" << room.maxPlayers << '\n';
                            return true;
                        });
    frontEnd.AddCommand("chat", "chat TEXT", "say TEXT in the room's chat",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            Kestrune::Chat* chat = Kestrune::Chat::Instance();
                            if (args.empty() || !chat) {
                                error = chat ? "chat needs a text" : "there is no chat in this scene";
                                return false;
                            }
                            // A refusal is the chat's answer to the player, as its toast would show it.
                            const std::string info = chat->SendChatMessage(JoinArgs(args, 0));
                            // An empty answer means the message went out; anything else is shown
                            // as it stands, and the command still counts as successful.
                            frontEnd.Out() << (info.empty() ? "said" : info) << '\n';
                            return true;
                        });
    frontEnd.AddCommand("like", "like NAME", "give a like to the wolf of the player NAME in the room",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            platform::RoomClient* client = Client();
                            Kestrune::LikesController* likes = Kestrune::LikesController::Instance();
                            if (args.size() != 1 || !client || !likes) {
                                error = likes ? "like takes one player's name"
                                              : "there are no likes in this scene";
                                return false;
                            }
                            const auto actor = ActorNamed(*client, args[0]);
                            // A name that nobody has leaves `wolf` null without searching the
                            // views.
                            platform::RoomView* wolf = actor ? WolfOf(*client, *actor) : nullptr;
                            // `wolf` is tested first because it is non-null only when `actor`
                            // holds a value, which makes `*actor` valid on the right. The local
                            // player's own wolf is refused with the same message.
                            if (!wolf || *actor == client->LocalActorNumber()) {
                                error = "no other player's wolf named '" + args[0] + "' is in the room";
                                return false;
                            }
                            // A false result is reported to the player as having no likes left.
                            if (!likes->GiveLikeToHorse(*wolf)) {
                                error = std::string(Kestrune::LikesController::NO_LIKES_LEFT);
                                return false;
                            }
                            frontEnd.Out() << "liked\n";
                            return true;
                        });

    // Shared by the command and the shutdown step, since both outlive this function. The step
    // destroys the peers' clients at shutdown instead of leaving them until the command's closure
    // is released.
    auto peers = std::make_shared<Peers>();
    frontEnd.AddShutdownStep([peers] { peers->clients.clear(); });
    frontEnd.AddCommand(
        "peer", "peer NAME join|say TEXT|like|leave",
        "developer mode: another player of this game's room service joins your room, chats, likes your wolf, "
        "leaves",
        [&frontEnd, peers](const FrontEnd::Args& args, std::string& error) {
            // The cast gives null both for a missing client and for one of another kind, so the
            // single null test below covers the two cases.
            auto* client = dynamic_cast<platform::InProcessRoomClient*>(Client());
            if (!frontEnd.Settings().developer || !client || client->OfflineMode() || !client->InRoom()) {
                error = "peers join only a developer run's online room (--developer --online)";
                return false;
            }
            if (args.size() < 2) {
                error = "peer needs a name and what it does";
                return false;
            }
            const std::string& name = args[0];
            // Looking up an unknown name inserts a null entry, which is why "not joined" is tested
            // as null below. `peer` is a reference into the map, so assigning to it stores the
            // client there.
            auto& peer = peers->clients[name];
            if (args[1] == "join") {
                if (peer) {
                    error = name + " is here already";
                    return false;
                }
                // The name is set before connecting and joining, so the peer enters the room under
                // it. It connects with the local client's app version and joins the room the local
                // player is in, which the InRoom() test above allows to be read.
                peer = client->MakePeer();
                peer->SetLocalPlayerName(name);
                peer->ConnectUsingSettings(client->AppVersion());
                peer->JoinRoom(client->CurrentRoom()->name);
                return true;
            }
            // Covers a name that never joined as well as a client that has dropped out of the
            // room; everything below relies on a peer that is in it.
            if (!peer || !peer->InRoom()) {
                error = name + " is not in the room";
                return false;
            }
            // Once in the room, the peer brings a wolf of its own and its chat channel, as a game would.
            int& channel = peers->channels[name];
            // A new map entry starts at zero, so the wolf and the channel are made on the first
            // command after `join`, not by `join` itself. Later commands find the stored id and
            // skip this.
            if (channel == 0) {
                peer->Instantiate(PEER_WOLF_TEMPLATE, {2, 0, 2}, {1, 0, 0, 0}, 0);
                if (auto* made =
                        peer->Instantiate(std::string(Kestrune::Chat::CHANNEL_TEMPLATE), {}, {1, 0, 0, 0}, 0))
                    channel = made->GetComponent<platform::RoomView>()->ViewId();
            }
            // For `peer Ann say hi all` the text starts at index 2 and is "hi all". A bare `say`
            // fails the size test and falls through to the usage message.
            if (args[1] == "say" && args.size() > 2)
                return peer->SendRpc(channel, "SendChatMessage", platform::RpcTarget::All,
                                     {JoinArgs(args, 2)});
            if (args[1] == "like" && args.size() == 2) {
                // Looks for the local player's wolf as this peer sees it: a view that belongs to
                // the peer's client but is owned by the local actor. The call below goes out
                // through the peer, so it needs the id from the peer's own view.
                platform::RoomView* wolf = nullptr;
                for (auto* view : engine::Engine::Get().FindObjectsOfType<platform::RoomView>())
                    if (view->Client() == peer.get() &&
                        view->OwnerActorNumber() == client->LocalActorNumber() &&
                        view->Owner().Name() != Kestrune::Chat::CHANNEL_TEMPLATE)
                        wolf = view;
                if (!wolf) {
                    error = name + " sees no wolf of yours";
                    return false;
                }
                // A like takes two calls, both addressed to the local player alone: the like
                // itself on the wolf's view, then the message about it on the peer's chat channel.
                // The command's result is that of the second.
                peer->SendRpcTo(wolf->ViewId(), Kestrune::LikesController::ADD_LIKE_CALL,
                                wolf->OwnerActorNumber(), {});
                return peer->SendRpcTo(channel, "SendLikeMessage", client->LocalActorNumber(), {});
            }
            if (args[1] == "leave" && args.size() == 2) {
                // This destroys the client and leaves `peer` dangling, so it must not be used
                // afterwards. `name` refers to the command's arguments, not to the map's key, and
                // stays valid for the next line.
                peers->clients.erase(name);
                // Forgetting the id lets a peer that joins again under this name start from zero
                // and make a new wolf and channel.
                peers->channels.erase(name);
                return true;
            }
            // Reached by an unknown word or by a known one with the wrong number of words.
            error = "peer NAME join|say TEXT|like|leave";
            return false;
        });
}

}  // namespace kestrune_app
