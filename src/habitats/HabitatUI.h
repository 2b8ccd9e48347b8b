#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/util/IntIdEventArgs.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "habitats/IHabitatScreen.h"
#include "ui/ports/IHabitatUI.h"
#include "wolves/roster/CharEntityID.h"

namespace engine {
class GameObject;
namespace ui {
class Grid;
class Label;
class TextInput;
}  // namespace ui
}  // namespace engine

namespace Kestrune {

class CharacterEntity;
class CharacterInfoDisplay;
class DialogPanel;
class EvolveUIParent;
class Habitat;
class HabitatCamera;
class HabitatWolfButton;
class IHabitatHub;
class LabelSwitcher;
class LevelStars;
class TimeDelay;
class UIParent;
class WolfXPDisplay;

// Drives the habitat screen's panels for the habitat nearest to the camera: the wolf row, the shown
// wolf's panels, the buy panel of an empty slot, and the player's requests, raised as events that the
// habitat controller carries out.
class HabitatUI : public engine::Component, public IHabitatScreen, public IHabitatUI {
public:
    static constexpr float PANEL_HIDE_DELAY = 0.5f;
    static constexpr float QUEST_NOTICE_DELAY = 0.3f;
    static constexpr float WOLF_UI_HIDE_DELAY = 1.0f;
    static constexpr int CUB_LEVEL_LIMIT = 6;

    // Editor data.
    engine::Ref<UIParent> habitatLevelParent;
    engine::Ref<UIParent> upgradeHabitatParent;
    engine::Ref<UIParent> buyHabitatParent;
    engine::Ref<UIParent> noMoreHabitatsParent;
    engine::Ref<UIParent> feedButtonParent;
    engine::Ref<UIParent> evolveButtonParent;
    engine::Ref<engine::ui::Label> upgradeCostLabel;
    engine::Ref<engine::ui::Label> buyCostLabel;
    engine::Ref<engine::ui::TextInput> wolfNameInput;
    engine::Ref<engine::ui::Label> sellPriceLabel;
    engine::Ref<LabelSwitcher> returnButtonLabel;
    std::vector<engine::Ref<engine::GameObject>> wolfUIGroup;
    engine::Ref<engine::GameObject> abilitiesParent;
    std::vector<engine::Ref<WolfXPDisplay>> wolfXpBars;
    engine::Ref<engine::ui::Grid> wolfSelectButtonGrid;
    std::string wolfButtonPrefab;
    engine::Ref<CharacterInfoDisplay> characterDataDisplay;
    engine::Ref<HabitatCamera> habitatCamera;
    std::string wolfCubPopupPrefab;
    // The hub; found in the scene when left unset.
    engine::Ref<engine::Component> oversightModel;
    // The evolution screen the shown wolf is handed to; found in the scene at the first hand-over
    // when left unset.
    engine::Ref<EvolveUIParent> evolveUIParent;

    int buyHabitatCost = 5;
    std::optional<CharEntityID> idOfLastShownWolf;
    // The habitat object the panels were last filled from.
    engine::Ref<Habitat> shownHabitat;

    engine::Event<HabitatUI, HabitatUI&, const IntIdEventArgs&> OnUpgradeHabitat;
    engine::Event<HabitatUI, HabitatUI&> OnBuyHabitat;
    engine::Event<HabitatUI, const CharEntityID&> OnSelectWolf;
    engine::Event<HabitatUI, const CharEntityID&> OnSellWolf;
    engine::Event<HabitatUI, const CharEntityID&, const std::string&> ChangeWolfName;
    engine::Event<HabitatUI, const CharEntityID&> NewWolfShown;

    // Controls.
    void UpgradeHabitat();
    void BuyHabitat() override;
    void SelectWolf();
    void SellWolf();
    void SetWolfName();
    void GoToEvolveView();
    void ShowVipShop();
    void ShowFeedingInfo();
    void ShowHabitatLevel();
    void HideHabitatLevel();
    void ShowUpgradeHabitatButton();
    void HideUpgradeHabitatButton();
    // The upgrade panel shows while the habitat in view can be upgraded and is not upgrading.
    void UpdateUpgradeOffer(const Habitat& habitat);

    // The screen.
    void ShowHabitatView(bool show);
    void EnableView();
    void DisableView(bool hideReturnButton);

    // What the camera calls.
    bool HabitatViewShowing() const override { return showing; }
    void ShowBuyHabitatButton() override;
    void HideBuyHabitatButton() override;
    void HideTimeDelay() override;
    void HideWolfSelectButtons() override;
    void ShowWolfUI() override;
    void HideWolfUI(bool keepWolfSelectButtons) override;
    void HideWolfUIKeepReturnLabel(bool keepWolfSelectButtons);

    // What the controller calls.
    void UpdateWolfUI();
    void UpdateWolfButtonsInfo(CharacterEntity& characterEntity, bool rewardGained, bool transformation);
    void WolfAdded();
    void UpdateBuyHabitatCost(int cost) { buyHabitatCost = cost; }
    void ForgetLastShownWolf() { idOfLastShownWolf.reset(); }
    void ChangeToHabitatView();

    void ToggleCharacterSelection(bool toggle);
    void ShowTimeDelay();
    void UpdateWolfSelectButtons(Habitat* habitat);
    void SpawnWolfButtons(Habitat* habitat);
    void PreviewWolf(std::shared_ptr<CharacterEntity> wolf);
    void ClearExistingWolfSelectButtons();
    void UpdateShownWolfInfo(Habitat& habitat);

    const std::vector<engine::Ref<HabitatWolfButton>>& WolfButtons() const { return wolfButtons; }
    bool WolfUIGroupMovedIn() const { return wolfUIGroupMovedIn; }
    bool BuyHabitatMovedIn() const { return buyHabitatMovedIn; }
    TimeDelay* CurrentTimeDelay() const { return currentTimeDelay.Get(); }
    DialogPanel* SellDialog() const { return dialogPanel.Get(); }

    void OnCreate() override;
    void OnBegin() override;

private:
    Habitat* Nearest() const;
    IHabitatHub* Hub();
    void After(float seconds, std::function<void()> action);
    void HidePanelNowAndLater(engine::Ref<UIParent> panel);
    void SpawnWolfButton(std::shared_ptr<CharacterEntity> wolf);
    void SpawnAddingWolfButton(Habitat& habitat);
    void MoveWolfGroup(bool in);
    void MoveWolfRow(bool in);
    void SellWolfConfirmed(std::shared_ptr<CharacterEntity> wolf, engine::Ref<DialogPanel> dialog);
    void CloseSellWolfDialog(engine::Ref<DialogPanel> dialog);
    void CloseSellWolfEnableView(engine::Ref<DialogPanel> dialog);

    bool habitatLevelMovedIn = false;
    bool upgradeHabitatMovedIn = false;
    bool buyHabitatMovedIn = false;
    bool wolfUIGroupMovedIn = false;
    bool habitatAddingWolf = false;
    std::vector<engine::Ref<HabitatWolfButton>> wolfButtons;
    engine::Ref<LevelStars> levelStars;
    engine::Ref<TimeDelay> currentTimeDelay;
    bool showing = false;
    engine::Ref<DialogPanel> dialogPanel;
    // The running walks of the wolf panels and the row: a new walk stops the old one, so a hide
    // still stepping through the items cannot fold what a show just brought in.
    std::vector<engine::RoutineHandle> wolfGroupWalks;
    engine::RoutineHandle wolfRowWalk;
};

}  // namespace Kestrune
