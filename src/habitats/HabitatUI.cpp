/*
 * Fills and moves the habitat screen's panels from whatever habitat the camera reports as nearest,
 * looked up afresh whenever a method needs it. UpdateWolfUI is the centre: it decides between a
 * shown wolf, an arriving wolf, an empty habitat and no habitat, and feeds the row, the info
 * panels and the shared timer bar accordingly. Flags such as wolfUIGroupMovedIn remember which
 * panels are in, so repeated show or hide calls from the camera start no second move. Button
 * presses leave as events, and the screen is refilled from the habitat afterwards. Delayed actions
 * and callbacks hold engine::Ref handles and test them again when they run.
 */
#include "habitats/HabitatUI.h"

#include "core/sound/SoundManager.h"
#include "core/time/TimeDelay.h"
#include "core/util/ComponentExtensions.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/i18n/NamedParameter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextInput.h"
#include "habitats/CharacterInfoDisplay.h"
#include "habitats/EvolveUIParent.h"
#include "habitats/Habitat.h"
#include "habitats/HabitatCamera.h"
#include "habitats/HabitatWolfButton.h"
#include "habitats/IHabitatHub.h"
#include "habitats/IQuestNotice.h"
#include "habitats/PlayAsWolfCubPopup.h"
#include "habitats/WolfSale.h"
#include "habitats/WolfXPDisplay.h"
#include "ui/framework/DialogPanel.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIParent.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/LabelSwitcher.h"
#include "ui/widgets/LevelStars.h"
#include "ui/widgets/TimeDelayUI.h"
#include "wolves/currencies/IVipSubscription.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {

namespace {
// Without a running MainSceneUIManager the request is dropped silently; the two sound helpers
// below treat a missing SoundManager the same way.
void ChangeView(ViewNames view) {
    if (MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find()) manager->ChangeView(view);
}
void PlayForward() {
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlayForwardButton();
}
void PlayBack() {
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlayBackButton();
}
}  // namespace

// ---- Lifecycle --------------------------------------------------------------------------------

void HabitatUI::OnCreate() {
    // The stars are taken from the first child of the level panel, so that child has to carry the
    // LevelStars component; otherwise levelStars stays null and ShowHabitatLevel skips the count.
    if (habitatLevelParent && habitatLevelParent->OwnerTransform().ChildCount() > 0) {
        levelStars = habitatLevelParent->OwnerTransform().Child(0)->Owner().GetComponent<LevelStars>();
    }
    currentTimeDelay = nullptr;
}

// Brings the scene to the state that the MovedIn flags start from, with everything out. Buttons
// already placed under the grid are removed because they are not in wolfButtons and
// ClearExistingWolfSelectButtons would never reach them.
void HabitatUI::OnBegin() {
    if (wolfSelectButtonGrid) {
        std::vector<engine::Transform*> children = wolfSelectButtonGrid->OwnerTransform().Children();
        for (engine::Transform* child : children) engine::Destroy(&child->Owner());
    }
    for (auto panel : {upgradeHabitatParent, feedButtonParent, evolveButtonParent}) {
        if (panel) panel->Hide();
    }
    std::vector<engine::GameObject*> group;
    for (const auto& g : wolfUIGroup) {
        if (g) group.push_back(g.Get());
    }
    UIFramework::DeactivateGroup(group);
    if (abilitiesParent) UIFramework::DeactivateChildren(abilitiesParent.Get());
}

// Null when no camera is set or when the camera reports no habitat, so callers test the result
// before use.
Habitat* HabitatUI::Nearest() const {
    return habitatCamera ? habitatCamera->NearestHabitat() : nullptr;
}

IHabitatHub* HabitatUI::Hub() {
    return FindHabitatHub(oversightModel, Owner().OwnerEngine());
}

void HabitatUI::After(float seconds, std::function<void()> action) {
    ComponentExtensions::PerformActionAfterDelay(*this, std::move(action), seconds);
}

