#pragma once

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "abilities/LevelUpRewardsGenerator.h"
#include "app/MainSceneGameManager.h"
#include "app/StateMachine.h"
#include "app/TransDDOL.h"
#include "core/sound/SoundManager.h"
#include "core/time/PreferencesUtility.h"
#include "engine/Service.h"
#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/AudioSource.h"
#include "engine/i18n/Localization.h"
#include "game/OutsideServices.h"
#include "platform/DeviceClock.h"
#include "platform/FakeDeviceClock.h"
#include "platform/InProcessRoomClient.h"
#include "platform/InProcessRoomService.h"
#include "platform/LocalNotifications.h"
#include "platform/PreferenceStores.h"
#include "platform/RecordingLocalNotifications.h"
#include "platform/RoomClient.h"
#include "scenes/GameScenes.h"
#include "scenes/OfferObjects.h"
#include "wolves/roster/CharacterManager.h"

namespace test {

// The game's scenes on a fresh engine with in-memory stores, a fake device clock, recorded notifications
// and an in-process room client whose callbacks go through the engine's main-thread queue; the outside
// services (remote configuration, ads, analytics) in memory.
class BootFixture : public EngineFixture {
protected:
    BootFixture() {
        platform::Prefs::ResetInMemory();
        // The wolves are kept process-wide; a test's game starts on its own fresh save, as a new process.
        Kestrune::CharacterManager::Instance().ClearCachedCharacterData();
        engine::Service<const platform::DeviceClock>::Register(&clock);
        engine::Service<platform::LocalNotifications>::Register(&notifications);
        engine::Service<platform::RoomClient>::Register(&client);
        KnownPlayer();
        // The offers' own draws open popups over every start; the offer tests turn them back on.
        Kestrune::HoldOfferDraws(true);
        Kestrune::PreferencesUtility::SetResetSteps(
            [] { Kestrune::CharacterManager::Instance().ClearCachedCharacterData(); },
            &Kestrune::TransDDOL::ReloadInit);
        engine::AudioClipLibrary::Shared().LoadShippedClips();
        auto& localization = engine::i18n::Localization::Shared();
        localization.LoadTables(KESTRUNE_SOURCE_ASSETS_DIR "/i18n");
        localization.SetLanguage("German");
        Kestrune::RegisterScenes(engine);
        sceneLog_ =
            engine.SceneLoaded.Subscribe([this](const std::string& scene) { loadedScenes.push_back(scene); });
    }
    ~BootFixture() override {
        // The scenes' registration installs the shipped body parts for reward lists.
        Kestrune::LevelUpRewardsGenerator::SetBodyPartsSource(nullptr);
        Kestrune::PreferencesUtility::SetResetSteps(nullptr, nullptr);
        Kestrune::HoldOfferDraws(false);
        engine::Service<platform::RoomClient>::Reset();
        engine::Service<platform::LocalNotifications>::Reset();
        engine::Service<const platform::DeviceClock>::Reset();
        // The language and tables set above would carry into whatever test runs next.
        engine::i18n::Localization::Shared().Reset();
    }

    void Boot() { engine.LoadScene("Init"); }

    OutsideServices outside;
    // The stores start as a player's past the intro story and the main tutorial, whose saves predate
    // the stage key: the boot goes on offline into the main scene's Normal state. NewInstall empties
    // them for the new player's road (the intro story, the wizard, the tutorial).
    static void KnownPlayer() { platform::Prefs::Plain().SetInt("storyboard_isComplete", 1); }
    static void NewInstall() { platform::Prefs::ResetInMemory(); }

    static std::string Language() {
        return std::string(engine::i18n::Localization::Shared().CurrentLanguageName());
    }
    static bool MainMusicPlaying() {
        const Kestrune::SoundManager* sound = engine::Service<Kestrune::SoundManager>::Find();
        const engine::AudioSource* music = sound ? sound->MusicSource() : nullptr;
        return music && music->IsPlaying() && music->clip == sound->mainMusic1;
    }

    static platform::PlainStore& Plain() { return platform::Prefs::Plain(); }
    static platform::SecondStore& Second() { return platform::Prefs::Second(); }
    static Kestrune::TransDDOL* Loader() { return Kestrune::TransDDOL::Instance(); }

    static StateMachine* Machine() {
        auto* manager = engine::Service<Kestrune::MainSceneGameManager>::Find();
        return manager ? manager->gameStateMachine.Get() : nullptr;
    }
    bool InMainSceneState(StateNames state) const {
        StateMachine* machine = Machine();
        return engine.ActiveSceneName() == "MainScene" && machine && machine->Started() &&
               machine->GetActiveState() == state;
    }
    bool RunUntilNormal(double maxSeconds = 10) {
        return RunUntil([this] { return InMainSceneState(StateNames::Normal); }, maxSeconds);
    }

    platform::FakeDeviceClock clock;
    platform::RecordingLocalNotifications notifications;
    platform::InProcessRoomService service;
    platform::InProcessRoomClient client{
        service, [this](std::function<void()> a) { engine.MainThread().Post(std::move(a)); }};
    std::vector<std::string> loadedScenes;

private:
    engine::Connection sceneLog_;
};

}  // namespace test
