#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "online/LikesModel.h"

namespace platform {
class RoomClient;
class RoomView;
struct RpcCall;
}  // namespace platform

namespace Kestrune {

class CharacterEntity;
class IOversightHub;
class LikesUI;

// The main scene's likes: the player gives another player's wolf up to 10 likes a day; the like goes to
// the wolf's owner, whose current wolf counts it, saves it and publishes the new count. An owner takes
// no more than a day's allowance from any one sender, whatever the sender's game claims.
class LikesController : public engine::Component {
public:
    static constexpr const char* LIKES_PROPERTY_KEY = "likesCount";
    static constexpr const char* ADD_LIKE_CALL = "AddLikeToCurrentWolf";
    static constexpr std::string_view NO_LIKES_LEFT = "You have used all your likes for today.";

    static LikesController* Instance();

    void OnCreate() override;
    void OnBegin() override;
    void OnDestroy() override;

    void WolfChanged(CharacterEntity& character);
    // True when a like was given to the owner of that wolf.
    bool GiveLikeToHorse(platform::RoomView& wolfNetworkView);
    void AddLikeToCurrentWolf(const platform::RpcCall& call);
    void UpdateLikesCount(const CharacterEntity& character);
    int UpdateRemainingLikes();
    // What a player published as its wolf's likes: 0 when absent or nonsense.
    static int GetLikes(const platform::RoomClient& client, int actorNumber);

    LikesModel& Model() { return *likesModel; }
    // Editor data: the sound of a like given.
    std::string likeSound = "like";
    engine::Ref<LikesUI> likesUI;
    IOversightHub* oversightModel = nullptr;
    int remainingLikes = 0;

private:
    void ListenOnBody(engine::Transform& body);

    std::unique_ptr<LikesModel> likesModel;
    std::map<std::pair<std::string, int>, int> receivedToday_;  // (day, sender) -> likes taken
    engine::Connection wolfSet_, bodyChanged_;
};

}  // namespace Kestrune
