/*
 * Wires the game onto the front end: opens the save and the unbiased clock, then runs the install
 * functions in a fixed order. Later steps lean on earlier ones: the preference stores are
 * registered before the content step reads the saved language, and a notice about the save waits
 * until that step has had its turn at loading the term tables. Cleanup is queued as shutdown
 * steps, which run in reverse order, so what is opened early here is closed late.
 */
#include <memory>
#include <optional>
#include <string>

#include "AdsCommands.h"
#include "BackKeyCommand.h"
#include "BattleCommands.h"
#include "ChestCommands.h"
#include "ChestShopCommands.h"
#include "ChestSlotCommands.h"
#include "CreatureCommands.h"
#include "CutsceneCommands.h"
#include "DeveloperCommands.h"
#include "EventCommands.h"
#include "FollowCommands.h"
#include "FrontEnd.h"
#include "GameServices.h"
#include "HabitatCommands.h"
#include "HuntCommands.h"
#include "OfferCommands.h"
#include "QteCommands.h"
#include "QuestCommands.h"
#include "RewardCommands.h"
#include "RoomCommands.h"
#include "SocialCommands.h"
#include "SteeringCommands.h"
#include "StoreCommands.h"
#include "StoryCommands.h"
#include "TreasureCommands.h"
#include "TutorialCommands.h"
#include "UICommands.h"
#include "WorldCommands.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/i18n/Localization.h"
#include "platform/DeviceClock.h"
#include "platform/PreferenceStores.h"
#include "platform/SqlitePrefsDatabase.h"
#include "platform/UnbiasedClock.h"

namespace kestrune_app {

namespace {

using SaveNotice = platform::SqlitePrefsDatabase::Notice;

void TellSaveNotice(FrontEnd& frontEnd, const SaveNotice& notice) {
    frontEnd.Notify(engine::i18n::Localization::Shared().Render(notice.term, notice.parameters));
}

// The save: both preference stores in prefs.db, committed at the end of every frame, and the
// unbiased clock's base beside it. Returns what the player must be told about the save, once the
// term tables are loaded.
std::optional<SaveNotice> OpenSave(FrontEnd& frontEnd) {
    const std::string& dir = frontEnd.Settings().saveDir;
    std::optional<SaveNotice> notice;
    // Open may give no database. Then neither store is registered and no commit is hooked up,
    // `notice` keeps what Open wrote, and the clock below still starts.
    std::shared_ptr<platform::SqlitePrefsDatabase> db = platform::SqlitePrefsDatabase::Open(dir, &notice);
    if (db) {
        engine::Service<platform::PlainStore>::Register(&db->Plain());
        engine::Service<platform::SecondStore>::Register(&db->Second());
        // On success the database's startup notice replaces whatever Open wrote.
        notice = db->StartupNotice();
        // The handler holds a bare pointer, so the shutdown step below, which owns `db`, has to
        // disconnect it before the database goes.
        auto commit = std::make_shared<engine::Connection>(
            frontEnd.Engine().FrameEnded.Subscribe([raw = db.get()] { raw->CommitFrame(); }));
        // A save that keeps failing, and one that works again, is told as it happens.
        auto failing =
            std::make_shared<engine::Connection>(db->SaveFailingChanged.Subscribe([&frontEnd](bool failing) {
                using Database = platform::SqlitePrefsDatabase;
                TellSaveNotice(
                    frontEnd,
                    {std::string(failing ? Database::FAILING_TERM : Database::SAVING_AGAIN_TERM), {}});
            }));
        // Order matters: commits stop before the database closes, while the failure signal stays
        // connected through Close, so a change reported by the closing itself can still reach the
        // player. The stores are unregistered last.
        frontEnd.AddShutdownStep([db, commit, failing] {
            commit->Disconnect();
            db->Close();
            failing->Disconnect();
            engine::Service<platform::PlainStore>::Reset();
            engine::Service<platform::SecondStore>::Reset();
        });
    }

    auto clock = std::make_shared<platform::UnbiasedClock>(platform::DeviceClock::Instance());
    // A run on a fixed --clock starts there, not where the saved clock would continue.
    clock->Start(dir, frontEnd.Settings().clock ? platform::UnbiasedClock::Base::DeviceTime
                                                : platform::UnbiasedClock::Base::Saved);
    engine::Service<const platform::UnbiasedClock>::Register(clock.get());
    // Added after the save's step and therefore run before it: the clock's base is written while
    // the database is still open.
    frontEnd.AddShutdownStep([clock] {
        clock->Save();
        engine::Service<const platform::UnbiasedClock>::Reset();
    });
    return notice;
}

}  // namespace

void InstallGame(FrontEnd& frontEnd) {
    InstallDeveloper(frontEnd);
    const std::optional<SaveNotice> saveNotice = OpenSave(frontEnd);
    InstallDeviceServices(frontEnd);
    // A failed load in here does not end this list: StopStart records the message, the remaining
    // installs still run, and Run() then refuses to start.
    InstallContent(frontEnd);
    InstallStore(frontEnd);
    InstallSocial(frontEnd);
    InstallOutsideServices(frontEnd);
    if (saveNotice) TellSaveNotice(frontEnd, *saveNotice);
    InstallRewards(frontEnd);
    InstallChests(frontEnd);
    InstallChestSlots(frontEnd);
    InstallChestShop(frontEnd);
    InstallEvents(frontEnd);
    InstallOffers(frontEnd);
    InstallBoot(frontEnd);
    InstallQuickTime(frontEnd);
    InstallUI(frontEnd);
    InstallHabitatCommands(frontEnd);
    InstallWorld(frontEnd);
    InstallCreatures(frontEnd);
    InstallTreasures(frontEnd);
    InstallHunt(frontEnd);
    InstallBattle(frontEnd);
    InstallFollow(frontEnd);
    InstallTutorial(frontEnd);
    InstallStory(frontEnd);
    InstallCutscenes(frontEnd);
    InstallSteering(frontEnd);
    InstallBackKey(frontEnd);
    InstallQuests(frontEnd);
    InstallRooms(frontEnd);
}

}  // namespace kestrune_app
