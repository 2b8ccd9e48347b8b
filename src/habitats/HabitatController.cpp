/*
 * Builds the habitat objects from the habitat model and connects the model, the screen, the camera
 * and the shown wolf. OnCreate finds the other components and listens to the screen; OnBegin takes
 * the model from the hub and builds the row. Screen requests go to the model, and its change
 * events rebuild the objects here, so a raw Habitat pointer must not be kept across a change.
 * Timers end in the two finish methods, which have the model complete the step.
 * UpdateWolfHabitatInfo ties the screen and the feeder to the wolf in view.
 */
#include "habitats/HabitatController.h"

#include "core/sound/SoundManager.h"
#include "core/time/TimeDelay.h"
#include "core/time/TimeDelaySpawner.h"
#include "core/time/TimeProvider.h"
#include "core/util/FixedPlayerNames.h"
#include "core/util/ProfanityCheck.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "habitats/CharacterFeeder.h"
#include "habitats/CharacterTransformationView.h"
#include "habitats/Habitat.h"
#include "habitats/HabitatCamera.h"
#include "habitats/HabitatModel.h"
#include "habitats/HabitatUI.h"
#include "habitats/IHabitatHub.h"
#include "habitats/IQuestWolfUse.h"
#include "habitats/IWolfBodySpawner.h"
#include "habitats/SkillTransformationView.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "wolves/bodies/IPlayerSpawner.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

namespace {
// The editor fields hold plain components, so the interface found is cast across to its component.
// Nothing found gives null, as dynamic_cast passes null through.
template <class I>
engine::Component* FindImplementation(engine::Engine& engine) {
    return dynamic_cast<engine::Component*>(engine.FindObjectOfType<I>(true));
}
}  // namespace

void HabitatController::OnCreate() {
    engine::Engine& engine = Owner().OwnerEngine();
    // The hub is sought among this object's own components only, while the other parts are looked
    // up through the engine. A field set in the editor is kept.
    if (!oversightModel) {
        for (const auto& c : Owner().Components()) {
            if (dynamic_cast<IHabitatHub*>(c.get())) oversightModel = c.get();
        }
    }
    if (!wolfBodySpawner) wolfBodySpawner = FindImplementation<IWolfBodySpawner>(engine);
    if (!playerSpawner) playerSpawner = FindImplementation<IPlayerSpawner>(engine);
    if (!characterFeeder) characterFeeder = engine.FindObjectOfType<CharacterFeeder>(true);
    if (!habitatUI) habitatUI = engine.FindObjectOfType<HabitatUI>(true);
    // The connections are stored because their callbacks hold a raw this; OnDestroy has to drop
    // them.
    if (HabitatUI* ui = habitatUI.Get()) {
        screenConnections.push_back(ui->OnUpgradeHabitat.Subscribe(
            [this](HabitatUI&, const IntIdEventArgs& args) { UpgradeHabitat(args); }));
        screenConnections.push_back(ui->OnBuyHabitat.Subscribe([this](HabitatUI&) { BuyHabitat(); }));
        screenConnections.push_back(
            ui->OnSelectWolf.Subscribe([this](const CharEntityID& id) { SelectWolf(id); }));
        screenConnections.push_back(
            ui->OnSellWolf.Subscribe([this](const CharEntityID& id) { SellWolf(id); }));
        screenConnections.push_back(ui->ChangeWolfName.Subscribe(
            [this](const CharEntityID& id, const std::string& name) { ChangeWolfName(id, name); }));
        // Held as a Ref and tested in the callback, since the screen may be gone by the time a
        // wolf arrives.
        engine::Ref<HabitatUI> screen = ui;
        screenConnections.push_back(OnAddWolfTimerFinished.Subscribe([screen](HabitatController&) {
            if (screen) screen->WolfAdded();
        }));
    }
    // AddHabitatWithWolf switches to the habitat view only while this is set.
    canChangeViewOnWolfAdded = true;
}

