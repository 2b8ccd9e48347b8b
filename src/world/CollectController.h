#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Service.h"

namespace Kestrune {

class DestroyUIObject;
class RewardPopupUI;

// Shows a reward of gold, gems, player experience and meat the visible way: icons fly from where it
// came from (the reward popup, or a point of the world) to the counters, each carrying its share.
// The amounts themselves are credited and saved by the hub before the icons fly, so an icon that never
// lands (the scene is left) loses nothing; the icons only tell how the reward adds up.
class CollectController : public engine::Component {
public:
    enum Resource { GOLD = 0, GEMS = 1, XP = 2, MEAT = 3 };

    engine::Ref<RewardPopupUI> rewardPopupUI;
    float timeBetweenSpriteSpawn = 0.3f;
    int maxSprites = 0;

    void OnDestroy() override;

    void AddResourcesToBankFromReward(int numHorseshoes, int numGems, int numGlobalXP, int numFood);
    void AddResourcesToBankFromWorld(int numHorseshoes, int numGems, int numGlobalXP, int numFood,
                                     const engine::Vector3& worldPos);
    void AddResourcesToBank(int numHorseshoes, int numGems, int numGlobalXP, int numFood,
                            const engine::Vector3& startPos, bool isWorldSpaceObject);
    void CloseReward();

    // What the landed icons of each resource have carried so far.
    int Landed(Resource resource) const { return landed_[resource]; }
    // Icons released and not yet landed.
    int IconsInFlight() const { return inFlight_; }

    // One grant's amounts still to be carried; each grant keeps its own, so overlapping grants add up.
    struct Grant {
        std::array<int, 4> pending{};
        int cap = 1;
    };

    // The share of one landing icon: 1 while the pending amount is within the cap, else
    // ceil(pending / cap), lowering the pending amount by one.
    static int GetPointsPerCollectSprite(int& pending, int cap);

    // The landing handlers: each counts what its icon carried (the amounts were credited and saved
    // with the grant).
    void AddWorldHorseshoes(int value);
    void AddPendingHorseshoesToBank(Grant& grant);
    void AddPendingGemsToBank(Grant& grant);
    void AddPendingGlobalXPToBank(Grant& grant);
    void AddPendingFoodToBank(Grant& grant);

private:
    // Starts the icon routine of one resource.
    void StartCollectCoroutine(std::shared_ptr<Grant> grant, Resource resource, engine::Vector3 startPos,
                               bool isWorldSpaceObject);
    engine::Routine CollectResource(std::shared_ptr<Grant> grant, Resource resource, engine::Vector3 startPos,
                                    bool isWorldSpaceObject);
    // The single gold icon of a world pick-up, carrying the whole gold amount.
    void WorldCollectResource(std::shared_ptr<Grant> grant, engine::Vector3 worldPos, int numHorseshoes);
    engine::Routine CloseRewardLater();
    void ReleaseIcon(const std::string& iconTemplate, Resource resource, engine::Vector3 startPos,
                     bool isWorldSpaceObject, int value, std::shared_ptr<Grant> grant);
    void Landed(Resource resource, Grant& grant, int value);
    void Land(Resource resource, int value);

    std::array<int, 4> landed_{};
    int inFlight_ = 0;
};

}  // namespace Kestrune
