#pragma once

#include <string_view>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace Kestrune {

class PlayerXpBank;
class XPandLevelBank;

// What the quest books and controllers need of the main-scene hub (OversightModel, above them): the
// player's level and experience banks, the rewards it grants and its messages. The hub's side is
// OversightQuestHub; tests give a fake.
class IQuestHub {
public:
    virtual ~IQuestHub() = default;

    // None until the hub has made its banks.
    virtual PlayerXpBank* GetPlayerXpBank() = 0;
    virtual XPandLevelBank* GetXpAndLevelBank() = 0;
    // The gold and gems of a new player level.
    virtual void GrantLevelUpRewards(int newPlayerLevel) = 0;
    // Amounts of 0 or less are skipped; experience goes to the player's level bar.
    virtual void GiveReward(int gold, int gems, int playerXp) = 0;
    virtual void ShowGemIAP(int gemCost) = 0;
    virtual void ShowInfo(std::string_view term) = 0;
    // The body of the wolf the player plays in the world; none when it has none.
    virtual engine::GameObject* CurrentWolf() = 0;

    // The hub registered with engine::Service<IQuestHub> (the scene's table installs the scene's),
    // unless it is a scene object of another engine; none when it has none.
    static IQuestHub* Find(engine::Engine& engine);
};

}  // namespace Kestrune