void HabitatController::OnBegin() {
    IHabitatHub* hub = Hub();
    // The model is taken here rather than in OnCreate. Without it the method stops, and the later
    // entry points test habitatModel and do nothing or report failure.
    habitatModel = hub ? hub->Habitats() : nullptr;
    if (!habitatModel) {
        engine::Log::Error("HabitatController: no habitat model on the hub; the habitats stay unbuilt");
        return;
    }
    modelConnections.push_back(habitatModel->OnHabitatChanged.Subscribe(
        [this](HabitatModel&, const IntIdEventArgs& args) { OnHabitatChangedEvent(args); }));
    modelConnections.push_back(habitatModel->OnUpgradeStarted.Subscribe(
        [this](HabitatModel&, const TimerEventArgs& args) { OnHabitatUpgradingEvent(args); }));
    modelConnections.push_back(habitatModel->OnAddWolfStarted.Subscribe(
        [this](HabitatModel&, const TimerEventArgs& args) { OnAddingWolfEvent(args); }));
    modelConnections.push_back(
        habitatModel->OnHabitatCountChanged.Subscribe([this](HabitatModel&) { RefreshHabitats(); }));
    if (habitatUI) habitatUI->UpdateBuyHabitatCost(habitatModel->GetBuyHabitatCost());
    // Comes after the subscriptions, so timers announced by the model reach the handlers above,
    // and before RefreshHabitats, because SpawnHabitat hands the stored timers to the new objects.
    habitatModel->CheckForExistingProgress();
    RefreshHabitats();
    if (habitatCamera) {
        // The hub cannot be null here, as the model came from it. With no selected wolf the camera
        // starts at habitat 0.
        auto selected = hub->SelectedWolf();
        habitatCamera->SetCameraPosition(selected ? selected->habitatID() : 0);
    }
}

// Clears the subscriptions whose callbacks point at this object, so no event can reach it after it
// is gone.
void HabitatController::OnDestroy() {
    UnbindShownWolf();
    modelConnections.clear();
    screenConnections.clear();
    engine::Service<HabitatController>::Unregister(this);
}

// The field can hold any component; one that does not implement the interface reads as null. The
// two spawner getters work the same way, so callers test the result.
IHabitatHub* HabitatController::Hub() const {
    return dynamic_cast<IHabitatHub*>(oversightModel.Get());
}

IWolfBodySpawner* HabitatController::BodySpawner() const {
    return dynamic_cast<IWolfBodySpawner*>(wolfBodySpawner.Get());
}

IPlayerSpawner* HabitatController::PlayerSpawner() const {
    return dynamic_cast<IPlayerSpawner*>(playerSpawner.Get());
}

CharacterManager& HabitatController::Store() const {
    return store ? *store : CharacterManager::Instance();
}

// Guards the timer arrays, which are indexed by habitat id, and turns away -1. It says nothing
// about ownership: an unbought habitat below MAX_HABITATS passes.
bool HabitatController::ValidHabitat(int habitatID) const {
    return habitatID >= 0 && habitatID < MAX_HABITATS;
}

void HabitatController::ChangeToHabitatView() {
    if (HabitatUI* ui = habitatUI.Get()) ui->ChangeToHabitatView();
}

// ---- Habitat row and timers -------------------------------------------------------------------

Habitat* HabitatController::HabitatAt(int habitatID) const {
    if (!habitatsParent || !ValidHabitat(habitatID) || habitatID >= habitatsParent->transform.ChildCount())
        return nullptr;
    engine::GameObject& slot = habitatsParent->transform.Child(habitatID)->Owner();
    // An object already marked for destruction can still be among the children, so it is passed
    // over in favour of its replacement.
    for (engine::Transform* child : slot.transform.Children()) {
        if (Habitat* habitat = child->Owner().GetComponent<Habitat>();
            habitat && !child->Owner().Destroying()) {
            return habitat;
        }
    }
    return nullptr;
}

TimeDelay* HabitatController::UpgradeTimeDelay(int habitatID) const {
    return ValidHabitat(habitatID) ? upgradeTimeDelays[habitatID].Get() : nullptr;
}

TimeDelay* HabitatController::ArrivalTimeDelay(int habitatID) const {
    return ValidHabitat(habitatID) ? arrivalTimeDelays[habitatID].Get() : nullptr;
}

