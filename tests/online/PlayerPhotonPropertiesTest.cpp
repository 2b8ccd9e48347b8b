#include <gtest/gtest.h>

#include "RoomSupport.h"
#include "app/OversightModel.h"
#include "online/PlayerPhotonProperties.h"
#include "scenes/SceneServices.h"
#include "scenes/WolfPrefabs.h"
#include "wolves/levels/PlayerXpBank.h"

namespace {

using Kestrune::Personality;
using Kestrune::PlayerPhotonProperties;

class PlayerPhotonPropertiesTest : public test::RoomFixture {};

TEST_F(PlayerPhotonPropertiesTest, ASilentPlayerReadsTheDefaultsAndAPeersValuesAreHeldToTheirRanges) {
    PlayerPhotonProperties properties;
    auto peer = Peer("Peer");
    client.ConnectUsingSettings("2.4");
    RunFrames(1);
    client.CreateRoom("MAIN 000001 Den", {12});
    peer->JoinRoom("MAIN 000001 Den");
    RunFrames(1);
    const int other = peer->LocalActorNumber();
    EXPECT_EQ(PlayerPhotonProperties::GetPlayerLevel(client, other), 1);
    EXPECT_EQ(properties.GetWolfEvolution(client, other), 0);
    EXPECT_EQ(properties.GetWolfPersonality(client, other), Personality::Beta);

    struct Case {
        int level, evolution, personality;
        int readLevel, readEvolution;
        Personality readPersonality;
    };
    const Case cases[] = {
        {12, 2, 3, 12, 2, Personality::Omega},
        {-5, 9, 7, 1, 3, Personality::Beta},
        {1000000, -1, -1, Kestrune::PlayerXpBank::MaxPlayerLevel(), 0, Personality::Beta},
    };
    for (const Case& c : cases) {
        peer->SetLocalPlayerProperty(PlayerPhotonProperties::PLAYER_LEVEL_KEY, c.level);
        peer->SetLocalPlayerProperty(PlayerPhotonProperties::WOLF_EVOLUTION_KEY, c.evolution);
        peer->SetLocalPlayerProperty(PlayerPhotonProperties::WOLF_PERSONALITY_KEY, c.personality);
        EXPECT_EQ(PlayerPhotonProperties::GetPlayerLevel(client, other), c.readLevel) << c.level;
        EXPECT_EQ(properties.GetWolfEvolution(client, other), c.readEvolution) << c.evolution;
        EXPECT_EQ(properties.GetWolfPersonality(client, other), c.readPersonality) << c.personality;
    }
    peer->SetLocalPlayerProperty(PlayerPhotonProperties::WOLF_EVOLUTION_KEY, std::string("3"));
    EXPECT_EQ(properties.GetWolfEvolution(client, other), 0);
    EXPECT_TRUE(log.HasSubstring("is not a whole number"));
}

TEST_F(PlayerPhotonPropertiesTest, TheLevelIsPublishedAtTheStartAndAgainAtOnceOnALevelUp) {
    client.ConnectUsingSettings("2.4");
    RunFrames(1);
    client.CreateRoom("MAIN 000001 Den", {12});
    RunFrames(1);
    Kestrune::OversightModel* hub = nullptr;
    Build([&] {
        hub = Create("Oversight")->AddComponent<Kestrune::OversightModel>();
        Kestrune::BuildWolfServices();
        Create("Room")->AddComponent<PlayerPhotonProperties>();
        Kestrune::RegisterMainSceneServices(engine);
    });
    RunFrames(1);
    ASSERT_TRUE(hub->GetPlayerXpBank());
    const int me = client.LocalActorNumber();
    EXPECT_EQ(PlayerPhotonProperties::GetPlayerLevel(client, me), hub->GetPlayerXpBank()->PlayerLevel());
    hub->GetPlayerXpBank()->AnnouncePlayerLevel(7);
    EXPECT_EQ(PlayerPhotonProperties::GetPlayerLevel(client, me), 7);
}

}  // namespace
