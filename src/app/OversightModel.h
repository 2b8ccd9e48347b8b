#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/time/GemSpendEventArgs.h"
#include "core/util/CurrencyName.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/i18n/NamedParameter.h"
#include "ui/ports/IWolfExperienceSource.h"
#include "wolves/currencies/IOversightHub.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class ChestBank;

namespace Kestrune {

class HabitatModel;

class AbilityCardBank;
class CharEntityID;
class CharacterEntity;
class PlayerXpBank;
class XPandLevelBank;

// The main-scene hub through which the game reaches the player's models: it creates and owns the
// banks, makes sure a starting wolf exists, holds and restores the selected wolf, grants rewards,
// opens the currency-shortage messages and performs the full reset.
class OversightModel : public engine::Component, public IWolfExperienceSource, public IOversightHub {
public:
    static constexpr std::string_view SELECTED_HABITAT_KEY = "HabitatSelected";
    static constexpr std::string_view SELECTED_WOLF_KEY = "WolfSelected";
    static constexpr std::string_view STARTING_WOLF_NAME = "Midnight";

    OversightModel();
    ~OversightModel() override;

    // None outside the main scene.
    static OversightModel* Instance();

    std::unique_ptr<Kestrune::PlayerXpBank> PlayerXpBank;
    std::unique_ptr<XPandLevelBank> XpAndLevelBank;
    std::unique_ptr<AbilityCardBank> abilityCardBank;
    std::unique_ptr<HabitatModel> habitatModel;
    std::unique_ptr<ChestBank> chestBank;

    std::shared_ptr<CharacterEntity> SelectedWolf;
    engine::Ref<engine::GameObject> CurrentWolfTransform;  // the player's wolf body in the world
    engine::Ref<engine::GameObject> foodParent;
    engine::Ref<engine::GameObject> goldParent;
    engine::Ref<engine::GameObject> gemsParent;
    float rewardIntervalTime = 0.04f;
    // The template each shortage's pay-gems popup is made from.
    std::string needMoreCurrencyPopupTemplate = "NeedMoreCurrencyPopup";

    engine::Event<OversightModel, engine::Transform&> CurrentCharacterChanged;
    engine::Event<OversightModel, OversightModel&, const GemSpendEventArgs&> CurrencyBoughtViaPopup;

    // Selects and saves; an id naming no owned wolf is refused (logged) and changes nothing.
    void SetSelectedWolf(const CharEntityID& id);
    void SetCurrentWolfTransform(engine::GameObject* currentWolf) override;
    Kestrune::PlayerXpBank* GetPlayerXpBank() override { return PlayerXpBank.get(); }
    XPandLevelBank* GetXpAndLevelBank() override { return XpAndLevelBank.get(); }
    AbilityCardBank* GetAbilityCardBank() override { return abilityCardBank.get(); }
    engine::Sink<engine::Transform&>& CurrentWolfChanged() override { return CurrentCharacterChanged; }
    int GetCurrentHorseLevel() override;

    void ShowInfo(std::string_view infoTerm);
    void ShowInfo(const engine::i18n::NamedParameters& paramValues, std::string_view infoTerm);
    void ShowInfo(std::string_view paramName, std::string_view paramValue, std::string_view infoTerm);
    void ShowHorseLevelInfo();
    void ShowHorseLevelQuestInfo();
    void ShowVipLevelInfo();

    void ShowMeatIAP();
    void ShowGoldIAP();
    void ShowGemIAP();
    void ShowGemIAP(int gemCost) override;
    // resource is Meat for meat; any other currency means gold.
    void ShowNeedMoreCurrencyDialog(std::function<void()> actionToPerform, CurrencyName resource, int cost,
                                    const std::string& bodyTerm);
    void RaiseCurrencyBoughtViaPopupEvent(const GemSpendEventArgs& args);

    // Amounts of 0 or less are skipped.
    void GiveReward(int goldToAdd, int gemsToAdd, int globalXpToAdd);
    // One unit of each kind per step; a reward stopped early (the scene is left) pays the rest at once.
    void GiveRewardGradually(int horseshoesToAdd, int gemsToAdd, int globalXpToAdd);
    // A level outside the reward tables reads their nearest end (logged).
    void GrantLevelUpRewards(int newPlayerLevel);
    // Both pay at once (saved); the collect controller, when the scene has one, then flies the icons.
    void AddResourcesToBankFromReward(int numHorseshoes, int numGems, int numGlobalXP, int numFood) override;
    void AddResourcesToBankFromWorld(int numHorseshoes, int numGems, int numGlobalXP, int numFood,
                                     const engine::Vector3& worldPos) override;

    void ClearPreferences();

    // What the shared experience bars read.
    std::shared_ptr<CharacterEntity> GetSelectedCharacter() override { return SelectedWolf; }
    int CalcWolfLevel(const CharacterEntity& character) override;
    float GetWolfXP(const CharacterEntity& character) override;
    float GetLevelLowerXpBound(const CharacterEntity& character) override;
    float GetLevelUpperXpBound(const CharacterEntity& character) override;
    engine::Sink<CharacterEntity&>& WolfXPValueChanged() override { return wolfXPValueChanged_; }
    engine::Sink<CharacterEntity&, int>& WolfLevelChanged() override { return wolfLevelChanged_; }

    void OnCreate() override;
    void OnBegin() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct GradualReward {
        int gold = 0;
        int gems = 0;
        int xp = 0;
    };

    void RestoreSelection();
    void AddGold(int amount);
    void AddGems(int amount);
    engine::Routine GiveRewardsWithIntervals(std::shared_ptr<GradualReward> reward);
    void PayRemainingRewards();

    std::vector<std::shared_ptr<GradualReward>> gradualRewards_;
    engine::Event<OversightModel, CharacterEntity&> wolfXPValueChanged_;
    engine::Event<OversightModel, CharacterEntity&, int> wolfLevelChanged_;
    std::vector<engine::Connection> connections_;
    std::vector<engine::Connection> needMoreConnections_;
};

}  // namespace Kestrune