// The id must be 0 or more; one beyond the last slot is ignored.
void HabitatController::ClearSlot(int habitatID) {
    if (!habitatsParent || habitatID >= habitatsParent->transform.ChildCount()) return;
    engine::Transform& slot = *habitatsParent->transform.Child(habitatID);
    // Detached at once, so the slot reads empty before the destroy lands at the frame's end.
    std::vector<engine::Transform*> children = slot.Children();
    // Walks a copy of the list, since SetParent takes the child out of the slot's own list during
    // the loop.
    for (engine::Transform* child : children) {
        child->SetParent(nullptr, true);
        engine::Destroy(&child->Owner());
    }
}

// Empties the whole row, then builds the owned habitats from the left. With three owned, habitats
// 0 to 2 are built and the end object goes to habitat 2.
void HabitatController::RefreshHabitats() {
    if (!habitatModel || !habitatsParent) return;
    for (int h = 0; h < habitatsParent->transform.ChildCount(); ++h) ClearSlot(h);
    for (int h = 0; h < habitatModel->GetOwnedHabitatsCount() && h < MAX_HABITATS; ++h) {
        SpawnHabitat(h);
        if (h == habitatModel->GetOwnedHabitatsCount() - 1) PlaceHabitatEndObject(h);
    }
    // After the slots are filled, because the camera reads them to find the nearest habitat and
    // the first empty slot for its right limit.
    if (habitatCamera) habitatCamera->Refresh();
    if (habitatUI) habitatUI->UpdateBuyHabitatCost(habitatModel->GetBuyHabitatCost());
}

void HabitatController::SpawnHabitat(int h) {
    if (!habitatsParent || h >= habitatsParent->transform.ChildCount()) {
        engine::Log::Error("HabitatController: no slot for habitat " + std::to_string(h));
        return;
    }
    const int level = habitatModel->GetHabitatLevel(h);
    engine::GameObject& slot = habitatsParent->transform.Child(h)->Owner();
    // Levels count from 1 and templates from 0, so level 3 takes habitatPrefabs[2]. The level
    // needs a template at that place.
    engine::GameObject* object = engine::Prefabs::Instantiate(habitatPrefabs[level - 1], &slot);
    Habitat* habitat = object ? object->GetComponent<Habitat>() : nullptr;
    if (!habitat) {
        engine::Log::Error("HabitatController: the habitat template of level " + std::to_string(level) +
                           " carries no Habitat");
        if (object) engine::Destroy(object);
        return;
    }
    habitat->ID = h;
    habitat->Level = level;
    // Wolves and spawner go in before the wolf is assigned below; without the spawner no body
    // would appear.
    habitat->SetWolves(Store().GetCharactersInHabitat(h), BodySpawner());
    // A cost of 0 or less leaves CanUpgrade false, which means no further level is on offer.
    if (const int cost = habitatModel->GetHabitatLevelUpCost(h); cost > 0) habitat->SetUpgradeCost(cost);
    // Hands over the timer stored for this habitat, so OnHabitatUpgradingEvent must have run
    // before the build for the object to receive it.
    if (habitatModel->HabitatIsUpgrading(h)) habitat->SetUpgrading(upgradeTimeDelays[h]);
    // An arrival takes precedence: the habitat then shows no wolf, even if it already has some.
    // Otherwise the last wolf in the list is shown, without a selection event.
    if (habitatModel->IsWolfBeingAdded(h)) {
        habitat->SetAddingWolf(habitatModel->GetWolfBeingAdded(h), arrivalTimeDelays[h]);
    } else if (habitat->HasWolf()) {
        habitat->AssignWolfToHabitat(habitat->Wolves.back());
    }
}

// There is one end object, moved from habitat to habitat. It is created inactive so it does not
// appear at the scene's root before SetEndObj places and activates it.
void HabitatController::PlaceHabitatEndObject(int h) {
    if (!habitatEndObj) {
        engine::GameObject* end = engine::Prefabs::Instantiate(habitatEndPrefab, nullptr);
        if (!end) return;
        end->SetActive(false);
        habitatEndObj = end;
    }
    if (Habitat* habitat = HabitatAt(h)) habitat->SetEndObj(*habitatEndObj);
}

