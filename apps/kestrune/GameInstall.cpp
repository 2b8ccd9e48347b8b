#include <memory>

#include "BackKeyCommand.h"
#include "FrontEnd.h"
#include "HabitatCommands.h"
#include "GameServices.h"
#include "QteCommands.h"
#include "UICommands.h"
#include "CreatureCommands.h"
#include "WorldCommands.h"
#include "engine/Log.h"
#include "platform/DeviceClock.h"
#include "platform/PreferenceStores.h"
#include "platform/SqlitePrefsDatabase.h"
#include "platform/UnbiasedClock.h"

namespace kestrune_app {

namespace {

// The save: both preference stores in prefs.db, committed at the end of every frame, and the
// unbiased clock's base beside it.
void OpenSave(FrontEnd& frontEnd) {
    const std::string& dir = frontEnd.Settings().saveDir;
    std::shared_ptr<platform::SqlitePrefsDatabase> db = platform::SqlitePrefsDatabase::Open(dir);
    if (db) {
        platform::Prefs::Install(&db->Plain(), &db->Second());
        if (db->StartupNotice()) frontEnd.Notify(*db->StartupNotice());
        auto commit = std::make_shared<engine::Connection>(
            frontEnd.Engine().FrameEnded.Subscribe([raw = db.get()] { raw->CommitFrame(); }));
        frontEnd.AddShutdownStep([db, commit] {
            commit->Disconnect();
            db->Close();
            platform::Prefs::Install(nullptr, nullptr);
        });
    } else {
        frontEnd.Notify("The save in " + dir + " could not be opened; this game will not be saved.");
    }

    auto clock = std::make_shared<platform::UnbiasedClock>(platform::DeviceClock::Instance());
    // A run on a fixed --clock starts there, not where the saved clock would continue.
    clock->Start(dir, frontEnd.Settings().clock ? platform::UnbiasedClock::Base::DeviceTime
                                                : platform::UnbiasedClock::Base::Saved);
    platform::UnbiasedClock::Install(clock.get());
    frontEnd.AddShutdownStep([clock] {
        clock->Save();
        platform::UnbiasedClock::Install(nullptr);
    });
}

}  // namespace

void InstallGame(FrontEnd& frontEnd) {
    OpenSave(frontEnd);
    InstallDeviceServices(frontEnd);
    InstallContent(frontEnd);
    InstallBoot(frontEnd);
    InstallQuickTime(frontEnd);
    InstallUI(frontEnd);
    InstallHabitatCommands(frontEnd);
    InstallWorld(frontEnd);
    InstallCreatures(frontEnd);
    InstallBackKey(frontEnd);
}

}  // namespace kestrune_app
