#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/Service.h"

namespace engine {
class GameObject;
namespace ui {
class TextInput;
}
}  // namespace engine

namespace Kestrune {

class CutsceneController;
class EnergyContainer;
class LoyaltyPointsUIParent;
class MockTimeProvider;
class MultipleButtonPressDetector;
class OversightModel;
class ProgressQuestController;
class QuestCompleter;

// The developer's hidden command line in the main scene: three quick presses on its button show it, and
// a line holding the prefix word runs the command words it contains. Does nothing outside developer mode.
class DebugConsole : public engine::Component {
public:
    static constexpr int COMMAND_COUNT = 39;
    static constexpr double COMPLETE_QUESTS_WAIT_SECONDS = 0.5;
    static constexpr int TEST_GOLD = 20000;
    static constexpr int TEST_GEMS = 1000;
    static constexpr int TEST_NOTIFICATION_ID = 9;
    static constexpr int SPOILER_LEVEL = 33;

    // None outside the main scene (or outside developer mode, where it is not built).

    std::vector<std::string> consoleCommands;
    std::map<std::string, std::function<void(int)>> consoleMethods;
    // From the settings file; the word of the "grant test funds" command too.
    std::string commandPrefix;

    engine::Ref<OversightModel> oversightModel;
    engine::Ref<LoyaltyPointsUIParent> vipPointsController;
    engine::Ref<CutsceneController> cutsceneController;
    engine::Ref<EnergyContainer> energyContainer;
    // Its quest completer carries out the quest commands; found in the scene when left unset.
    engine::Ref<ProgressQuestController> progressQuestController;
    engine::Ref<engine::GameObject> inputWindow;
    engine::Ref<engine::ui::TextInput> textField;
    engine::Ref<MultipleButtonPressDetector> clickDetector;

    bool usingMockTime = false;
    std::shared_ptr<MockTimeProvider> mockTimeProvider;

    bool IsShown() const;
    void ToggleConsole();
    void SubmitCommand();
    void HandleConsoleCommand(std::string_view input);
    void GoToMainSceneTemp();

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    QuestCompleter* Completer() const;
    struct Operation {
        std::string_view word;
        void (DebugConsole::*method)(int);
    };
    static std::vector<Operation> Operations(std::string_view prefix);
    // The argument text of a contained word: the line with the word's letters trimmed from both ends.
    static std::string ArgumentText(std::string_view rest, std::string_view word);

    void AddFood(int n);
    void AddGold(int n);
    void AddGems(int n);
    void UseFood(int n);
    void UseGold(int n);
    void UseGems(int n);
    void AddOrbs(int n);
    void AddWolfXP(int n);
    void AddPlayerXP(int n);
    void AddCards(int n);
    void EvolveWolf(int n);
    void UseEnergy(int n);
    void Help(int n);
    void Reset(int n);
    void GoToMainScene(int n);
    void AddMinutes(int n);
    void AddHours(int n);
    void AddDays(int n);
    void ResetTime(int n);
    void Start(int n);
    void ToggleTut(int n);
    void ClaimableQuests(int n);
    void ClaimQuests(int n);
    void CompleteQuests(int n);
    void GrantTestFunds(int n);
    void AddVipPoints(int n);
    void ToggleCam(int n);
    void AddHorseLevel(int n);
    void IsOffline(int n);
    void IsMasterClient(int n);
    void LogClientState(int n);
    void LeaveRoom(int n);
    void TheaterMode(int n);
    void WatchPreCutscene(int n);
    void WatchPostCutscene(int n);
    void NoStory(int n);
    void Spoilers(int n);
    void ScheduleNotification(int n);
    void ResetOffers(int n);

    MockTimeProvider& UseMockTime();
    engine::Routine CompleteQuestsRoutine(int times);

    std::vector<engine::Connection> connections_;
};

}  // namespace Kestrune
