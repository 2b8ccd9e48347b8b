#include "scenes/SceneTemplates.h"

#include "core/time/TimeDelaySpawner.h"
#include "scenes/AreaScene.h"
#include "scenes/BreedScreen.h"
#include "scenes/ChestScreens.h"
#include "scenes/CreaturePrefabs.h"
#include "scenes/HabitatScreen.h"
#include "scenes/OfferObjects.h"
#include "scenes/QuestScreens.h"
#include "scenes/QuickTimeUI.h"
#include "scenes/RoomObjects.h"
#include "scenes/SocialObjects.h"
#include "scenes/StoreObjects.h"
#include "scenes/TreasureScene.h"
#include "scenes/TutorialScene.h"
#include "scenes/WolfPrefabs.h"
#include "world/TreasureAssets.h"

namespace Kestrune {

void RegisterSceneTemplates() {
    TimeDelaySpawner::RegisterTemplate();
    // The treasures' templates come from the shipped treasure data; the world builder registers the
    // ones of the data it is handed again, which for the shipped data are the same.
    if (const TreasureAssets* treasures = TreasureAssets::Main()) RegisterTreasureTemplates(*treasures);
    RegisterGameSceneTemplates();
    RegisterDialogTemplates();
    RegisterWolfPrefabs();
    RegisterQuickTimePrefabs();
    RegisterAreaPrefabs();
    RegisterCreaturePrefabs();
    RegisterQuestPrefabs();
    RegisterChestPrefabs();
    RegisterChestShopTemplates();
    RegisterRewardTemplates();
    RegisterEventTemplates();
    RegisterBattleTemplates();
    RegisterHabitatTemplates();
    RegisterTransformationTemplates();
    RegisterWolfPickerTemplate();
    RegisterGlossaryTemplates();
    RegisterShopTemplates();
    RegisterTutorialTemplates();
    RegisterSocialTemplates();
    RegisterStoreTemplates();
    RegisterOfferTemplates();
    RegisterRoomTemplates();
}

}  // namespace Kestrune
