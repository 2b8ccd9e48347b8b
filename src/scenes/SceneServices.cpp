/*
 * Finds the components a scene's builder has placed and installs them in the service locator, with
 * one function per scene. Lookups and installers come in pairs: PartOf goes with RegisterPart, so
 * the newest part takes the slot, and FirstPartOf goes with RegisterPartIfFree, so the part
 * already installed keeps it. Mixing the pairs would change which duplicate wins. The functions
 * keep no state of their own and read what the scene holds when they are called, so a part added
 * later is not picked up.
 */
#include "scenes/SceneServices.h"

#include <vector>

#include "app/BattleSceneServices.h"
#include "app/DebugConsole.h"
#include "app/MainSceneGameManager.h"
#include "app/OversightModel.h"
#include "app/OversightQuestHub.h"
#include "app/StateMachine.h"
#include "app/TransDDOL.h"
#include "battle/IAbilityEffects.h"
#include "core/effects/ParticleManager.h"
#include "core/sound/SoundManager.h"
#include "core/time/TimeDelaySpawner.h"
#include "engine/Engine.h"
#include "habitats/BreedController.h"
#include "habitats/HabitatController.h"
#include "online/Chat.h"
#include "online/LikesController.h"
#include "online/PlayerPhotonProperties.h"
#include "progression/chests/ChestContentSpawner.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/ChestService.h"
#include "progression/chests/PrizeResource.h"
#include "progression/events/TimedEventContainer.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/quests/ProgressQuestController.h"
#include "progression/quests/QuestChestOpener.h"
#include "progression/quests/QuestNotifier.h"
#include "progression/rewards/RewardScreenController.h"
#include "progression/shop/ShopMainMenuUIParent.h"
#include "scenes/MainTutorialHub.h"
#include "scenes/OfferObjects.h"
#include "services/ads/AdMobManager.h"
#include "services/social/EarlyFeedbackAsker.h"
#include "services/social/FacebookController.h"
#include "services/social/ScreenshotTaker.h"
#include "services/store/CurrencyIapWindow.h"
#include "services/store/CurrencyPackPopup.h"
#include "services/store/IAPController.h"
#include "services/store/VIPSubscriptionController.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIOverlayDisplayer.h"
#include "wolves/bodies/WolfModelDataHolder.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/currencies/SupplyContainer.h"
#include "world/CollectController.h"
#include "world/FollowTextDisplayer.h"
#include "world/MainViewNavigator.h"
#include "world/PlayerSpawner.h"
#include "world/PreySpawner.h"

