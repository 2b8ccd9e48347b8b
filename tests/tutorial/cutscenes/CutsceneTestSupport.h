/*
 * Builds a small scene around the real cutscene player for the tests of this folder, with short
 * made-up timelines in place of the shipped ones. LevelHub stands in for the game's model: it is
 * the source of the player's level and of the level-up announcement that sets cutscenes going. A
 * test first writes any saved keys it needs, then calls BuildPlayer, then makes requests through
 * the controller or the hub and steps time with Watch. What happened is read from the started
 * list, the count of ends and the saved keys.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/timeline/PlayableDirector.h"
#include "engine/timeline/TimelineAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TypewriterEffect.h"
#include "game/ScenePart.h"
#include "platform/PreferenceStores.h"
#include "support/EngineFixture.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "tutorial/cutscenes/CutsceneTracks.h"
#include "tutorial/cutscenes/StoryBoardUIManager.h"
#include "tutorial/dialogue/DialogueDisplayer.h"
#include "tutorial/dialogue/DialogueUI.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/levels/PlayerXpBank.h"

namespace test {

// The player's level for the cutscene player, as the game's model gives it.
class LevelHub final : public engine::Component, public Kestrune::IOversightHub {
public:
    Kestrune::PlayerXpBank* GetPlayerXpBank() override { return &levels; }
    Kestrune::XPandLevelBank* GetXpAndLevelBank() override { return nullptr; }
    std::shared_ptr<Kestrune::CharacterEntity> GetSelectedCharacter() override { return nullptr; }
    void SetCurrentWolfTransform(engine::GameObject*) override {}
    void ShowGemIAP(int) override {}
    engine::Event<engine::Transform&>& CurrentWolfChanged() override { return wolfChanged; }

    void LevelUpTo(int level) {
        // The level is stored before it is announced, so a listener that reads the bank back finds
        // the new one. Passing the current level announces it again, which some tests rely on.
        levels.SetPlayerLevel(level);
        levels.AnnouncePlayerLevel(level);
    }

    Kestrune::PlayerXpBank levels;
    engine::Event<engine::Transform&> wolfChanged;
};

// A timeline of `seconds` with one unbound activation track, named after the cutscene.
inline std::shared_ptr<Kestrune::Cutscene> TimedCutscene(const std::string& name, double seconds) {
    auto asset = std::make_shared<engine::TimelineAsset>();
    asset->name = name;
    // Set by hand to match the single clip, as this timeline is not read from JSON.
    asset->duration = seconds;
    engine::TimelineTrack track{name + "Marker", "activation", {engine::TimelineClip{"", 0, seconds}}};
    asset->groups.push_back({"Props", {track}});
    auto cutscene = std::make_shared<Kestrune::Cutscene>();
    cutscene->cutsceneSequence = asset;
    cutscene->cutsceneName = name;
    cutscene->DialogueTerm = name;
    return cutscene;
}

// A cutscene player with a fade, the intro's skip button, post-level slots 0 to 2 ("post0" empty)
// and pre-level slots 0 to 3 ("pre0" and "pre1" empty, "pre3" empty), each cutscene 2 s long.
class CutsceneFixture : public EngineFixture {
protected:
    static constexpr double kLength = 2.0;

    CutsceneFixture() {
        // Cleared before and after each test, since the preferences are shared by the whole
        // process and a key left behind would make the next player resume a cutscene.
        platform::Prefs::ResetInMemory();
        Kestrune::RegisterCutsceneTrackKinds();
    }
    ~CutsceneFixture() override { platform::Prefs::ResetInMemory(); }

    void BuildPlayer(int playerLevel = 1) {
        Build([&] {
            // The hub is registered under its interface and given its level before the controller
            // is added, so the controller can start from the right level.
            hub = ::test::AddService<LevelHub, Kestrune::IOversightHub>(Create("Model"));
            hub->levels.SetPlayerLevel(playerLevel);
            auto* ui = Create("StoryBoardUI");
            storyboard = ui->AddComponent<Kestrune::StoryBoardUIManager>();
            auto* skip = Create("Skip", ui);
            storyboard->skipButton = skip->AddComponent<engine::ui::Button>();
            skip->SetActive(false);
            storyboard->gameLogo = Create("GameLogo", ui)->AddComponent<engine::ui::Sprite>();
            storyboard->plindorLogo = Create("MakerLogo", ui)->AddComponent<engine::ui::Sprite>();
            fade = Create("Fade")->AddComponent<engine::ui::Sprite>();
            auto* speech = Create("StoryDialogue");
            dialogue = speech->AddComponent<Kestrune::DialogueUI>();
            dialogue->leftDialogue = SpeechBox("Left", speech);
            dialogue->rightDialogue = SpeechBox("Right", speech);
            auto* root = Create("Cutscenes");
            root->AddComponent<engine::PlayableDirector>();
            controller = test::AddService<Kestrune::CutsceneController>(root);
            controller->storyboardUIManager = storyboard;
            controller->fadeSprite = fade;
            controller->CutsceneCharacterSpawnPoint = Create("Cast", root);
            // Post-level slots are indexed by the level left and pre-level slots by the level
            // reached: a rise from 1 to 2 uses post1 and pre2. Tests depend on which slots are
            // null, so filling one changes their expected counts.
            controller->postLevelCutscenes = {nullptr, TimedCutscene("post1", kLength),
                                              TimedCutscene("post2", kLength)};
            controller->preLevelCutscenes = {nullptr, nullptr, TimedCutscene("pre2", kLength), nullptr};
            controller->storyboardCutscene = TimedCutscene("intro", kLength);
        });
        // Subscribed before the first frame runs, so an end raised in that frame is counted too.
        ended = controller->CutsceneEnded.Subscribe([this] { ++endedCount; });
        RunFrames(1);
    }
    Kestrune::DialogueDisplayer* SpeechBox(const char* name, engine::GameObject* parent) {
        auto* box = Create(name, parent);
        auto* text = Create("Text", box);
        auto* displayer = box->AddComponent<Kestrune::DialogueDisplayer>();
        text->AddComponent<engine::ui::Label>();
        text->SetActive(false);
        displayer->nameLabel = Create("Name", box)->AddComponent<engine::ui::Label>();
        displayer->dialogueLabel = text->AddComponent<Kestrune::DynamicLocalizedUILabel>();
        // Fast enough that typing hardly takes time: the 20 characters of "StoryDialogue_Talk_1"
        // need 0.02 s.
        text->AddComponent<engine::ui::TypewriterEffect>()->charsPerSecond = 1000;
        return displayer;
    }
    void Tap() {
        engine::ui::PointerInput::RecordTap({0, 0});
        // The tap is picked up by a frame after it is recorded; the second frame leaves time for
        // what it sets off.
        RunFrames(2);
    }
    // Steps `seconds`, noting each cutscene as it begins to play.
    void Watch(double seconds) {
        // Runs whole frames, so the time is rounded up and may overshoot by a frame. Frames
        // stepped by Tap, RunFrames or RunUntil are not looked at, so a cutscene that comes and
        // goes within them is missing from the list.
        for (double t = 0; t < seconds; t += kStep) {
            RunFrames(1);
            const std::string now = Playing();
            // last_ outlives the call, so a cutscene spanning two Watch calls is noted once. The
            // same one played twice is noted twice only if a frame without it lies between.
            if (!now.empty() && now != last_) started.push_back(now);
            last_ = now;
        }
    }
    // Empty when no cutscene is current. The name is already there during the opening fade, before
    // the timeline runs.
    std::string Playing() const {
        const Kestrune::Cutscene* now = controller->CurrentCutscene();
        return now ? now->cutsceneName : "";
    }
    // A key never written also reads as 0; a test that must tell the two apart has to ask HasKey.
    static int Key(std::string_view key) { return platform::Prefs::Plain().GetInt(key, 0); }

    LevelHub* hub = nullptr;
    Kestrune::StoryBoardUIManager* storyboard = nullptr;
    engine::ui::Sprite* fade = nullptr;
    Kestrune::CutsceneController* controller = nullptr;
    Kestrune::DialogueUI* dialogue = nullptr;
    engine::Connection ended;
    // Counts the ends of empty slots as well, so it can exceed the number of cutscenes in started.
    int endedCount = 0;
    std::vector<std::string> started;
    std::string last_;
};

}  // namespace test