void HabitatController::OnHabitatChangedEvent(const IntIdEventArgs& args) {
    // Worked out before any slot is cleared, because the id is read from an object that the
    // rebuild destroys. With no habitat shown, a change to any habitat counts.
    const bool shownHabitat = !currentWolfHabitatInfo || !currentWolfHabitatInfo->habitat ||
                              currentWolfHabitatInfo->habitat->ID == args.ID;
    if (ValidHabitat(args.ID)) {
        ClearSlot(args.ID);
        if (habitatModel && args.ID < habitatModel->GetOwnedHabitatsCount()) SpawnHabitat(args.ID);
    }
    if (habitatCamera) habitatCamera->Refresh();
    RefreshHabitats();
    // Runs after the rebuild so that it binds to the new object; the old bindings belong to the
    // destroyed one.
    if (shownHabitat) UpdateWolfHabitatInfo();
}

// A finish time already passed, for example during a spell with the game closed, completes the
// upgrade at once without a timer. Otherwise the timer is started and stored under the habitat's
// id.
void HabitatController::OnHabitatUpgradingEvent(const TimerEventArgs& args) {
    const int h = args.ID;
    if (!ValidHabitat(h)) return;
    if (TimeProvider::TimeHasPassed(args.TimerFinishTime)) {
        UpgradeHabitatTimerFinished(h);
        return;
    }
    TimeDelaySpawner* spawner = engine::Service<TimeDelaySpawner>::Find();
    engine::Ref<TimeDelay> delay =
        spawner ? spawner->SpawnTimeDelay(std::string(UPGRADING_TERM), args.TimerFinishTime, args.TotalTime)
                : nullptr;
    if (!delay) {
        engine::Log::Error("HabitatController: no timed action for the upgrade of habitat " +
                           std::to_string(h));
        return;
    }
    // The timer may outlive this controller, so the callback holds a Ref and checks it. The id is
    // captured by value because args ends with the event.
    engine::Ref<HabitatController> self = this;
    delay->StartTimerForAction([self, h] {
        if (self) self->UpgradeHabitatTimerFinished(h);
    });
    upgradeTimeDelays[h] = delay;
}

// Follows the same path as an upgrade but stores into its own array, so an upgrade and an arrival
// in one habitat do not overwrite each other's timer.
void HabitatController::OnAddingWolfEvent(const TimerEventArgs& args) {
    const int h = args.ID;
    if (!ValidHabitat(h)) return;
    if (TimeProvider::TimeHasPassed(args.TimerFinishTime)) {
        AddWolfTimerFinished(h);
        return;
    }
    TimeDelaySpawner* spawner = engine::Service<TimeDelaySpawner>::Find();
    engine::Ref<TimeDelay> delay =
        spawner ? spawner->SpawnTimeDelay(std::string(ADDING_WOLF_TERM), args.TimerFinishTime, args.TotalTime)
                : nullptr;
    if (!delay) {
        engine::Log::Error("HabitatController: no timed action for the arrival in habitat " +
                           std::to_string(h));
        return;
    }
    engine::Ref<HabitatController> self = this;
    delay->StartTimerForAction([self, h] {
        if (self) self->AddWolfTimerFinished(h);
    });
    arrivalTimeDelays[h] = delay;
}

void HabitatController::UpgradeHabitatTimerFinished(int h) {
    // Dropped first, so a rebuild set off by the model cannot hand the finished timer to the new
    // object.
    upgradeTimeDelays[h] = nullptr;
    if (habitatModel) habitatModel->FinishHabitatUpgrade(h);
}

void HabitatController::AddWolfTimerFinished(int h) {
    arrivalTimeDelays[h] = nullptr;
    // The timer may end after the arrival is gone from the model; then there is no wolf to create.
    if (!habitatModel || !habitatModel->IsWolfBeingAdded(h)) return;
    // The model keeps only arrivals of a catalogue kind, evolution and personality.
    const int kindID = habitatModel->GetWolfBeingAdded(h);
    const std::optional<Personality> personality =
        ToPersonality(habitatModel->GetPersonalityOfWolfBeingAdded(h));
    auto wolf = Store().AddNewCharacter(h, CharacterDataContainer::GetCharacterData(kindID),
                                        habitatModel->GetEvolutionOfWolfBeingAdded(h),
                                        FixedPlayerNames::GetRandomSingleName(), personality, 1);
    if (!wolf) {
        // The arrival stays saved, so it is tried again at the next start instead of being lost.
        engine::Log::Error("HabitatController: the wolf arriving in habitat " + std::to_string(h) +
                           " could not be created; it stays on its way");
        return;
    }
    // Comes after the wolf is in the store. Until this call the model still holds the arrival,
    // from which kind, evolution and personality were read above.
    habitatModel->FinishAddingWolf(h);
    OnAddWolfTimerFinished.Raise(*this);
}