// Hides the panel at once and again after PANEL_HIDE_DELAY. The lambda holds its own Ref and tests
// it a second time, as the panel may have been destroyed during the half second.
void HabitatUI::HidePanelNowAndLater(engine::Ref<UIParent> panel) {
    if (!panel) return;
    panel->Hide();
    After(PANEL_HIDE_DELAY, [panel] {
        if (panel) panel->Hide();
    });
}

void HabitatUI::ChangeToHabitatView() {
    ChangeView(ViewNames::Habitat);
}

// ---- Showing and hiding the screen ------------------------------------------------------------

void HabitatUI::ShowHabitatView(bool show) {
    // Set before anything else because SpawnWolfButtons reads it: with the old value the row would
    // be sent out just when the screen opens.
    showing = show;
    if (show) {
        EnableView();
        // EnableView may keep the existing row when habitat and arrival state are unchanged, and
        // then nothing would move it back in after an earlier DisableView. Spawning it here does
        // so regardless.
        SpawnWolfButtons(Nearest());
    } else {
        DisableView(false);
    }
}

void HabitatUI::EnableView() {
    if (habitatCamera) {
        habitatCamera->ToggleDragMovement(true);
        habitatCamera->Refresh();
    }
    UpdateWolfUI();
}

// Puts away what the screen may have brought in. hideReturnButton decides only whether the return
// label is switched off too; the wolf row leaves in both cases, provided the wolf panels were in.
void HabitatUI::DisableView(bool hideReturnButton) {
    if (habitatCamera) habitatCamera->ToggleDragMovement(false);
    HideHabitatLevel();
    HideUpgradeHabitatButton();
    HideBuyHabitatButton();
    if (hideReturnButton) {
        HideWolfUI(false);
    } else {
        HideWolfUIKeepReturnLabel(false);
    }
    HideTimeDelay();
    wolfUIGroupMovedIn = false;
    // SellWolf calls DisableView before it stores its new dialog, so this closes only a dialog
    // that was already open.
    if (dialogPanel) CloseSellWolfDialog(dialogPanel);
}

// ---- The wolf panels --------------------------------------------------------------------------

void HabitatUI::MoveWolfGroup(bool in) {
    // Stops the earlier walks before starting new ones. The abilities panel joins only on the way
    // in; on the way out HideWolfUIKeepReturnLabel decides about it, since the new-skill view
    // keeps it.
    UIFramework* framework = engine::Service<UIFramework>::Find();
    if (!framework) return;
    for (auto& walk : wolfGroupWalks) walk.Stop();
    wolfGroupWalks.clear();
    for (const auto& g : wolfUIGroup) {
        if (!g) continue;
        wolfGroupWalks.push_back(in ? framework->MoveInChildren(g.Get(), 0)
                                    : framework->MoveOutChildren(g.Get()));
    }
    if (in && abilitiesParent) wolfGroupWalks.push_back(framework->MoveInChildren(abilitiesParent.Get(), 0));
}

// Moves the children of the grid's parent, so the grid travels as one item rather than button by
// button. The row has its own handle because it can stay while the wolf panels leave, as in
// HideWolfUI(true).
void HabitatUI::MoveWolfRow(bool in) {
    UIFramework* framework = engine::Service<UIFramework>::Find();
    if (!framework || !wolfSelectButtonGrid || !wolfSelectButtonGrid->OwnerTransform().Parent()) return;
    engine::GameObject* row = &wolfSelectButtonGrid->OwnerTransform().Parent()->Owner();
    wolfRowWalk.Stop();
    wolfRowWalk = in ? framework->MoveInChildren(row, 0) : framework->MoveOutChildren(row);
}

