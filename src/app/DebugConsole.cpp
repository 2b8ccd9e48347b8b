/*
 * Turns a typed line into calls on the game's systems. OnCreate reads the prefix and finds the
 * scene objects, then OnBegin builds the word list and the word-to-method map from one table. A
 * submitted line is lowercased, checked for the prefix and searched for each command word, and
 * each word found calls its method with a number taken from the line. The methods share the scene
 * references and the mock clock, and most of them do nothing or just log when their target is
 * absent.
 */
#include "app/DebugConsole.h"

#include <algorithm>
#include <cctype>

#include "abilities/Abilities.h"
#include "abilities/AbilityCardBank.h"
#include "app/OversightModel.h"
#include "app/SceneNames.h"
#include "app/TransDDOL.h"
#include "core/time/MockTimeProvider.h"
#include "core/time/TimeProvider.h"
#include "core/util/DeveloperMode.h"
#include "core/util/GameSettings.h"
#include "core/util/SettingsController.h"
#include "core/util/WholeNumber.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Time.h"
#include "engine/ui/TextInput.h"
#include "platform/ArrayPrefs.h"
#include "platform/DeviceClock.h"
#include "platform/LocalNotifications.h"
#include "platform/PreferenceStores.h"
#include "platform/RoomClient.h"
#include "progression/quests/ProgressQuestController.h"
#include "progression/quests/QuestCompleter.h"
#include "services/offers/OfferController.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "tutorial/cutscenes/WatchCutscenesMenu.h"
#include "ui/widgets/MultipleButtonPressDetector.h"
#include "wolves/currencies/EnergyContainer.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/LoyaltyPointsBank.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/levels/XPandLevelBank.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

