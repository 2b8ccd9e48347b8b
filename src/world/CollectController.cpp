/*
 * Turns a granted amount into icons that fly to the counters, and tallies what they carried.
 * AddResourcesToBank builds a Grant shared by the routines and landing callbacks it starts. World
 * gold leaves as one icon with its whole value; the other positive amounts get a routine apiece
 * that releases icons at intervals. ReleaseIcon's callback passes through Landed and the handler
 * of the resource to Land, which adds to landed_.
 */
#include "world/CollectController.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/TweenPosition.h"
#include "ui/framework/RewardPopupUI.h"
#include "ui/framework/UISounds.h"
#include "ui/widgets/DestroyUIObject.h"

namespace Kestrune {

namespace {
constexpr double CLOSE_REWARD_AFTER = 2.0;
}  // namespace

void CollectController::OnDestroy() {
    engine::Service<CollectController>::Unregister(this);
}

// Without a popup the amounts still go through, starting from the origin, and icons that cannot be
// made land at once.
void CollectController::AddResourcesToBankFromReward(int numHorseshoes, int numGems, int numGlobalXP,
                                                     int numFood) {
    RewardPopupUI* popup = rewardPopupUI.Get();
    engine::Vector3 start{0, 0, 0};
    if (popup) {
        popup->SetReward(numHorseshoes, numGems, numGlobalXP, numFood);
        popup->Show();
        start = popup->Owner().transform.Position();
        StartRoutine(CloseRewardLater());
    }
    AddResourcesToBank(numHorseshoes, numGems, numGlobalXP, numFood, start, false);
}

void CollectController::AddResourcesToBankFromWorld(int numHorseshoes, int numGems, int numGlobalXP,
                                                    int numFood, const engine::Vector3& worldPos) {
    AddResourcesToBank(numHorseshoes, numGems, numGlobalXP, numFood, worldPos, true);
}

engine::Routine CollectController::CloseRewardLater() {
    co_await engine::WaitSeconds(CLOSE_REWARD_AFTER);
    CloseReward();
}

void CollectController::CloseReward() {
    if (RewardPopupUI* popup = rewardPopupUI.Get()) popup->Hide();
}

void CollectController::AddResourcesToBank(int numHorseshoes, int numGems, int numGlobalXP, int numFood,
                                           const engine::Vector3& startPos, bool isWorldSpaceObject) {
    const RewardPopupUI* popup = rewardPopupUI.Get();
    const int cap =
        popup ? (isWorldSpaceObject ? popup->maxWorldCollectSprites : popup->maxRewardCollectSprites)
              : (isWorldSpaceObject ? 1 : 20);
    // At least 1, because the cap limits the icon count and is also the divisor in
    // GetPointsPerCollectSprite. The grant takes its own copy, so a later call that changes
    // maxSprites leaves icons already on their way with the cap they were counted by.
    maxSprites = std::max(cap, 1);
    auto grant = std::make_shared<Grant>();
    grant->pending = {numHorseshoes, numGems, numGlobalXP, numFood};
    grant->cap = maxSprites;
    if (isWorldSpaceObject) {
        if (numHorseshoes > 0) WorldCollectResource(grant, startPos, numHorseshoes);
        // The single icon above carries this gold as its own value, so the amount is cleared to
        // keep the loop below from sending it again.
        grant->pending[GOLD] = 0;
    }
    for (Resource resource : {GOLD, GEMS, XP, MEAT})
        if (grant->pending[resource] > 0)
            StartCollectCoroutine(grant, resource, startPos, isWorldSpaceObject);
}

void CollectController::StartCollectCoroutine(std::shared_ptr<Grant> grant, Resource resource,
                                              engine::Vector3 startPos, bool isWorldSpaceObject) {
    StartRoutine(CollectResource(std::move(grant), resource, startPos, isWorldSpaceObject));
}

void CollectController::WorldCollectResource(std::shared_ptr<Grant> grant, engine::Vector3 worldPos,
                                             int numHorseshoes) {
    if (const RewardPopupUI* popup = rewardPopupUI.Get())
        ReleaseIcon(popup->collectHorseshoe, GOLD, worldPos, true, numHorseshoes, std::move(grant));
}

// Lowering pending by one per icon makes the rounded-up shares add up exactly. With 50 pending and
// a cap of 20, the first ten icons (50 down to 41) carry 3 and the next ten (40 down to 31) carry
// 2, which is 50. With 25, five icons carry 2; pending then stays at 20 and the other fifteen
// carry 1, again 25. This holds when exactly min(cap, pending) icons land, the number
// CollectResource releases.
int CollectController::GetPointsPerCollectSprite(int& pending, int cap) {
    if (pending <= cap) return 1;
    const int share = (pending + cap - 1) / cap;
    --pending;
    return share;
}

engine::Routine CollectController::CollectResource(std::shared_ptr<Grant> grant, Resource resource,
                                                   engine::Vector3 startPos, bool isWorldSpaceObject) {
    // Fixed before the first wait, since icons that land while later ones are still being released
    // lower pending.
    const int icons = std::min(grant->cap, grant->pending[resource]);
    for (int i = 0; i < icons; ++i) {
        if (i > 0) co_await engine::WaitSeconds(timeBetweenSpriteSpawn);
        // Fetched anew for each icon, as the popup may have gone during the wait. An empty
        // template makes ReleaseIcon land the share without an icon.
        const RewardPopupUI* popup = rewardPopupUI.Get();
        const std::string iconTemplate = !popup             ? std::string()
                                         : resource == GOLD ? popup->collectHorseshoe
                                         : resource == GEMS ? popup->collectGem
                                         : resource == XP   ? popup->collectGlobalXP
                                                            : popup->collectFood;
        ReleaseIcon(iconTemplate, resource, startPos, isWorldSpaceObject, 0, grant);
    }
}

// A value above 0 is the icon's whole load; 0 means the share is worked out from the grant on
// landing. With no counter to fly to, the icon's end is its start.
void CollectController::ReleaseIcon(const std::string& iconTemplate, Resource resource,
                                    engine::Vector3 startPos, bool isWorldSpaceObject, int value,
                                    std::shared_ptr<Grant> grant) {
    RewardPopupUI* popup = rewardPopupUI.Get();
    engine::GameObject* counter = !popup             ? nullptr
                                  : resource == GOLD ? popup->horseshoeBank.Get()
                                  : resource == GEMS ? popup->gemBank.Get()
                                  : resource == XP   ? popup->globalXpBank.Get()
                                                     : popup->foodBank.Get();
    const engine::Vector3 end = counter ? counter->transform.Position() : startPos;
    engine::GameObject* icon =
        popup && !iconTemplate.empty()
            ? popup->SetAndFlyCollectItem(iconTemplate, startPos, end, true, isWorldSpaceObject)
            : nullptr;
    auto* carrier = icon ? icon->GetComponent<DestroyUIObject>() : nullptr;
    auto* tween = icon ? icon->GetComponent<engine::ui::TweenPosition>() : nullptr;
    // The share is taken when the icon lands, from what its grant still has to carry.
    auto land = [self = engine::Ref<CollectController>(this), grant, resource, value] {
        // The icon can outlive this controller, so the callback holds a Ref and does nothing once
        // the controller is gone. The captured grant stays alive until the last callback is
        // released.
        CollectController* controller = self.Get();
        if (!controller) return;
        --controller->inFlight_;
        controller->Landed(resource, *grant, value);
    };
    // Counted before either path below, because land() takes one off even when it is called right
    // here.
    ++inFlight_;
    // An icon needs both its carrier and its tween to arrive. Lacking either, it is removed and
    // its share is counted immediately, so the tally stays complete.
    if (!carrier || !tween) {
        if (icon) icon->OwnerEngine().Destroy(icon);
        land();
        return;
    }
    carrier->value = value;
    tween->AddFinishedOnce([land, ref = engine::Ref<DestroyUIObject>(carrier)] {
        land();
        if (DestroyUIObject* arrived = ref.Get()) arrived->Destroy();
    });
    tween->PlayForward();
}

void CollectController::Landed(Resource resource, Grant& grant, int value) {
    // World gold goes in as it is and leaves the grant's pending amounts alone.
    if (value > 0 && resource == GOLD) return AddWorldHorseshoes(value);
    switch (resource) {
        case GOLD:
            return AddPendingHorseshoesToBank(grant);
        case GEMS:
            return AddPendingGemsToBank(grant);
        case XP:
            return AddPendingGlobalXPToBank(grant);
        case MEAT:
            return AddPendingFoodToBank(grant);
    }
}

void CollectController::AddWorldHorseshoes(int value) {
    Land(GOLD, value);
}

void CollectController::AddPendingHorseshoesToBank(Grant& grant) {
    Land(GOLD, GetPointsPerCollectSprite(grant.pending[GOLD], grant.cap));
}

void CollectController::AddPendingGemsToBank(Grant& grant) {
    Land(GEMS, GetPointsPerCollectSprite(grant.pending[GEMS], grant.cap));
}

void CollectController::AddPendingGlobalXPToBank(Grant& grant) {
    Land(XP, GetPointsPerCollectSprite(grant.pending[XP], grant.cap));
}

void CollectController::AddPendingFoodToBank(Grant& grant) {
    Land(MEAT, GetPointsPerCollectSprite(grant.pending[MEAT], grant.cap));
}

void CollectController::Land(Resource resource, int value) {
    landed_[resource] += value;
    UISounds::PlayCounterIncrement(true);
}

}  // namespace Kestrune