void HabitatUI::ShowWolfUI() {
    Habitat* h = Nearest();
    // While the sell dialog asks, the panels it put away stay away.
    if (!h || dialogPanel) return;
    // With only an arriving wolf to show, the info panels stay out: UpdateWolfUI shows the arrival
    // timer and hides the rest.
    if (!h->SelectedWolf && h->IsAddingWolf) {
        UpdateWolfUI();
        return;
    }
    // The panels are in already, so they are refilled without another move, and only on a change.
    // Going from wolf (2, 0) to (2, 1) changes the id; a rebuilt habitat with the same id is
    // caught by comparing the object.
    if (wolfUIGroupMovedIn) {
        // A habitat rebuilt after its model changed (an upgrade started or ended) is shown afresh.
        if (!idOfLastShownWolf || !(*idOfLastShownWolf == h->SelectedWolfID()) || shownHabitat.Get() != h)
            UpdateWolfUI();
    } else {
        wolfUIGroupMovedIn = true;
        UpdateWolfUI();
        MoveWolfGroup(true);
    }
    if (buyHabitatParent) buyHabitatParent->Hide();
}

// The label and the level-up rewards are cleared even when the wolf panels were already out,
// because the early return in the inner method ends only that method.
void HabitatUI::HideWolfUI(bool keepWolfSelectButtons) {
    HideWolfUIKeepReturnLabel(keepWolfSelectButtons);
    if (returnButtonLabel) returnButtonLabel->SwitchOff();
    if (characterDataDisplay) characterDataDisplay->ClearLevelUpRewards();
}

void HabitatUI::HideWolfUIKeepReturnLabel(bool keepWolfSelectButtons) {
    // Comes before the early return so that the upgrade panel leaves even when the wolf panels are
    // already out.
    HideUpgradeHabitatButton();
    if (!wolfUIGroupMovedIn) return;
    MoveWolfGroup(false);
    if (feedButtonParent) feedButtonParent->Hide();
    if (evolveButtonParent) evolveButtonParent->Hide();
    MainSceneUIManager* manager = engine::Service<MainSceneUIManager>::Find();
    const bool newSkill = manager && manager->CurrentViewName() == ViewNames::NewSkillView;
    // Runs after MoveWolfGroup, which clears wolfGroupWalks; a walk added earlier would be stopped
    // with the old ones on the next move but lost from the list here.
    if (abilitiesParent && !newSkill) {
        if (UIFramework* framework = engine::Service<UIFramework>::Find())
            wolfGroupWalks.push_back(framework->MoveOutChildren(abilitiesParent.Get()));
    }
    if (!keepWolfSelectButtons) HideWolfSelectButtons();
    wolfUIGroupMovedIn = false;
}

void HabitatUI::UpdateWolfUI() {
    Habitat* h = Nearest();
    // Subscribers hear of the selection before the panels are filled, and also when the habitat
    // has no selected wolf.
    if (h && NewWolfShown.HasSubscribers()) NewWolfShown.Raise(h->SelectedWolfID());
    if (!h) {
        // No habitat in view: the feed and evolve panels go after half a second, and the full hide
        // follows at one second.
        engine::Ref<UIParent> feed = feedButtonParent;
        engine::Ref<UIParent> evolve = evolveButtonParent;
        After(PANEL_HIDE_DELAY, [feed, evolve] {
            if (feed) feed->Hide();
            if (evolve) evolve->Hide();
        });
        After(WOLF_UI_HIDE_DELAY, [self = engine::Ref<HabitatUI>(this)] {
            if (self) self->HideWolfUI(false);
        });
        return;
    }
    shownHabitat = h;
    // Has to run before idOfLastShownWolf is overwritten below. It compares that id's habitat with
    // this one; updated first, a move from habitat 1 to habitat 2 would look like no change and
    // leave habitat 1's buttons in the row.
    UpdateWolfSelectButtons(h);
    if (h->SelectedWolf) {
        UpdateShownWolfInfo(*h);
        idOfLastShownWolf = h->SelectedWolfID();
        // A running upgrade shows its timer (and its skip) in the shared bar; otherwise it is offered.
        if (h->IsUpgrading) {
            ShowTimeDelay();
        } else {
            HideTimeDelay();
        }
        UpdateUpgradeOffer(*h);
        if (buyHabitatParent) buyHabitatParent->Hide();
        return;
    }
    // Neither a wolf nor an arrival: the three panels leave after the delay, and idOfLastShownWolf
    // keeps its earlier value.
    if (!h->IsAddingWolf) {
        engine::Ref<UIParent> buy = buyHabitatParent;
        engine::Ref<UIParent> feed = feedButtonParent;
        engine::Ref<UIParent> evolve = evolveButtonParent;
        After(PANEL_HIDE_DELAY, [buy, feed, evolve] {
            for (auto panel : {buy, feed, evolve}) {
                if (panel) panel->Hide();
            }
        });
        return;
    }
    ShowTimeDelay();
    idOfLastShownWolf = h->SelectedWolfID();
    // Passing true keeps the row, which holds the arriving wolf's button and those of the wolves
    // already living here.
    HideWolfUI(true);
    // HideWolfUI skips the feed and evolve panels when the wolf group was already out and never
    // touches the buy panel, so those still showing are hidden here.
    for (auto panel : {buyHabitatParent, feedButtonParent, evolveButtonParent}) {
        if (panel && panel->Showing()) panel->Hide();
    }
}