namespace {

// The destructive word: it runs only as the whole command, never inside a longer word ("resettime").
constexpr std::string_view RESET_WORD = "reset";

// Goes through unsigned char because std::tolower is undefined for negative values, which bytes
// above 127 become where char is signed.
std::string Lower(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

// The pointer to member picks which supply of the container is meant, so one lookup serves every
// currency. Null, after an error in the log, when the scene has no container or that supply is not
// set.
Supply* SupplyOf(Supply* SupplyContainer::*member) {
    SupplyContainer* container = engine::Service<SupplyContainer>::Find();
    Supply* supply = container ? container->*member : nullptr;
    if (!supply) engine::Log::Error("Console: no currency store in this scene");
    return supply;
}

void AddTo(Supply* SupplyContainer::*member, int n) {
    if (Supply* supply = SupplyOf(member)) supply->AddSupply(n, true);
}

void UseFrom(Supply* SupplyContainer::*member, int n) {
    if (Supply* supply = SupplyOf(member)) supply->UseSupply(n);
}

// Called before each use of RoomClient::Instance() here, so a build or scene without a client gets
// a log line instead of the call.
bool RoomClientReady() {
    if (platform::RoomClient::IsInstalled()) return true;
    engine::Log::Error("Console: no room client is installed");
    return false;
}

}  // namespace

// Table order is also run order when a line holds several words. The prefix is itself a command
// word: typing it twice runs GrantTestFunds, because the first copy is dropped and the second is
// left to match. That entry's view points into the string passed in, so the table must not outlive
// it.
std::vector<DebugConsole::Operation> DebugConsole::Operations(std::string_view prefix) {
    return {
        {"addfood", &DebugConsole::AddFood},
        {"addgold", &DebugConsole::AddGold},
        {"addgems", &DebugConsole::AddGems},
        {"usefood", &DebugConsole::UseFood},
        {"usegold", &DebugConsole::UseGold},
        {"usegems", &DebugConsole::UseGems},
        {"addorbs", &DebugConsole::AddOrbs},
        {"addwolfxp", &DebugConsole::AddWolfXP},
        {"addplayerxp", &DebugConsole::AddPlayerXP},
        {"addcards", &DebugConsole::AddCards},
        {"evolvewolf", &DebugConsole::EvolveWolf},
        {"useenergy", &DebugConsole::UseEnergy},
        {"help", &DebugConsole::Help},
        {RESET_WORD, &DebugConsole::Reset},
        {"main", &DebugConsole::GoToMainScene},
        {"addminutes", &DebugConsole::AddMinutes},
        {"addhours", &DebugConsole::AddHours},
        {"adddays", &DebugConsole::AddDays},
        {"resettime", &DebugConsole::ResetTime},
        {"start", &DebugConsole::Start},
        {"toggletut", &DebugConsole::ToggleTut},
        {"claimablequests", &DebugConsole::ClaimableQuests},
        {"claimquests", &DebugConsole::ClaimQuests},
        {"completequests", &DebugConsole::CompleteQuests},
        {prefix, &DebugConsole::GrantTestFunds},
        {"addvip", &DebugConsole::AddVipPoints},
        {"togglecam", &DebugConsole::ToggleCam},
        {"addhorselevels", &DebugConsole::AddHorseLevel},
        {"isoffline", &DebugConsole::IsOffline},
        {"ismaster", &DebugConsole::IsMasterClient},
        {"clientstate", &DebugConsole::LogClientState},
        {"leaveroom", &DebugConsole::LeaveRoom},
        {"theatermode", &DebugConsole::TheaterMode},
        {"watchprecutscene", &DebugConsole::WatchPreCutscene},
        {"watchpostcutscene", &DebugConsole::WatchPostCutscene},
        {"nostory", &DebugConsole::NoStory},
        {"spoilers", &DebugConsole::Spoilers},
        {"schedulenotification", &DebugConsole::ScheduleNotification},
        {"resetoffers", &DebugConsole::ResetOffers},
    };
}

// Must run before OnBegin, which needs commandPrefix for the table. References that are already
// set are kept, and only unset ones are searched for. The energy container is not among them;
// UseEnergy looks for it when needed.
void DebugConsole::OnCreate() {
    commandPrefix = GameSettings::Shared().consolePrefix;
    auto& engine = engine::Engine::Get();
    if (!oversightModel) oversightModel = engine.FindObjectOfType<OversightModel>(true);
    if (!vipPointsController) vipPointsController = engine.FindObjectOfType<LoyaltyPointsUIParent>(true);
    if (!cutsceneController) cutsceneController = engine.FindObjectOfType<CutsceneController>(true);
    if (!progressQuestController)
        progressQuestController = engine.FindObjectOfType<ProgressQuestController>(true);
    // Both handlers capture this, so their connections are kept in connections_ and dropped in
    // OnDestroy.
    if (auto* detector = clickDetector.Get())
        connections_.push_back(detector->MultipleClicksDetected.Subscribe([this] { ToggleConsole(); }));
    if (auto* field = textField.Get())
        connections_.push_back(field->Submitted.Subscribe([this](const std::string&) { SubmitCommand(); }));
}

void DebugConsole::OnBegin() {
    // Emptied first so that a second OnBegin does not list a word twice, which would run its
    // command twice for one line.
    consoleCommands.clear();
    consoleMethods.clear();
    for (const Operation& operation : Operations(commandPrefix)) {
        // Copied into a string, since the table is a temporary and its prefix entry only views
        // commandPrefix.
        consoleCommands.emplace_back(operation.word);
        // The method pointer is captured by value because the table entry is gone once the loop
        // ends.
        consoleMethods[std::string(operation.word)] = [this, method = operation.method](int n) {
            (this->*method)(n);
        };
    }
}

void DebugConsole::OnFrame() {
    // The mock clock keeps running with the game once it is wound.
    if (usingMockTime && mockTimeProvider) mockTimeProvider->AddSeconds(engine::Time::DeltaTime());
}

void DebugConsole::OnDestroy() {
    // The connections go first, so no press or submitted line can reach a console that is being
    // destroyed.
    connections_.clear();
    engine::Service<DebugConsole>::Unregister(this);
}

bool DebugConsole::IsShown() const {
    const engine::GameObject* window = inputWindow.Get();
    return window && window->ActiveSelf();
}

void DebugConsole::ToggleConsole() {
    if (!DeveloperMode::IsOn()) return;
    if (auto* window = inputWindow.Get()) window->SetActive(!window->ActiveSelf());
    if (auto* field = textField.Get()) field->Select();
}

// Whether or not the line held the prefix, the field is emptied and the window closed. Only a
// missing field or developer mode being off leaves them as they were.
void DebugConsole::SubmitCommand() {
    if (!DeveloperMode::IsOn()) return;
    engine::ui::TextInput* field = textField.Get();
    if (!field) return;
    // Lowercasing makes commands case-insensitive; it also means that the prefix in the settings
    // has to be lowercase to be found.
    const std::string line = Lower(field->Value());
    if (line.find(commandPrefix) != std::string::npos) HandleConsoleCommand(line);
    field->SetValue({});
    if (auto* window = inputWindow.Get()) window->SetActive(false);
}

// Trims by set of letters, not by the word as a whole. For "addgold500" and "addgold" the letters
// a, d, g, o and l fall away from the front and "500" is left; "500addgold" gives the same. If
// other text stays next to the number, the result is not a plain number and the caller uses 1.
std::string DebugConsole::ArgumentText(std::string_view rest, std::string_view word) {
    const auto inWord = [word](char c) { return word.find(c) != std::string_view::npos; };
    std::size_t begin = 0;
    std::size_t end = rest.size();
    while (begin < end && inWord(rest[begin])) ++begin;
    while (end > begin && inWord(rest[end - 1])) --end;
    return std::string(rest.substr(begin, end - begin));
}

// Every command word found anywhere in the rest of the line runs, in table order and not in typed
// order. Each takes its own argument from the whole rest: in "addgold5addgems3" the word addgold
// is left with "5addgems3", which is no number, so both commands run with 1.
void DebugConsole::HandleConsoleCommand(std::string_view input) {
    if (!DeveloperMode::IsOn()) return;
    // The prefix is expected at the start: its length is dropped, whatever the characters are.
    const std::string_view rest =
        input.size() > commandPrefix.size() ? input.substr(commandPrefix.size()) : "";
    bool ranAny = false;
    for (const std::string& word : consoleCommands) {
        if (rest.find(word) == std::string_view::npos) continue;
        // "resettime" and "resetoffers" both contain "reset", so without this check either one
        // would also wipe the save.
        if (word == RESET_WORD && rest != RESET_WORD) continue;
        // Set before the number is read, so a number that is too large gets its own error and not
        // the "not a valid" message as well.
        ranAny = true;
        const std::string argument = ArgumentText(rest, word);
        // A command without a usable number runs once or with an amount of 1, so "addgems" adds
        // one gem.
        int n = 1;
        if (WholeNumber::IsDigits(argument)) {
            const auto value = WholeNumber::ParseInt(argument);
            if (!value) {
                engine::Log::Error("\"" + word + "\": the number " + argument +
                                   " is too large (at most 2147483647); the command did not run");
                continue;
            }
            n = *value;
        }
        const auto method = consoleMethods.find(word);
        if (method != consoleMethods.end()) method->second(n);
    }
    if (!ranAny) engine::Log::Info("\"" + std::string(rest) + "\" is not a valid zuk command");
}

void DebugConsole::GoToMainSceneTemp() {
    GoToMainScene(1);
}

// ---- Currencies -----------------------------------------------------------------------------------

void DebugConsole::AddFood(int n) {
    AddTo(&SupplyContainer::Meat, n);
}
void DebugConsole::AddGold(int n) {
    AddTo(&SupplyContainer::Gold, n);
}
void DebugConsole::AddGems(int n) {
    AddTo(&SupplyContainer::Gems, n);
}
void DebugConsole::UseFood(int n) {
    UseFrom(&SupplyContainer::Meat, n);
}
void DebugConsole::UseGold(int n) {
    UseFrom(&SupplyContainer::Gold, n);
}
void DebugConsole::UseGems(int n) {
    UseFrom(&SupplyContainer::Gems, n);
}

// The same amount goes to both kinds of orb, so "addorbs5" adds five of each.
void DebugConsole::AddOrbs(int n) {
    AddTo(&SupplyContainer::BreedOrbs, n);
    AddTo(&SupplyContainer::EvolveOrbs, n);
}

// Ignores the number and always adds 20000 gold and 1000 gems.
void DebugConsole::GrantTestFunds(int) {
    AddTo(&SupplyContainer::Gold, TEST_GOLD);
    AddTo(&SupplyContainer::Gems, TEST_GEMS);
}

void DebugConsole::UseEnergy(int n) {
    EnergyContainer* energy = energyContainer.Get();
    // A container found here is not stored, so an unset reference is searched for again on the
    // next command.
    if (!energy) energy = engine::Engine::Get().FindObjectOfType<EnergyContainer>();
    if (!energy || !energy->Energy) {
        engine::Log::Error("Console: no energy in this scene");
        return;
    }
    energy->Energy->UseSupply(n);
}

// ---- Wolves and the player ------------------------------------------------------------------------

void DebugConsole::AddWolfXP(int n) {
    OversightModel* hub = oversightModel.Get();
    if (!hub || !hub->SelectedWolf || !hub->XpAndLevelBank) return;
    hub->XpAndLevelBank->AddWolfXP(hub->SelectedWolf, n);
}

// Limited to the main scene; elsewhere it returns without a message.
void DebugConsole::AddPlayerXP(int n) {
    if (engine::Engine::Get().ActiveSceneName() != SceneNames::MAIN_SCENE) return;
    OversightModel* hub = oversightModel.Get();
    if (hub && hub->PlayerXpBank) hub->PlayerXpBank->AddPlayerXP(n);
}

void DebugConsole::AddCards(int n) {
    OversightModel* hub = oversightModel.Get();
    if (!hub || !hub->abilityCardBank) return;
    // Walks the raw enum values. A value that converts to no ability, or an ability that does not
    // use cards, is passed over.
    for (int value = 0; value < ABILITY_KIND_COUNT; ++value) {
        const auto ability = ToAbilities(value);
        if (ability && AbilityCardBank::DoesAbilityUseCards(*ability))
            hub->abilityCardBank->AddCard(*ability, n);
    }
}

// Raises the selected wolf by n evolution stages, then levels it up to the cap of the stage
// reached, and saves it. From stage 1, "evolvewolf2" aims for stage 3, or the last stage of the
// table if that is lower. With 0 the stage stays and only the levels are filled up.
void DebugConsole::EvolveWolf(int n) {
    OversightModel* hub = oversightModel.Get();
    if (!hub || !hub->SelectedWolf || !hub->XpAndLevelBank) return;
    const auto& wolf = hub->SelectedWolf;
    constexpr int maxEvolution = static_cast<int>(DifficultyCurves::WolfLevelLimitPerEvolution.size()) - 1;
    // Added as long long because n can be as large as 2147483647, and an int sum with the current
    // stage would overflow before the clamp could limit it.
    const int evolution = static_cast<int>(
        std::clamp<long long>(static_cast<long long>(wolf->evolution()) + n, 0, maxEvolution));
    // The new stage is set before the climb, since the cap below belongs to that stage and not to
    // the old one.
    wolf->SetEvolution(evolution);
    const int cap = DifficultyCurves::WolfLevelLimitPerEvolution[static_cast<std::size_t>(evolution)];
    // Each step must raise the level; one that cannot (the top of the table) ends the climb.
    for (int level = wolf->Level(); level < cap;) {
        hub->XpAndLevelBank->IncreaseWolfLevel(wolf);
        const int next = wolf->Level();
        if (next <= level) break;
        level = next;
    }
    // Saved once after the climb, so the stage and the final level are stored together.
    CharacterManager::Instance().SaveCharacter(wolf);
}

void DebugConsole::AddHorseLevel(int n) {
    OversightModel* hub = oversightModel.Get();
    if (!hub || !hub->SelectedWolf || !hub->XpAndLevelBank) return;
    // A large count ends at the top level rather than spinning on.
    for (int i = 0; i < n; ++i) {
        // The level is compared around each call, as in EvolveWolf, so a call that changes nothing
        // ends the loop even if n is in the millions.
        const int before = hub->SelectedWolf->Level();
        hub->XpAndLevelBank->IncreaseWolfLevel(hub->SelectedWolf);
        if (hub->SelectedWolf->Level() <= before) break;
    }
}

// ---- Save, scenes and the clock -------------------------------------------------------------------

void DebugConsole::Help(int) {}

void DebugConsole::Reset(int) {
    // The mock clock is dropped before the save is cleared, so no wound time is in force while
    // that happens.
    ResetTime(0);
    if (OversightModel* hub = oversightModel.Get())
        hub->ClearPreferences();
    else
        engine::Log::Error("Console: no hub in this scene to reset the save with");
    // Written after the clear, which could otherwise take the flag away again. It is set even when
    // there is no hub to clear the save with.
    platform::ArrayPrefs::SetBool("tutorialEnabled", true);
}

void DebugConsole::GoToMainScene(int) {
    if (TransDDOL* loader = TransDDOL::Instance())
        loader->LoadMainScene();
    else
        engine::Log::Error("Console: no scene loader to load the main scene with");
}

// Creates and registers the mock clock on first use and then keeps returning the same one, so
// commands add up: "addhours2" followed by "addminutes30" winds one clock by two and a half hours.
// After ResetTime the next command starts with a new clock.
MockTimeProvider& DebugConsole::UseMockTime() {
    if (!usingMockTime || !mockTimeProvider) {
        mockTimeProvider = std::make_shared<MockTimeProvider>();
        engine::Service<TimeProvider>::Register(mockTimeProvider);
        usingMockTime = true;
    }
    return *mockTimeProvider;
}

void DebugConsole::AddMinutes(int n) {
    // The amount goes through float, which holds whole numbers exactly only up to 16777216; larger
    // counts are rounded. The same goes for hours and days.
    UseMockTime().AddMinutes(static_cast<float>(n));
}
void DebugConsole::AddHours(int n) {
    UseMockTime().AddHours(static_cast<float>(n));
}
void DebugConsole::AddDays(int n) {
    UseMockTime().AddDays(static_cast<float>(n));
}

// The default provider is put back before the mock is released, and clearing the flag stops
// OnFrame from advancing it.
void DebugConsole::ResetTime(int) {
    TimeProvider::ResetToDefault();
    mockTimeProvider.reset();
    usingMockTime = false;
}

// Marks the tutorial and the storyboard as done and restarts from the init step. The flags live in
// three different stores, and all are written before the reload is asked for, so whatever starts
// up after it finds them set.
void DebugConsole::Start(int) {
    platform::ArrayPrefs::SetBool("tutorialEnabled", false);
    platform::Prefs::Plain().SetString("Mode", "Game");
    platform::ArrayPrefs::SetBool("storyboard_isComplete", true);
    auto& second = platform::Prefs::Second();
    second.SetBool("TutorialIsDirty", true);
    second.SetBool("TutorialIsComplete", true);
    second.SetBool("RacingTutorialIsDirty", true);
    TransDDOL::ReloadInit();
}

// Sets the flag from the number instead of flipping it: "toggletut" and "toggletut1" turn the
// tutorial on, "toggletut0" turns it off.
void DebugConsole::ToggleTut(int n) {
    platform::ArrayPrefs::SetBool("tutorialEnabled", n > 0);
}

void DebugConsole::ToggleCam(int) {
    // Unlike ToggleTut this flips the current setting, ignores the number and logs the new value.
    const bool enabled = !SettingsController::StandardNavigationEnabled();
    SettingsController::ToggleStandardNavigation(enabled);
    engine::Log::Info(TrueFalse(enabled));
}

// ---- Quests and story, loyalty -----------------------------------------------------------------

QuestCompleter* DebugConsole::Completer() const {
    ProgressQuestController* quests = progressQuestController.Get();
    return quests ? quests->questCompleter.get() : nullptr;
}

void DebugConsole::ClaimableQuests(int) {
    if (QuestCompleter* quests = Completer()) quests->MakeQuestsClaimable();
}

void DebugConsole::ClaimQuests(int) {
    if (QuestCompleter* quests = Completer()) quests->ClaimQuests();
}

void DebugConsole::CompleteQuests(int n) {
    StartRoutine(CompleteQuestsRoutine(n));
}

// Runs the given number of rounds with half a second of real time after each, so "completequests3"
// takes about 1.5 seconds. Level-up cutscenes are switched off first and on again at the end, so
// they do not interrupt the rounds.
engine::Routine DebugConsole::CompleteQuestsRoutine(int times) {
    if (CutsceneController* cutscenes = cutsceneController.Get()) cutscenes->playCutsceneOnLevelUp = false;
    for (int i = 0; i < times; ++i) {
        // Looked up again in every round, because the quest controller may be gone after a wait.
        if (QuestCompleter* quests = Completer()) quests->CompleteCurrentQuests();
        co_await engine::WaitRealSeconds(COMPLETE_QUESTS_WAIT_SECONDS);
    }
    if (CutsceneController* cutscenes = cutsceneController.Get()) cutscenes->playCutsceneOnLevelUp = true;
}

// Needs both the loyalty display and its bank; without either one nothing is granted.
void DebugConsole::AddVipPoints(int n) {
    if (LoyaltyPointsUIParent* loyalty = vipPointsController.Get()) {
        if (auto* bank = loyalty->Bank()) bank->GrantPoints(n);
    }
}

void DebugConsole::TheaterMode(int n) {
    if (CutsceneController* cutscenes = cutsceneController.Get())
        cutscenes->WatchAllCutscenes(n == 0 ? 1 : n);
}

// Differs from WatchPostCutscene only in the second argument, true here and false there. The
// number is passed on unchanged, and is 1 when none was typed.
void DebugConsole::WatchPreCutscene(int n) {
    if (CutsceneController* cutscenes = cutsceneController.Get())
        cutscenes->InitialiseCutscene(n, true, true, false);
}

void DebugConsole::WatchPostCutscene(int n) {
    if (CutsceneController* cutscenes = cutsceneController.Get())
        cutscenes->InitialiseCutscene(n, false, true, false);
}

void DebugConsole::NoStory(int) {
    if (CutsceneController* cutscenes = cutsceneController.Get()) cutscenes->UnsubscribeStoryTriggers();
}

void DebugConsole::Spoilers(int) {
    // Hands the menu SPOILER_LEVEL as if an event had reported that id; the typed number is
    // ignored.
    if (auto* menu = engine::Engine::Get().FindObjectOfType<WatchCutscenesMenu>(true))
        menu->UpdateCutsceneList(IntIdEventArgs(SPOILER_LEVEL));
}

void DebugConsole::ResetOffers(int) {
    if (auto* offers = engine::Engine::Get().FindObjectOfType<OfferController>())
        offers->ResetOfferGroups();
    else
        engine::Log::Info("Console: no offer controller in this scene; no offer is reset");
}

// ---- The room and notifications -------------------------------------------------------------------

void DebugConsole::IsOffline(int) {
    if (RoomClientReady())
        engine::Log::Info(std::string("Offline mode: ") +
                          TrueFalse(platform::RoomClient::Instance().OfflineMode()));
}

void DebugConsole::IsMasterClient(int) {
    if (!RoomClientReady()) return;
    // The room's first player (who made it) is its master.
    const auto& client = platform::RoomClient::Instance();
    // InRoom is tested first, so an actor number held outside a room does not count as being
    // master.
    engine::Log::Info(std::string("Master client: ") +
                      TrueFalse(client.InRoom() && client.LocalActorNumber() == 1));
}

void DebugConsole::LogClientState(int) {
    if (!RoomClientReady()) return;
    const auto& client = platform::RoomClient::Instance();
    // Tested from the most specific state to the least, because a client in a room or lobby would
    // also pass the connected test and be reported too vaguely.
    const char* state = client.InRoom()        ? "Joined"
                        : client.InLobby()     ? "JoinedLobby"
                        : client.IsConnected() ? "ConnectedToMasterServer"
                                               : "Disconnected";
    engine::Log::Info(std::string("Client state: ") + state);
}

void DebugConsole::LeaveRoom(int) {
    if (!RoomClientReady()) return;
    auto& client = platform::RoomClient::Instance();
    const auto room = client.CurrentRoom();
    // The name is read before leaving. With no current room an empty name is logged and the leave
    // call is still made.
    engine::Log::Info("Leaving room: " + (room ? room->name : std::string()));
    client.LeaveRoom(false);
}

// Fires n seconds from now by DeviceClock, not by the TimeProvider that UseMockTime replaces.
// Every test notification uses the same id, 9.
void DebugConsole::ScheduleNotification(int n) {
    platform::LocalNotifications::Instance().ScheduleOneShot(
        platform::DeviceClock::Instance().Now().AddSeconds(n), "Test Notification",
        "This notification is a test", TEST_NOTIFICATION_ID);
}

}  // namespace Kestrune
