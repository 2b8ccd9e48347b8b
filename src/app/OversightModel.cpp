/*
 * Builds the player's banks and habitat model in OnCreate, then in OnBegin connects the experience
 * events, restores the saved wolf and starts the chest timers. Rewards end in the SupplyContainer
 * stores and PlayerXpBank; gradual ones also sit in gradualRewards_, so that leaving the scene can
 * pay what is still owed. Shortage calls look up their window, popup or UI framework at the time
 * of the call. Experience events from XpAndLevelBank are raised again as the hub's own, which
 * gives the experience bars a single source.
 */
#include "app/OversightModel.h"

#include <algorithm>
#include <memory>
#include <string>

#include "abilities/AbilityCardBank.h"
#include "abilities/Personality.h"
#include "app/OversightHabitatHub.h"
#include "core/time/GemPayment.h"
#include "core/time/PreferencesUtility.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Service.h"
#include "habitats/HabitatModel.h"
#include "platform/PreferenceStores.h"
#include "progression/chests/ChestBank.h"
#include "services/store/CurrencyIapWindow.h"
#include "services/store/CurrencyPackPopup.h"
#include "services/store/NeedMoreCurrencyPopup.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/UISounds.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/levels/XPandLevelBank.h"
#include "wolves/roster/CharEntityID.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"
#include "wolves/roster/DifficultyCurves.h"
#include "world/CollectController.h"