void HabitatUI::UpdateShownWolfInfo(Habitat& habitat) {
    // The local shared_ptr keeps this wolf alive and the same throughout, even if the habitat's
    // selection changes meanwhile.
    const std::shared_ptr<CharacterEntity> w = habitat.SelectedWolf;
    if (!w) return;
    if (wolfNameInput) {
        wolfNameInput->SetValue(w->name());
        wolfNameInput->defaultText = w->name();
    }
    if (sellPriceLabel) sellPriceLabel->SetText(std::to_string(WolfSale::Price(*w)));
    for (const auto& bar : wolfXpBars) {
        if (bar) bar->SetCurrentWolf(w);
    }
    if (returnButtonLabel) returnButtonLabel->SwitchOn();
    if (characterDataDisplay) characterDataDisplay->SetDisplayedCharacter(w);

    // Feed and evolve exclude each other. Below the maximum level only feeding is offered; at the
    // maximum, a wolf of evolution 2 can be offered evolving, while one of evolution 3 gets
    // neither panel. CanShow has the last word on both.
    if (w->IsMaxLevel()) {
        HidePanelNowAndLater(feedButtonParent);
        if (w->evolution() > 2) {
            HidePanelNowAndLater(evolveButtonParent);
        } else if (evolveButtonParent && evolveButtonParent->CanShow()) {
            evolveButtonParent->Show();
        }
    } else {
        HidePanelNowAndLater(evolveButtonParent);
        if (feedButtonParent && feedButtonParent->CanShow()) feedButtonParent->Show();
    }
}

void HabitatUI::ShowTimeDelay() {
    Habitat* h = Nearest();
    TimeDelay* delay = h ? h->CurrentTimeDelay.Get() : nullptr;
    // The same running timer is not moved in twice. Two nulls do not count as the same, so a
    // habitat without a timer still clears the bar, which is then not moved in.
    if (currentTimeDelay.Get() == delay && delay) return;
    currentTimeDelay = delay;
    UIFramework* framework = engine::Service<UIFramework>::Find();
    auto* bar = framework ? dynamic_cast<TimeDelayUI*>(framework->timeDelay.Get()) : nullptr;
    if (!bar) return;
    bar->SetTimeDelay(delay);
    if (delay) framework->MoveInChildren(&bar->Owner(), 0);
}

void HabitatUI::HideTimeDelay() {
    UIFramework* framework = engine::Service<UIFramework>::Find();
    if (framework && framework->timeDelay) framework->MoveOutChildren(&framework->timeDelay->Owner());
    // Forgetting the delay matters: ShowTimeDelay returns early for the one it remembers, so the
    // bar could not come back for the same timer after being hidden.
    currentTimeDelay = nullptr;
}