namespace Kestrune {

namespace {

// The scene's part of that kind, found once while the scene is built (switched off or not): the last
// one built, as the one installed is the last of its kind.
template <class T>
T* PartOf(engine::Engine& scene) {
    // With two parts built, A and then B, this returns B. An empty list gives null, which
    // RegisterPart takes as nothing to install; back() on an empty vector would be undefined.
    const std::vector<T*> parts = scene.FindObjectsOfType<T>(true);
    return parts.empty() ? nullptr : parts.back();
}

// For the kinds of which the first one stays: the first one built.
template <class T>
T* FirstPartOf(engine::Engine& scene) {
    // With A and then B built and the slot free, A goes in. If an earlier load's part still holds
    // the slot, RegisterPartIfFree drops the result.
    return scene.FindObjectOfType<T>(true);
}

}  // namespace

// Both the Trans and the main table call this. RegisterPart installs without asking whether the
// slot is taken, so the main scene's holder and spawner replace those of the display wolf.
void RegisterWolfServices(engine::Engine& scene) {
    RegisterPart<WolfModelDataHolder>(PartOf<WolfModelDataHolder>(scene));
    RegisterPart<WolfSpawner>(PartOf<WolfSpawner>(scene));
}

// Takes its parts from the caller instead of searching a scene. A member left null installs
// nothing.
void RegisterInitSceneServices(const InitSceneParts& parts) {
    // Kept across loads: a second boot's copies see these in their place and go.
    RegisterPartIfFree<ISceneLoader>(parts.loader);
    RegisterPartIfFree<SoundManager>(parts.sound);
    RegisterPartIfFree<Ads::AdMobManager>(parts.ads);
    // The interface has to follow the class. On a second boot the first ads object keeps the
    // AdMobManager slot, so Is() is false for the new copy and IRewardedAds stays with the first
    // one too. A bare RegisterPart would split the two types between two objects. Null ads do no
    // harm here, as RegisterPart skips them.
    if (engine::Service<Ads::AdMobManager>::Is(parts.ads)) RegisterPart<IRewardedAds>(parts.ads);
}

// The two lines treat duplicates differently: an installed framework stays, while the wolf
// services are replaced.
void RegisterTransSceneServices(engine::Engine& scene) {
    RegisterPartIfFree<UIFramework>(FirstPartOf<UIFramework>(scene));
    RegisterWolfServices(scene);
}

void RegisterStartSceneServices(engine::Engine& scene) {
    RegisterPartIfFree<UIFramework>(FirstPartOf<UIFramework>(scene));
}

// Each line looks up its own part and skips a null, so a scene built with only some of the parts
// still runs through the table.
void RegisterMainSceneServices(engine::Engine& scene) {
    // The player's models: the hub, its quests and the currencies.
    RegisterPart<IOversightHub>(PartOf<OversightModel>(scene));
    // One object serves under two types, so asking for the class or for the interface gives the
    // same notifier.
    RegisterPart<QuestNotifier, IQuestNotice>(PartOf<QuestNotifier>(scene));
    RegisterPart<IQuestHub>(PartOf<OversightQuestHub>(scene));
    RegisterPart<IQuestChestOpener>(PartOf<QuestChestOpener>(scene));
    RegisterPart<ProgressQuestController, IQuestWolfUse>(PartOf<ProgressQuestController>(scene));
    RegisterPart<DailyQuestController>(PartOf<DailyQuestController>(scene));
    RegisterPart<SupplyContainer>(PartOf<SupplyContainer>(scene));
    RegisterWolfServices(scene);
    RegisterPart<ParticleManager>(PartOf<ParticleManager>(scene));

    // The screens.
    RegisterPartIfFree<UIFramework>(FirstPartOf<UIFramework>(scene));
    RegisterPart<MainSceneUIManager>(PartOf<MainSceneUIManager>(scene));
    RegisterPart<IUIOverlayDisplayer>(PartOf<UIOverlayDisplayer>(scene));
    RegisterPart<IFollowTextDisplayer>(PartOf<FollowTextDisplayer>(scene));
    // The shop is installed under its two interfaces and not under its own class, so callers have
    // to ask for the interface they need.
    RegisterPart<IShopNavigator, IShopTabs>(PartOf<ShopMainMenuUIParent>(scene));
    RegisterPart<HabitatController>(PartOf<HabitatController>(scene));
    RegisterPartIfFree<TimeDelaySpawner>(FirstPartOf<TimeDelaySpawner>(scene));
    RegisterPart<BreedController>(PartOf<BreedController>(scene));
    RegisterPart<CollectController>(PartOf<CollectController>(scene));
    RegisterPart<IRewardScreen>(PartOf<RewardScreenController>(scene));
    RegisterPart<TimedEventContainer>(PartOf<TimedEventContainer>(scene));
    // The chest controller, the prize resource and the content spawner keep the part already
    // installed, while the chest service between them is replaced by the newest one.
    RegisterPartIfFree<ChestController>(FirstPartOf<ChestController>(scene));
    RegisterPartIfFree<PrizeResource>(FirstPartOf<PrizeResource>(scene));
    RegisterPart<IChestService>(PartOf<ChestService>(scene));
    RegisterPartIfFree<ChestContentSpawner>(FirstPartOf<ChestContentSpawner>(scene));
    RegisterPart<CutsceneController>(PartOf<CutsceneController>(scene));
    RegisterPart<DebugConsole>(PartOf<DebugConsole>(scene));

    // The room.
    RegisterPart<IPlayerRoomProperties>(PartOf<PlayerPhotonProperties>(scene));
    RegisterPartIfFree<Chat>(FirstPartOf<Chat>(scene));
    RegisterPart<LikesController>(PartOf<LikesController>(scene));

    // The store and the social side.
    RegisterPart<IAPController>(PartOf<IAPController>(scene));
    RegisterPart<CurrencyIapWindow>(PartOf<CurrencyIapWindow>(scene));
    RegisterPart<CurrencyPackPopup>(PartOf<CurrencyPackPopup>(scene));
    RegisterPart<IVipSubscription>(PartOf<VIPSubscriptionController>(scene));
    RegisterPart<ScreenshotTaker>(PartOf<ScreenshotTaker>(scene));
    RegisterPart<FacebookController>(PartOf<FacebookController>(scene));
    RegisterPart<IFeedbackAsker, IRateLink>(PartOf<EarlyFeedbackAsker>(scene));
    RegisterOfferServices(scene);

    // The world.
    RegisterPart<MainViewNavigator>(PartOf<MainViewNavigator>(scene));
    RegisterPart<PlayerSpawner>(PartOf<PlayerSpawner>(scene));
    RegisterPart<PreySpawner>(PartOf<PreySpawner>(scene));

    // The game states, the battle and the tutorial.
    RegisterPart<IGameStateMachine>(PartOf<StateMachine>(scene));
    RegisterPart<MainSceneGameManager>(PartOf<MainSceneGameManager>(scene));
    // Looked up once because two services come from it: the part itself and the object its
    // Effects() returns. The check is needed here since Effects() is called on the pointer before
    // RegisterPart could skip a null.
    if (auto* battle = PartOf<BattleSceneServices>(scene)) {
        RegisterPart<IBattleBodySpawner>(battle);
        RegisterPart<IAbilityEffects>(battle->Effects());
    }
    RegisterPart<ITutorialHub>(PartOf<MainTutorialHub>(scene));
}

}  // namespace Kestrune
