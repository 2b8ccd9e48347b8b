/*
 * Brings the saved preferences up to date, schedules the reminders and then picks which main-scene
 * load to start. The preference stores are the state that its steps share, and OnBegin takes those
 * steps in a fixed order. A save without a Mode gets the offline load, while one with a Mode is
 * given a player name first and then the normal load. Neither load starts after a wipe of an
 * unfinished story or when no loader is found.
 */
#include "app/Init.h"

#include "app/MainTutorialStage.h"
#include "app/TransDDOL.h"
#include "core/time/PreferencesUtility.h"
#include "core/util/FixedPlayerNames.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/i18n/Localization.h"
#include "platform/ArrayPrefs.h"
#include "platform/DeviceClock.h"
#include "platform/LocalNotifications.h"
#include "platform/PreferenceStores.h"
#include "platform/RoomClient.h"
#include "services/social/PushNotificationTextGenerator.h"

namespace Kestrune {

void Init::OnCreate() {
    platform::Prefs::Plain().SetString("Platform", "Android");
}

void Init::SetNextDayNotification() {
    auto [title, text] = PushNotificationTextGenerator::GetNextDayNotificationPair();
    // The device's own local time: a reminder is about the player's day, not the game clock.
    const platform::DateTime due = platform::DeviceClock::Instance().Now().AddHours(24);
    platform::LocalNotifications::Instance().ScheduleOneShot(
        due, std::string(title), std::string(text), PushNotificationTextGenerator::NEXT_DAY_NOTIFICATION_ID);
}

// The first reminder is due 3 days from now and then repeats every 259200 seconds, which is 3 x
// 86400, so also 3 days. The two constants are separate, so changing one leaves the other as it
// was.
void Init::SetRepeatingNotification() {
    auto [title, text] = PushNotificationTextGenerator::GetRepeatingNotificationPair();
    const platform::DateTime due =
        platform::DeviceClock::Instance().Now().AddDays(DAYS_UNTIL_REPEATING_NOTIFICATION);
    platform::LocalNotifications::Instance().ScheduleRepeating(
        due, REPEATING_NOTIFICATION_INTERVAL_SECONDS, std::string(title), std::string(text),
        PushNotificationTextGenerator::REPEATING_NOTIFICATION_ID);
}

engine::GameObject* Init::FindScriptsDDOL() {
    // After a reset the reloaded boot scene briefly holds a duplicate that is on its way out; the one
    // carrying the live loader is meant.
    auto found = engine::Engine::Get().FindGameObjectsWithTag("ScriptsDDOL");
    // Without the null check on the loader, an object with no TransDDOL would match a null
    // Instance. If nothing matches, the first tagged object is returned, so the caller still has
    // to check for a loader.
    for (auto* object : found)
        if (auto* loader = object->GetComponent<TransDDOL>(); loader && loader == TransDDOL::Instance())
            return object;
    return found.empty() ? nullptr : found.front();
}

void Init::OnBegin() {
    auto& plain = platform::Prefs::Plain();
    auto& second = platform::Prefs::Second();

    if (!platform::LocalNotifications::Instance().Initialize(false, 0, false))
        engine::Log::Warning("Initialisation of the notification service failed");
    SetNextDayNotification();
    SetRepeatingNotification();

    if (plain.HasKey("Mode") && !platform::ArrayPrefs::GetBool("LanguageSet")) {
        engine::i18n::Localization::Shared().SetLanguage("English");
        platform::ArrayPrefs::SetBool("LanguageSet", true);
    }

    if (!second.HasKey("GameVersion")) {
        // An unstamped save whose Mode is "Game" ends at 1; any other, including a first run with
        // no Mode, keeps 2.
        second.SetInt("GameVersion", 2);
        if (plain.GetString("Mode") == "Game") second.SetInt("GameVersion", 1);
    }

    scriptsDDOL = FindScriptsDDOL();

    // A true result from the wipe ends the boot here; on false it carries on with the save as it
    // stands.
    if (platform::ArrayPrefs::GetBool(MainTutorialStage::STORY_DIRTY_KEY) &&
        !platform::ArrayPrefs::GetBool(MainTutorialStage::STORY_COMPLETE_KEY) &&
        MainTutorialStage::WipeUnlessPurchased("the intro story was left unfinished"))
        return;

    TransDDOL* loader = scriptsDDOL ? scriptsDDOL->GetComponent<TransDDOL>() : nullptr;
    if (!loader) {
        engine::Log::Error(
            "The boot scene has no object tagged \"ScriptsDDOL\" with a TransDDOL; the game cannot go on");
        return;
    }

    if (!plain.HasKey("Mode")) {
        loader->LoadMainSceneOffline();
        return;
    }

    std::string playerName = second.GetString("PlayerName");
    // The random name is stored at once, so later boots reuse it.
    if (playerName.empty()) {
        playerName = FixedPlayerNames::GetRandomName();
        second.SetString("PlayerName", playerName);
    }
    platform::RoomClient::Instance().SetLocalPlayerName(playerName);
    loader->LoadMainScene();
}

}  // namespace Kestrune