void HabitatUI::UpdateWolfButtonsInfo(CharacterEntity& characterEntity, bool, bool transformation) {
    // Buttons are matched by the wolf object rather than its id, so a renumbering does not send
    // the new level to the wrong button.
    for (const auto& button : wolfButtons) {
        if (button && button->Wolf.get() == &characterEntity && button->levelLabel) {
            button->levelLabel->SetText(std::to_string(characterEntity.Level()));
        }
    }
    // A transformation shows the notice itself when its sequence ends.
    if (transformation) return;
    After(QUEST_NOTICE_DELAY, [] {
        if (IQuestNotice* notice = engine::Service<IQuestNotice>::Find()) notice->ShowNotificationIfPending();
    });
}

void HabitatUI::WolfAdded() {
    // Nothing is lost by ignoring an arrival while the screen is hidden, since
    // ShowHabitatView(true) refills the panels and respawns the row.
    if (!showing) return;
    After(PANEL_HIDE_DELAY, [self = engine::Ref<HabitatUI>(this)] {
        if (self) self->UpdateWolfUI();
    });
}

// ---- The wolf row -----------------------------------------------------------------------------

void HabitatUI::UpdateWolfSelectButtons(Habitat* habitat) {
    if (!habitat) return;
    // The row is kept only for the same habitat, in the same arrival state, with buttons present.
    // A change in the number of wolves alone is not noticed here, so code that causes one calls
    // SpawnWolfButtons or ForgetLastShownWolf; an unset id always leads to a rebuild.
    const bool sameHabitat = idOfLastShownWolf && idOfLastShownWolf->habitatID == habitat->ID;
    if (sameHabitat && habitatAddingWolf == habitat->IsAddingWolf && !wolfButtons.empty()) return;
    SpawnWolfButtons(habitat);
}

void HabitatUI::ClearExistingWolfSelectButtons() {
    for (const auto& button : wolfButtons) {
        if (!button) continue;
        engine::GameObject& object = button->Owner();
        // Detached and deactivated before destruction, so the Reposition in SpawnWolfButtons lays
        // out the new buttons alone, even if the old objects linger.
        object.transform.SetParent(nullptr, false);
        object.SetActive(false);
        engine::Destroy(&object);
    }
    wolfButtons.clear();
}

void HabitatUI::SpawnWolfButtons(Habitat* habitat) {
    if (!habitat) return;
    ClearExistingWolfSelectButtons();
    // Spawn order gives the buttons their meaning: wolves first, in the habitat's order, then the
    // arrival. With two wolves the buttons are 0 and 1 and the arrival is 2, so selected index 1
    // highlights the second wolf; a negative index highlights none.
    for (const auto& wolf : habitat->Wolves) SpawnWolfButton(wolf);
    // Remembered for UpdateWolfSelectButtons, which rebuilds the row once the habitat's arrival
    // state differs from this.
    habitatAddingWolf = habitat->IsAddingWolf;
    if (habitatAddingWolf) SpawnAddingWolfButton(*habitat);
    if (!wolfButtons.empty()) {
        const int index = habitat->SelectedWolfID().index;
        if (index >= 0 && index < static_cast<int>(wolfButtons.size()) && wolfButtons[index]) {
            wolfButtons[index]->Select(true);
        }
    }
    if (wolfSelectButtonGrid) wolfSelectButtonGrid->Reposition();
    if (!showing) {
        HideWolfSelectButtons();
    } else {
        MoveWolfRow(true);
    }
}