// ---- The shown wolf ---------------------------------------------------------------------------

void HabitatController::UnbindShownWolf() {
    // The bindings are in two sets because the wolf's are renewed at each update, the habitat's
    // only when another habitat object comes into view.
    wolfConnections.clear();
    habitatConnections.clear();
}

// Rebinds everything that follows the wolf in view. It runs after a rebuild and again whenever the
// bound habitat's selection changes.
void HabitatController::UpdateWolfHabitatInfo() {
    Habitat* nearest = habitatCamera ? habitatCamera->NearestHabitat() : nullptr;
    // Compares objects, not ids: a habitat rebuilt under the same id counts as a new one and gets
    // fresh bindings.
    const bool sameHabitat =
        nearest && currentWolfHabitatInfo && currentWolfHabitatInfo->habitat.Get() == nearest;
    wolfConnections.clear();
    // The habitat's bindings stay when it is the same one: this may run inside its own selection
    // event, and a binding dropped there would miss that very event.
    if (!sameHabitat) habitatConnections.clear();
    if (!nearest) {
        if (habitatUI) habitatUI->ForgetLastShownWolf();
        currentWolfHabitatInfo.reset();
        return;
    }
    currentWolfHabitatInfo.emplace(nearest, nearest->SelectedWolf);
    engine::Ref<HabitatUI> screen = habitatUI;
    if (!sameHabitat) {
        habitatConnections.push_back(
            nearest->OnSelectedWolfChanged.Subscribe([this] { UpdateWolfHabitatInfo(); }));
        habitatConnections.push_back(nearest->OnSelectedWolfChanged.Subscribe([screen] {
            if (screen) screen->UpdateWolfUI();
        }));
        habitatConnections.push_back(nearest->OnWolfModelChanged.Subscribe([this] { SetCharacterToFeed(); }));
    }

    const std::shared_ptr<CharacterEntity> wolf = nearest->SelectedWolf;
    // The info still names the habitat here, but with no wolf there is nothing to bind and the
    // feeder is left as it is.
    if (!wolf) {
        if (habitatUI) habitatUI->ForgetLastShownWolf();
        return;
    }
    wolfConnections.push_back(
        wolf->OnLevelUp.Subscribe([screen](CharacterEntity& c, bool reward, bool transformation) {
            if (screen) screen->UpdateWolfButtonsInfo(c, reward, transformation);
        }));
    wolfConnections.push_back(wolf->OnMaxLevelReached.Subscribe([screen] {
        if (screen) screen->UpdateWolfUI();
    }));
    wolfConnections.push_back(
        wolf->OnAbilityGained.Subscribe([this](Abilities ability) { DisplaySkillTransformation(ability); }));
    // A cosmetic change respawns the body, which raises OnWolfModelChanged, and that in turn gives
    // the feeder the habitat again with its new body.
    engine::Ref<Habitat> habitat = nearest;
    wolfConnections.push_back(wolf->OnCharacterCosmeticChange.Subscribe([habitat] {
        if (habitat) habitat->RespawnWolf();
    }));
    wolfConnections.push_back(
        wolf->OnCharacterChangeToAdult.Subscribe([this] { DisplayCharacterTransformation(); }));
    // Needed as well as the model event, because SpawnHabitat assigns the first wolf before
    // anything here is bound to the new habitat.
    SetCharacterToFeed();
}

void HabitatController::SetCharacterToFeed() {
    if (!characterFeeder || !currentWolfHabitatInfo || !currentWolfHabitatInfo->habitat) return;
    characterFeeder->SetCharacterToFeed(*currentWolfHabitatInfo->habitat);
}