namespace Kestrune {

// Defined here, where the owned types are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete it.
OversightModel::OversightModel() = default;
OversightModel::~OversightModel() = default;

OversightModel* OversightModel::Instance() {
    // Only the model is installed as the hub.
    return static_cast<OversightModel*>(engine::Service<IOversightHub>::Find());
}

// ---- Scene steps -----------------------------------------------------------------------------------

void OversightModel::OnCreate() {
    // The type is written with its namespace because the member PlayerXpBank hides the class name
    // inside this class.
    PlayerXpBank = std::make_unique<Kestrune::PlayerXpBank>();
    XpAndLevelBank = std::make_unique<XPandLevelBank>();
    abilityCardBank = std::make_unique<AbilityCardBank>();
    // The habitat model talks to the hub through the habitat side of the hub on this object.
    auto* habitatHub = Owner().GetComponent<OversightHabitatHub>();
    // HabitatModel takes the habitat side by reference, so one is added when the object has none
    // yet.
    if (!habitatHub) habitatHub = Owner().AddComponent<OversightHabitatHub>();
    habitatModel = std::make_unique<HabitatModel>(*habitatHub);
    // Runs after habitatModel is assigned, so code that asks the habitat hub for Habitats() during
    // this call gets the model and not null.
    habitatModel->AddFirstWolfIfStarting(STARTING_WOLF_NAME);
    chestBank = std::make_unique<ChestBank>();
    // Timed actions are skipped with the scene's gems; short of them, the gem offer for the price opens.
    engine::Ref<OversightModel> self(this);
    // The first callback tries to take the gems and passes back UseSupply's answer; the second
    // opens the offer. The second holds a Ref and tests it, so it does nothing once the hub is
    // gone.
    engine::Service<GemPayment>::Register(std::make_shared<GemPayment>(
        GemPayment{[](int gems) { return SupplyContainer::GemSupply().UseSupply(gems); },
                   [self](int gemCost) {
                       if (OversightModel* hub = self.Get()) hub->ShowGemIAP(gemCost);
                   }}));
}

void OversightModel::OnBegin() {
    // First listener of the bank: a level-up is applied to the wolf's record before anyone else hears.
    connections_.push_back(
        XpAndLevelBank->WolfLevelChanged.Subscribe([](const XPandLevelBank::Wolf& wolf, int level) {
            CharacterManager::Instance().OnCharacterLevelUp(wolf, level);
        }));
    connections_.push_back(XpAndLevelBank->WolfXPValueChanged.Subscribe(
        [this](const XPandLevelBank::Wolf& wolf, bool) { wolfXPValueChanged_.Raise(*wolf); }));
    connections_.push_back(XpAndLevelBank->WolfLevelChanged.Subscribe(
        [this](const XPandLevelBank::Wolf& wolf, int level) { wolfLevelChanged_.Raise(*wolf, level); }));
    // Comes after OnCreate has had the chance to add the starting wolf, so that a new player has
    // one to select.
    RestoreSelection();
    // The slots' delays are made by the scene's spawner, which exists once every creation step ran.
    if (chestBank) chestBank->StartSavedTimers();
}

// OnDestroy pays as well. Whichever call comes second finds gradualRewards_ empty and returns at
// once, so a reward's rest is not paid twice.
void OversightModel::OnDisable() {
    PayRemainingRewards();
}

void OversightModel::OnDestroy() {
    PayRemainingRewards();
    // The services are cleared only while this object is the installed hub, so destroying an old
    // hub after another has taken its place leaves the newer registrations alone.
    if (engine::Service<IOversightHub>::Is(this)) {
        engine::Service<IOversightHub>::Reset();
        engine::Service<GemPayment>::Reset();
    }
}

void OversightModel::RestoreSelection() {
    platform::SecondStore& store = platform::Prefs::Second();
    // Missing keys read as 0, so a save without a selection asks for habitat 0, index 0. If
    // habitat 2, index 3 is saved but no wolf is there, the lookup gives null and the first
    // character is used, while the keys stay 2 and 3.
    const CharEntityID id(store.GetInt(SELECTED_HABITAT_KEY, 0), store.GetInt(SELECTED_WOLF_KEY, 0));
    CharacterManager& manager = CharacterManager::Instance();
    SelectedWolf = manager.GetCharacter(id);
    // The fallback is not written back; the keys change only when the player selects.
    if (!SelectedWolf) SelectedWolf = manager.GetFirstChar();
    if (!SelectedWolf) engine::Log::Error("The player owns no wolf to select");
}

// ---- Selection -------------------------------------------------------------------------------------

void OversightModel::SetSelectedWolf(const CharEntityID& id) {
    std::shared_ptr<CharacterEntity> wolf = CharacterManager::Instance().GetCharacter(id);
    if (!wolf) {
        engine::Log::Error("Cannot select a wolf at habitat " + std::to_string(id.habitatID) + ", index " +
                           std::to_string(id.index) + ": none is owned there");
        return;
    }
    SelectedWolf = wolf;
    platform::Prefs::Second().SetInt(SELECTED_HABITAT_KEY, wolf->ID()->habitatID);
    platform::Prefs::Second().SetInt(SELECTED_WOLF_KEY, wolf->ID()->index);
}

void OversightModel::SetCurrentWolfTransform(engine::GameObject* currentWolf) {
    CurrentWolfTransform = currentWolf;
    // The event passes the transform by reference, so clearing the wolf with null updates the
    // field but tells no listener.
    if (currentWolf && CurrentCharacterChanged.HasSubscribers())
        CurrentCharacterChanged.Raise(currentWolf->transform);
}

int OversightModel::GetCurrentHorseLevel() {
    return SelectedWolf ? XpAndLevelBank->CalcWolfLevel(*SelectedWolf) : 1;
}

int OversightModel::CalcWolfLevel(const CharacterEntity& character) {
    return XpAndLevelBank->CalcWolfLevel(character);
}
float OversightModel::GetWolfXP(const CharacterEntity& character) {
    return static_cast<float>(character.xp());
}
float OversightModel::GetLevelLowerXpBound(const CharacterEntity& character) {
    return static_cast<float>(XpAndLevelBank->CalcWolfLowerXPBound(character));
}
float OversightModel::GetLevelUpperXpBound(const CharacterEntity& character) {
    return static_cast<float>(XpAndLevelBank->CalcWolfUpperXPBound(character));
}

// ---- Messages --------------------------------------------------------------------------------------

namespace {
// The toast lives on the scene's UI framework; a scene without one only logs what it would show.
UIFramework* Toasts(std::string_view infoTerm) {
    UIFramework* framework = engine::Service<UIFramework>::Find();
    if (!framework)
        engine::Log::Warning("OversightModel: no UI framework to show '" + std::string(infoTerm) + "'");
    return framework;
}
}  // namespace

void OversightModel::ShowInfo(std::string_view infoTerm) {
    if (UIFramework* framework = Toasts(infoTerm)) framework->ShowInfo(infoTerm);
}

void OversightModel::ShowInfo(const engine::i18n::NamedParameters& paramValues, std::string_view infoTerm) {
    if (UIFramework* framework = Toasts(infoTerm)) framework->ShowInfo(paramValues, infoTerm);
}

void OversightModel::ShowInfo(std::string_view paramName, std::string_view paramValue,
                              std::string_view infoTerm) {
    if (UIFramework* framework = Toasts(infoTerm))
        framework->ShowInfo(engine::i18n::NamedParameter{std::string(paramName), std::string(paramValue)},
                            infoTerm);
}

void OversightModel::ShowHorseLevelInfo() {
    ShowInfo("InfoLabel_HorseLevelInfo");
}
void OversightModel::ShowHorseLevelQuestInfo() {
    ShowInfo("InfoLabel_HorseLevelQuestInfo");
}
void OversightModel::ShowVipLevelInfo() {
    ShowInfo("InfoLabel_VipLevelInfo");
}

// ---- Currency shortage -----------------------------------------------------------------------------

void OversightModel::ShowMeatIAP() {
    // The window and the message are independent: without a window the shortage message is still
    // asked for. The gold and gem versions work the same way.
    if (CurrencyIapWindow* window = engine::Service<CurrencyIapWindow>::Get()) window->ShowMeatIAP();
    ShowInfo("InfoLabel_NotEnoughFood");
}

void OversightModel::ShowGoldIAP() {
    if (CurrencyIapWindow* window = engine::Service<CurrencyIapWindow>::Get()) window->ShowGoldIAP();
    ShowInfo("InfoLabel_NotEnoughGold");
}

void OversightModel::ShowGemIAP() {
    if (CurrencyIapWindow* window = engine::Service<CurrencyIapWindow>::Get()) window->ShowGemIAP();
    ShowInfo("InfoLabel_NotEnoughGems");
}

void OversightModel::ShowGemIAP(int gemCost) {
    if (CurrencyPackPopup* popup = engine::Service<CurrencyPackPopup>::Get()) popup->ShowPackToBuy(gemCost);
}

void OversightModel::ShowNeedMoreCurrencyDialog(std::function<void()> actionToPerform, CurrencyName resource,
                                                int cost, const std::string& bodyTerm) {
    UIFramework* framework = engine::Service<UIFramework>::Find();
    engine::GameObject* root = framework ? framework->uiRoot.Get() : nullptr;
    // Each step yields null when the one before it did, so a missing framework, root, template or
    // popup component ends in the one error below.
    engine::GameObject* object =
        root ? engine::Prefabs::Instantiate(needMoreCurrencyPopupTemplate, root) : nullptr;
    NeedMoreCurrencyPopup* popup =
        object ? object->GetComponentInChildren<NeedMoreCurrencyPopup>(true) : nullptr;
    if (!popup) {
        engine::Log::Error("The need-more-currency popup '" + needMoreCurrencyPopupTemplate +
                           "' could not be shown (" + bodyTerm + ", " + std::to_string(cost) + ")");
        // An object made from a template with no popup in it would otherwise stay under the UI
        // root.
        if (object) object->OwnerEngine().Destroy(object);
        return;
    }
    popup->Initialise(std::move(actionToPerform), resource, cost, bodyTerm);
    for (const engine::Ref<engine::GameObject>& bar : {foodParent, goldParent, gemsParent})
        if (bar)
            if (auto* group = bar->GetComponent<UIParent>()) popup->AddUIParentToShow(group);
    popup->Show();
    engine::Ref<OversightModel> self(this);
    needMoreConnections_.push_back(
        popup->GemsSpentForCurrency.Subscribe([self](NeedMoreCurrencyPopup&, const GemSpendEventArgs& args) {
            if (OversightModel* hub = self.Get()) hub->RaiseCurrencyBoughtViaPopupEvent(args);
        }));
}

void OversightModel::RaiseCurrencyBoughtViaPopupEvent(const GemSpendEventArgs& args) {
    CurrencyBoughtViaPopup.Raise(*this, args);
}

// ---- Rewards ---------------------------------------------------------------------------------------

void OversightModel::AddGold(int amount) {
    SupplyContainer::GoldSupply().AddSupply(amount, true);
}
void OversightModel::AddGems(int amount) {
    SupplyContainer::GemSupply().AddSupply(amount, true);
}

void OversightModel::GiveReward(int goldToAdd, int gemsToAdd, int globalXpToAdd) {
    if (goldToAdd > 0) AddGold(goldToAdd);
    if (gemsToAdd > 0) AddGems(gemsToAdd);
    if (globalXpToAdd > 0 && PlayerXpBank) PlayerXpBank->AddPlayerXP(globalXpToAdd);
}

void OversightModel::GiveRewardGradually(int horseshoesToAdd, int gemsToAdd, int globalXpToAdd) {
    // A negative part would shorten the steps and so underpay the others; like GiveReward, it is skipped.
    auto reward = std::make_shared<GradualReward>(
        GradualReward{std::max(horseshoesToAdd, 0), std::max(gemsToAdd, 0), std::max(globalXpToAdd, 0)});
    // The list and the routine share one object, so the list shows what the routine has yet to
    // pay. It is added before the routine starts because the routine removes it when it ends.
    gradualRewards_.push_back(reward);
    StartRoutine(GiveRewardsWithIntervals(reward));
    UISounds::PlayCounterIncrement(true);
}

// Runs as many steps as the largest part has units, and smaller parts drop out early. With 5 gold,
// 2 gems and no XP, steps one and two pay one gold and one gem each, and steps three to five one
// gold each; at the default interval of 0.04 that takes about 0.2 seconds.
engine::Routine OversightModel::GiveRewardsWithIntervals(std::shared_ptr<GradualReward> reward) {
    UISounds::ToggleCounterLoop(true);
    while (reward->gold > 0 || reward->gems > 0 || reward->xp > 0) {
        if (reward->gold > 0) {
            AddGold(1);
            --reward->gold;
        }
        if (reward->gems > 0) {
            AddGems(1);
            --reward->gems;
        }
        if (reward->xp > 0) {
            // Counted off even when there is no bank to pay into; otherwise the loop would never
            // end.
            --reward->xp;
            if (PlayerXpBank) PlayerXpBank->AddPlayerXP(1);
        }
        co_await engine::WaitSeconds(rewardIntervalTime);
    }
    UISounds::ToggleCounterLoop(false);
    // Compares pointers, so another running reward with the same amounts stays in the list. If
    // PayRemainingRewards has already emptied the list, nothing is found and nothing happens.
    std::erase(gradualRewards_, reward);
}

void OversightModel::PayRemainingRewards() {
    if (gradualRewards_.empty()) return;
    // Taken out first: paying may raise events whose listeners start another reward.
    auto pending = std::move(gradualRewards_);
    gradualRewards_.clear();
    for (const auto& reward : pending) {
        // The rest is copied and the shared object zeroed before paying, so a routine that is
        // resumed later finds nothing left and leaves its loop. A reward of 10 gold stopped after
        // 4 steps has 6 left, and those are paid here in one call.
        const GradualReward rest = *reward;
        *reward = GradualReward{};
        GiveReward(rest.gold, rest.gems, rest.xp);
    }
    UISounds::ToggleCounterLoop(false);
}

void OversightModel::GrantLevelUpRewards(int newPlayerLevel) {
    // Levels count from 1 and the tables from 0, so level 1 reads entry 0. If the gold table had
    // 10 entries, level 11 would give index 10, past the last index 9, and be logged; the grant
    // below still goes ahead.
    const int index = newPlayerLevel - 1;
    const int last = static_cast<int>(DifficultyCurves::PlayerLevelGoldRewards.size()) - 1;
    if (index < 0 || index > last)
        engine::Log::Error("No level reward for player level " + std::to_string(newPlayerLevel) +
                           "; the nearest level's is granted");
    AddGold(DifficultyCurves::At(DifficultyCurves::PlayerLevelGoldRewards, index));
    AddGems(DifficultyCurves::At(DifficultyCurves::PlayerLevelGemRewards, index));
}

void OversightModel::AddResourcesToBankFromReward(int numHorseshoes, int numGems, int numGlobalXP,
                                                  int numFood) {
    // Credited (and saved) first; the flying icons only show it.
    GiveReward(numHorseshoes, numGems, numGlobalXP);
    // Food has no part in GiveReward, so it is credited here under the same rule that 0 or less is
    // skipped.
    if (numFood > 0) SupplyContainer::MeatSupply().AddSupply(numFood, true);
    if (CollectController* collect = engine::Service<CollectController>::Find())
        collect->AddResourcesToBankFromReward(numHorseshoes, numGems, numGlobalXP, numFood);
}

void OversightModel::AddResourcesToBankFromWorld(int numHorseshoes, int numGems, int numGlobalXP, int numFood,
                                                 const engine::Vector3& worldPos) {
    // The credit does not depend on worldPos, which is only handed on to the collect controller.
    GiveReward(numHorseshoes, numGems, numGlobalXP);
    if (numFood > 0) SupplyContainer::MeatSupply().AddSupply(numFood, true);
    if (CollectController* collect = engine::Service<CollectController>::Find())
        collect->AddResourcesToBankFromWorld(numHorseshoes, numGems, numGlobalXP, numFood, worldPos);
}

// Clears without looking at purchases, unlike MainTutorialStage::WipeUnlessPurchased, which keeps
// a purchaser's save.
void OversightModel::ClearPreferences() {
    PreferencesUtility::ClearPreferences();
}

}  // namespace Kestrune