void HabitatUI::SpawnWolfButton(std::shared_ptr<CharacterEntity> wolf) {
    if (!wolfSelectButtonGrid) return;
    engine::GameObject* object =
        engine::Prefabs::Instantiate(wolfButtonPrefab, &wolfSelectButtonGrid->Owner());
    HabitatWolfButton* button = object ? object->GetComponent<HabitatWolfButton>() : nullptr;
    if (!button) return;
    object->SetName("Wolf" + std::to_string(wolfButtons.size()));
    button->SetWolf(wolf);
    if (engine::ui::Button* click = button->Button()) {
        // The click handler holds the wolf weakly, so it does not itself keep a departed wolf
        // alive; if the wolf is gone, PreviewWolf receives null.
        std::weak_ptr<CharacterEntity> shown = wolf;
        click->onClick.Set([self = engine::Ref<HabitatUI>(this), shown] {
            if (self) self->PreviewWolf(shown.lock());
        });
    }
    wolfButtons.emplace_back(button);
}

// Adds the button for the wolf on its way, fed with the habitat's running timer. Its click passes
// null, which PreviewWolf takes as a request for the arrival rather than a resident wolf.
void HabitatUI::SpawnAddingWolfButton(Habitat& habitat) {
    if (!wolfSelectButtonGrid || !habitat.WolfBeingAdded) return;
    engine::GameObject* object =
        engine::Prefabs::Instantiate(wolfButtonPrefab, &wolfSelectButtonGrid->Owner());
    HabitatWolfButton* button = object ? object->GetComponent<HabitatWolfButton>() : nullptr;
    if (!button) return;
    object->SetName("ArrivingWolf");
    button->SetAddingWolf(*habitat.WolfBeingAdded, habitat.CurrentTimeDelay.Get());
    if (engine::ui::Button* click = button->Button()) {
        click->onClick.Set([self = engine::Ref<HabitatUI>(this)] {
            if (self) self->PreviewWolf(nullptr);
        });
    }
    wolfButtons.emplace_back(button);
}

// Changes the selection and the highlight. For a resident wolf the panels are not refilled here;
// ShowWolfUI does that on its next call, when the id differs or the panels are out. For an arrival
// the panels are swapped for the timer at once.
void HabitatUI::PreviewWolf(std::shared_ptr<CharacterEntity> wolf) {
    PlayForward();
    Habitat* h = Nearest();
    if (!h) return;
    h->SelectWolf(wolf);
    if (!h->SelectedWolf && h->IsAddingWolf) {
        HideWolfUI(true);
        ShowTimeDelay();
        idOfLastShownWolf = h->SelectedWolfID();
    }
    for (const auto& button : wolfButtons) {
        if (button) button->Select(button->Wolf == wolf);
    }
}

void HabitatUI::HideWolfSelectButtons() {
    MoveWolfRow(false);
}

void HabitatUI::ToggleCharacterSelection(bool toggle) {
    for (const auto& button : wolfButtons) {
        if (!button) continue;
        if (engine::ui::Button* click = button->Button()) click->SetIsEnabled(toggle);
    }
}

// ---- The controls -----------------------------------------------------------------------------

void HabitatUI::UpgradeHabitat() {
    if (Habitat* h = Nearest()) OnUpgradeHabitat.Raise(*this, IntIdEventArgs(h->ID));
}

void HabitatUI::BuyHabitat() {
    // Subscribers run before the panel is hidden and may change the price through
    // UpdateBuyHabitatCost.
    OnBuyHabitat.Raise(*this);
    HideBuyHabitatButton();
}

void HabitatUI::SelectWolf() {
    Habitat* h = Nearest();
    if (h && h->SelectedWolf) {
        const std::shared_ptr<CharacterEntity> w = h->SelectedWolf;
        // Without VIP a wolf needs at least level 6 to be played: level 5 brings the popup and the
        // habitat view stays, level 6 goes on to the main view. With no wolf selected the view
        // changes without raising OnSelectWolf.
        if (!IVipSubscription::PlayerIsVip() && w->Level() < CUB_LEVEL_LIMIT) {
            UIFramework* framework = engine::Service<UIFramework>::Find();
            engine::GameObject* root = framework ? framework->uiRoot.Get() : nullptr;
            engine::GameObject* object = engine::Prefabs::Instantiate(wolfCubPopupPrefab, root);
            if (auto* popup = object ? object->GetComponent<PlayAsWolfCubPopup>() : nullptr) {
                popup->Initialise();
                popup->Show();
            }
            return;
        }
        if (w->ID()) OnSelectWolf.Raise(*w->ID());
    }
    ChangeView(ViewNames::Main);
}