void HabitatController::DisplaySkillTransformation(Abilities newAbility) {
    MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find();
    auto* view =
        manager ? dynamic_cast<SkillTransformationView*>(manager->GetView(ViewNames::NewSkillView)) : nullptr;
    Habitat* habitat = currentWolfHabitatInfo ? currentWolfHabitatInfo->habitat.Get() : nullptr;
    // The view is filled before ChangeView, so it opens with the right body and ability. If the
    // view or the habitat is missing, the current screen stays.
    if (!view || !habitat) return;
    view->SetUp(habitat->WolfBody.Get(), ViewNames::Habitat,
                habitatCamera ? &habitatCamera->Owner() : nullptr, true);
    view->abilityToDisplay = newAbility;
    manager->ChangeView(ViewNames::NewSkillView);
}

// Same steps as for a new skill, but this view also gets its own copy of the info on the shown
// habitat and wolf.
void HabitatController::DisplayCharacterTransformation() {
    MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find();
    auto* view = manager ? dynamic_cast<CharacterTransformationView*>(
                               manager->GetView(ViewNames::CharacterTransformationView))
                         : nullptr;
    Habitat* habitat = currentWolfHabitatInfo ? currentWolfHabitatInfo->habitat.Get() : nullptr;
    if (!view || !habitat) return;
    view->currentWolfHabitatInfo = currentWolfHabitatInfo;
    view->SetUp(habitat->WolfBody.Get(), ViewNames::Habitat,
                habitatCamera ? &habitatCamera->Owner() : nullptr, true);
    manager->ChangeView(ViewNames::CharacterTransformationView);
}

// ---- Entry points -----------------------------------------------------------------------------

int HabitatController::AddWolfToHabitat(int wolfID, int evolution, std::optional<Personality> personality,
                                        bool hasTimer, bool showView) {
    // Returns the id of the habitat that took the wolf, or -1 without a model or when the model
    // found no place.
    if (!habitatModel) return -1;
    // Settled here, so a timed arrival is saved with a definite personality even when the caller
    // names none.
    const Personality chosen = CharacterManager::GetRandomPersonalityIfNull(personality);
    const CharEntityID id = hasTimer ? habitatModel->StartAddingWolfToHabitat(wolfID, evolution, chosen)
                                     : habitatModel->AddWolfInstantly(wolfID);
    const int h = id.habitatID;
    if (h < 0) return -1;
    if (habitatCamera) {
        // The jump makes this slot's habitat the nearest one at once, which is why NearestHabitat
        // can be used straight after.
        habitatCamera->SetCameraPosition(h);
        if (Habitat* nearest = habitatCamera->NearestHabitat()) {
            if (hasTimer) {
                // A timed wolf has no entity yet, so none is shown; the selection event lets the
                // screen follow.
                nearest->SelectWolf(std::shared_ptr<CharacterEntity>());
            } else {
                // The list must be read anew before selecting, since the index counts the new
                // wolf: id (1, 2) means the third wolf of habitat 1.
                nearest->SetWolves(Store().GetCharactersInHabitat(h), BodySpawner());
                nearest->SelectWolf(id.index);
            }
        }
    }
    if (showView) ChangeToHabitatView();
    // Raised for a timed wolf too, when its wait begins, and carries the kind, not the habitat.
    // OnAddWolfTimerFinished marks the later arrival.
    OnWolfAdded.Raise(*this, IntIdEventArgs(wolfID));
    return h;
}

bool HabitatController::AddHabitatWithWolf(int wolfID) {
    if (!habitatModel) return false;
    const int h = habitatModel->AddHabitatWithWolf(wolfID);
    if (h < 0) return false;
    // Glides to the new habitat instead of jumping, so the player sees the row pass by.
    if (habitatCamera) habitatCamera->MoveToHabitat(h);
    if (canChangeViewOnWolfAdded) ChangeToHabitatView();
    return true;
}