void HabitatUI::SellWolf() {
    Habitat* h = Nearest();
    if (!h || !h->SelectedWolf) return;
    // The panels leave first; once dialogPanel is set, ShowWolfUI refuses to bring them back until
    // the dialog is closed.
    DisableView(false);
    UIFramework* framework = engine::Service<UIFramework>::Find();
    if (!framework) return;
    const std::shared_ptr<CharacterEntity> wolf = h->SelectedWolf;
    DialogPanel* dialog = framework->SpawnDialog(framework->dialog1, "DialogueHeader_SellWolf",
                                                 "DialogueBody_SellWolf", "WolfIcon", "Yes", "No",
                                                 engine::i18n::NamedParameter{"WOLFNAME", wolf->name()});
    if (!dialog) return;
    dialogPanel = dialog;
    engine::Ref<DialogPanel> ref = dialog;
    engine::Ref<HabitatUI> self = this;
    // The dialog keeps the wolf it named, so a renumbering meanwhile cannot sell another one.
    dialog->AddCallbackToButton1([self, wolf, ref] {
        if (self) self->SellWolfConfirmed(wolf, ref);
    });
    dialog->AddCallbackToButton2([self, ref] {
        if (self) self->CloseSellWolfEnableView(ref);
    });
    dialog->AddCallbackToCloseButton([self, ref] {
        if (self) self->CloseSellWolfEnableView(ref);
    });
    dialog->Show();
}

void HabitatUI::SellWolfConfirmed(std::shared_ptr<CharacterEntity> wolf, engine::Ref<DialogPanel> dialog) {
    // The sale is raised before the view is rebuilt, so the new row is read from the habitat as
    // the subscribers left it. A wolf without an id or with a negative index is not sold, but the
    // dialog still closes.
    if (wolf && wolf->ID() && wolf->ID()->index >= 0) OnSellWolf.Raise(*wolf->ID());
    CloseSellWolfEnableView(dialog);
}

// Shared end of the sell dialog for yes, no and close. DisableView resets wolfUIGroupMovedIn and
// EnableView only refills, so the wolf panels move in again on the next ShowWolfUI.
void HabitatUI::CloseSellWolfEnableView(engine::Ref<DialogPanel> dialog) {
    DisableView(false);
    EnableView();
    // The row went out with the panels; it comes back for the habitat in view, sold wolf or not.
    SpawnWolfButtons(Nearest());
    CloseSellWolfDialog(dialog);
}

// The Ref is taken by value, so clearing dialogPanel does not empty the argument when the member
// itself was passed. The object is destroyed two seconds after Hide rather than immediately.
void HabitatUI::CloseSellWolfDialog(engine::Ref<DialogPanel> dialog) {
    if (dialogPanel == dialog) dialogPanel = nullptr;
    if (!dialog) return;
    dialog->Hide();
    PlayBack();
    engine::Destroy(&dialog->Owner(), 2.0);
}

void HabitatUI::ShowVipShop() {
    if (dialogPanel) CloseSellWolfEnableView(dialogPanel);
    ChangeView(ViewNames::Shop);
}

void HabitatUI::SetWolfName() {
    Habitat* h = Nearest();
    if (!h || !h->SelectedWolf || !h->SelectedWolf->ID() || !wolfNameInput) return;
    // Handlers run inside Raise and may change the selection, hence the second test of the wolf
    // and the field afterwards.
    if (ChangeWolfName.HasSubscribers()) ChangeWolfName.Raise(*h->SelectedWolf->ID(), wolfNameInput->Value());
    // The field shows the wolf's name again: the new one, or the old one when the name was refused.
    if (h->SelectedWolf && wolfNameInput) wolfNameInput->SetValue(h->SelectedWolf->name());
}

void HabitatUI::GoToEvolveView() {
    Habitat* h = Nearest();
    // The wolf is picked up before the view changes, so the hand-over does not depend on what the
    // switch does to the habitat selection.
    std::shared_ptr<CharacterEntity> wolf = h ? h->SelectedWolf : nullptr;
    ChangeView(ViewNames::EvolutionView);
    // The shown wolf comes along, picked on the left once the screen has rebuilt its pickers.
    if (!evolveUIParent) evolveUIParent = Owner().OwnerEngine().FindObjectOfType<EvolveUIParent>(true);
    EvolveUIParent* evolve = evolveUIParent.Get();
    if (evolve && wolf && EvolveUIParent::CharacterCanEvolve(*wolf)) evolve->SelectLeftParent(wolf);
}

void HabitatUI::ShowFeedingInfo() {
    if (IHabitatHub* hub = Hub()) hub->ShowInfo("FeedInfo");
}

void HabitatUI::ShowHabitatLevel() {
    Habitat* h = Nearest();
    if (!h) return;
    // The stars follow the habitat in view on each call, while the panel itself is shown only the
    // first time until HideHabitatLevel clears the flag.
    if (levelStars) levelStars->SetNumberOfStars(h->Level);
    if (!habitatLevelMovedIn && habitatLevelParent) {
        habitatLevelParent->Show();
        habitatLevelMovedIn = true;
    }
}

void HabitatUI::HideHabitatLevel() {
    if (!habitatLevelMovedIn) return;
    if (habitatLevelParent) habitatLevelParent->Hide();
    habitatLevelMovedIn = false;
}

void HabitatUI::ShowUpgradeHabitatButton() {
    Habitat* h = Nearest();
    if (!h) return;
    // The cost is rewritten even when the panel is already in, as the nearest habitat may have
    // changed since.
    if (upgradeCostLabel) upgradeCostLabel->SetText(std::to_string(h->UpgradeCost));
    if (!upgradeHabitatMovedIn && upgradeHabitatParent) {
        upgradeHabitatParent->Show();
        upgradeHabitatMovedIn = true;
    }
}

void HabitatUI::UpdateUpgradeOffer(const Habitat& habitat) {
    if (habitat.CanUpgrade && !habitat.IsUpgrading)
        ShowUpgradeHabitatButton();
    else
        HideUpgradeHabitatButton();
}

void HabitatUI::HideUpgradeHabitatButton() {
    if (!upgradeHabitatMovedIn) return;
    if (upgradeHabitatParent) upgradeHabitatParent->Hide();
    upgradeHabitatMovedIn = false;
}

void HabitatUI::ShowBuyHabitatButton() {
    if (buyCostLabel) buyCostLabel->SetText(std::to_string(buyHabitatCost));
    if (!buyHabitatMovedIn) {
        // The price picks the panel: 5 shows the buy panel, 0 or less the one for no more
        // habitats. The choice is made only on the way in; while a panel is in, a later call
        // updates just the cost label.
        UIParent* panel = buyHabitatCost > 0 ? buyHabitatParent.Get() : noMoreHabitatsParent.Get();
        if (panel) panel->Show();
        buyHabitatMovedIn = true;
    }
    HideWolfUI(false);
}

void HabitatUI::HideBuyHabitatButton() {
    if (!buyHabitatMovedIn) return;
    // Both: the price may have reached 0 while the panel was in.
    if (buyHabitatParent) buyHabitatParent->Hide();
    if (noMoreHabitatsParent) noMoreHabitatsParent->Hide();
    buyHabitatMovedIn = false;
}

}  // namespace Kestrune