void HabitatController::GoToWolf(const CharacterEntity& wolf) {
    const int h = wolf.habitatID();
    if (habitatCamera && ValidHabitat(h)) {
        // MoveToHabitat names the target as nearest before the glide has covered any distance, so
        // the lookup below already gets the destination.
        habitatCamera->MoveToHabitat(h);
        if (Habitat* nearest = habitatCamera->NearestHabitat()) {
            for (const auto& owned : nearest->Wolves) {
                // Matched by address, because SelectWolf needs the shared pointer from the list. A
                // wolf not in the list leaves the selection unchanged.
                if (owned.get() == &wolf) nearest->SelectWolf(owned);
            }
        }
    }
    ChangeToHabitatView();
}

void HabitatController::GoToHabitat(int habitatID) {
    if (habitatCamera && ValidHabitat(habitatID)) {
        habitatCamera->MoveToHabitat(habitatID);
        // Takes the body away without raising either habitat event, since the assignment of a null
        // wolf returns early.
        if (Habitat* nearest = habitatCamera->NearestHabitat()) nearest->AssignWolfToHabitat(nullptr);
    }
    ChangeToHabitatView();
}

// Gives the lowest habitat id with an arrival under way, not a wolf's number, or -1 when there is
// none.
int HabitatController::WolfBeingAdded() {
    if (!habitatModel) return -1;
    for (int h = 0; h < habitatModel->GetOwnedHabitatsCount() && h < MAX_HABITATS; ++h) {
        if (habitatModel->IsWolfBeingAdded(h)) return h;
    }
    return -1;
}

void HabitatController::SelectWolf(const CharEntityID& charID) {
    IHabitatHub* hub = Hub();
    if (!hub) return;
    hub->SetSelectedWolf(charID);
    // The body in the world follows the choice, also for the wolf selected after a sale.
    if (IPlayerSpawner* spawner = PlayerSpawner()) spawner->ChangeWolf(charID);
}

void HabitatController::RemoveWolf(const CharEntityID& id) {
    // Copied before the removal, because id is a reference and may point into the wolf being
    // removed.
    const int h = id.habitatID;
    Store().RemoveCharacterInHabitat(id);
    // The habitat's other wolves moved up one place; the quests save where theirs are now.
    if (IQuestWolfUse* quests = engine::Service<IQuestWolfUse>::Find()) quests->WolvesRenumbered();
    RefreshHabitat(h);
}

// Lets a caller run the same rebuild that a change event from the model sets off.
void HabitatController::RefreshHabitat(int habitatID) {
    OnHabitatChangedEvent(IntIdEventArgs(habitatID));
}

int HabitatController::GetNumOwnedWolves() const {
    return Store().GetNumberOfCharacters();
}

int HabitatController::GetNumOwnedHabitats() {
    return habitatModel ? habitatModel->GetOwnedHabitatsCount() : 0;
}

// ---- The screen's requests --------------------------------------------------------------------

void HabitatController::BuyHabitat() {
    // The sound plays only when the model accepts the purchase. The new habitat object is not made
    // here but in answer to the model's events.
    if (habitatModel && habitatModel->BuyHabitat()) {
        if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlaySpendGold();
    }
}

void HabitatController::UpgradeHabitat(const IntIdEventArgs& args) {
    if (habitatModel && habitatModel->StartUpgradingHabitat(args.ID)) {
        if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlaySpendGold();
    }
}

void HabitatController::SellWolf(const CharEntityID& id) {
    if (!habitatModel || !habitatModel->SellWolf(id)) return;
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlayGainConsumable();
    // Read from the store after the sale, when the remaining wolves have their new places. If none
    // is left, no new selection is made.
    if (auto first = Store().GetFirstChar(); first && first->ID()) SelectWolf(*first->ID());
}

void HabitatController::ChangeWolfName(const CharEntityID& id, std::string_view name) {
    // Checked before the store is asked, so a rejected name never gets there. A refusal by the
    // store itself shows a different message, and the sound confirms only a name that was taken.
    if (ProfanityCheck::CheckForProfanityHeavy(name)) {
        if (IHabitatHub* hub = Hub()) hub->ShowInfo("InfoLabel_WolfNameProfanity");
        return;
    }
    if (Store().ChangeCharacterName(id, name)) {
        if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlayForwardButton();
    } else if (IHabitatHub* hub = Hub()) {
        hub->ShowInfo("InfoLabel_WolfNameRefused");
    }
}

}  // namespace Kestrune
