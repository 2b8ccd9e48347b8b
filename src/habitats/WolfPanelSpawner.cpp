/*
 * Builds the shop's wolf pages and turns the buttons on their panels into purchases. Starting the
 * component schedules one filling, which empties the grids that have kinds to show, makes a panel
 * per kind and binds the panel's buttons to the purchase methods here. BuyWolf and UnlockWolf find
 * the wolf a place through HabitatController first and take the currency after; the gem popup's
 * path has been paid already, so it refunds instead when no place is found. A panel of a locked
 * kind also listens for its kind's unlock, and is then shown and bound anew.
 */
#include "habitats/WolfPanelSpawner.h"

#include <memory>
#include <string>

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "habitats/HabitatController.h"
#include "habitats/IHabitatHub.h"
#include "habitats/IShopNavigator.h"
#include "habitats/WolfPanel.h"
#include "wolves/bodies/CharModelDataKey.h"
#include "wolves/bodies/HorseStationaryAnimator.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/bodies/WolfSpawner.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {

namespace {

using engine::i18n::Term;

constexpr std::string_view NEED_MORE_GOLD_TERM = Term("DialogueBody_NeedMoreGoldWolf");
constexpr std::string_view OUT_OF_HABITATS_TERM = Term("InfoLabel_OutOfHabitats");
constexpr std::string_view NEED_MORE_HABITATS_TERM = Term("InfoLabel_NeedMoreHabitats");
constexpr std::string_view WOLF_ADDED_TERM = Term("InfoLabel_WolfAdded");
constexpr std::string_view HORSE_UNLOCKED_TERM = Term("InfoLabel_HorseUnlocked");

// The POPULAR page, in panel order.
constexpr int POPULAR_IDS[] = {2, 22, 24, 21, 36, 23};

// Switches the button's whole object, not just its clicks. An unset reference is passed over, so a
// panel template may leave a part out.
void Show(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button) button->Owner().SetActive(shown);
}
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// The gold the popup takes with its gems, while it is open: all gold held when it is paid.
struct PendingGoldPurchase {
    // Starts as the gold held when the popup opens and is then kept up to date by the watch.
    int goldSpent = 0;
    // Held with the amount it updates, so the popup's callback can end the watch before it reads
    // the amount.
    engine::Connection watch;
};

}  // namespace

// The ID lists are gathered once, here; each later filling reuses them without asking the
// container for rarities again.
WolfPanelSpawner::WolfPanelSpawner() {
    wolfCategoryIDs[WolfCategory::POPULAR] = std::vector<int>(std::begin(POPULAR_IDS), std::end(POPULAR_IDS));
    wolfCategoryIDs[WolfCategory::COMMON] = CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Common);
    wolfCategoryIDs[WolfCategory::ENDANGERED] =
        CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Endangered);
    wolfCategoryIDs[WolfCategory::MIGHTY] = CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Mighty);
    wolfCategoryIDs[WolfCategory::RARE] = CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Rare);
    wolfCategoryIDs[WolfCategory::HERO] = CharacterDataContainer::GetCharacterIDsByRarity(Rarity::Hero);
}

void WolfPanelSpawner::OnBegin() {
    // The shop menu's begin step starts the filling; until it is in the scene, the shop does.
    SpawnWolfCategoryPanels();
}

// Looked up at each call and not kept. The result can be null, so callers test it before showing a
// message.
IHabitatHub* WolfPanelSpawner::Hub() {
    return FindHabitatHub(oversightModel, engine::Engine::Get());
}

// A controller set in the editor wins. Otherwise the one found is kept, and while none is found
// each call looks again.
HabitatController* WolfPanelSpawner::Controller() {
    if (!habitatController) habitatController = engine::Service<HabitatController>::Find();
    return habitatController.Get();
}

// ---- Pages ----------------------------------------------------------------------------------------

void WolfPanelSpawner::SpawnWolfCategoryPanels() {
    // A filling still waiting is dropped first, so several calls within the delay end in one
    // filling.
    StopRoutine(fillRoutine);
    fillRoutine = StartRoutine(FillAfterDelay());
}

engine::Routine WolfPanelSpawner::FillAfterDelay() {
    co_await engine::WaitSeconds(FILL_DELAY);
    FillPages();
}

void WolfPanelSpawner::FillPages() {
    for (const WolfCategoryGrid& page : wolfCategoryGrids) {
        const auto ids = wolfCategoryIDs.find(page.category);
        // A page without kinds or without a grid is skipped before the clearing, so whatever it
        // holds stays.
        if (ids == wolfCategoryIDs.end() || ids->second.empty() || !page.wolfCategoryGrid) continue;
        RemovePanelsFromGrid(page);
        for (int id : ids->second) {
            // An ID the container doesn't know is passed over before GetCharacterData is asked for
            // it; the fixed POPULAR list may name such a kind.
            if (!CharacterDataContainer::Contains(id)) continue;
            CharacterData& kind = CharacterDataContainer::GetCharacterData(id);
            if (kind.IsQuestWolf()) continue;
            SpawnWolfPanel(kind, page);
        }
        // Laid out once after the last panel, not after each one.
        page.wolfCategoryGrid->Reposition();
    }
}

void WolfPanelSpawner::RemovePanelsFromGrid(const WolfCategoryGrid& categoryGrid) {
    if (!categoryGrid.wolfCategoryGrid) return;
    engine::Transform& grid = categoryGrid.wolfCategoryGrid->Owner().transform;
    // The children are copied out first, because detaching one changes the list being walked.
    std::vector<engine::Ref<engine::GameObject>> children;
    for (engine::Transform* child : grid.Children()) children.emplace_back(&child->Owner());
    for (auto& child : children) {
        if (!child) continue;
        // Detached and hidden before it is destroyed, so the Reposition that ends the same filling
        // counts only the new panels, however late the object really goes.
        child->transform.SetParent(nullptr, false);
        child->SetActive(false);
        engine::Engine::Get().Destroy(child.Get());
    }
}

// Returns null when the page has no grid, the template can't be made or it carries no WolfPanel;
// in the last case the object just made is destroyed, so no stray child is left in the grid.
WolfPanel* WolfPanelSpawner::SpawnWolfPanel(CharacterData& wolfData, const WolfCategoryGrid& categoryGrid) {
    if (!categoryGrid.wolfCategoryGrid) return nullptr;
    engine::GameObject* object =
        engine::Prefabs::Instantiate(wolfPanelTemplate, &categoryGrid.wolfCategoryGrid->Owner());
    if (!object) return nullptr;
    auto* panel = object->GetComponent<WolfPanel>();
    if (!panel) {
        engine::Log::Error("WolfPanelSpawner: the panel template " + wolfPanelTemplate + " has no WolfPanel");
        engine::Engine::Get().Destroy(object);
        return nullptr;
    }
    object->SetName(object->Name() + " " + std::to_string(wolfData.ID()));
    // Set before anything can refresh the panel: RefreshWolfPanel finds the kind by this ID alone.
    panel->occupyingCharacterID = wolfData.ID();
    ShowPanelParts(*panel, wolfData);
    SpawnWolfModelToPanel(wolfData.ID(), *panel);
    BindPanelActions(*panel, wolfData);
    // An unlocked kind needs no subscription, since the event is only there to turn a locked panel
    // into a buying one.
    if (!wolfData.Unlocked()) ListenForUnlock(*panel, wolfData);
    return panel;
}

// An unlocked kind shows the buy button alone. A locked one shows its loyalty or event content,
// and the gem button only when it is neither of these.
void WolfPanelSpawner::ShowPanelParts(WolfPanel& panel, CharacterData& wolfData) {
    const bool locked = !wolfData.Unlocked();
    const bool loyalty = wolfData.Loyalty();
    const bool event = wolfData.IsEventWolf();
    Show(panel.buyButton, !locked);
    Show(panel.chestButton, locked);
    Show(panel.gemUnlockButton, locked && !loyalty && !event);
    Show(panel.loyaltyLevelContent, locked && loyalty);
    Show(panel.eventWolfContent, locked && event);
    panel.SetHorseName(wolfData.Name());
    panel.SetRarityLabel(static_cast<int>(wolfData.Rarity()));
}

// Keyed bindings: a refresh that binds an action again leaves one binding.
void WolfPanelSpawner::BindPanelActions(WolfPanel& panel, CharacterData& wolfData) {
    // The callbacks test this reference when they run, since a button may be clicked after the
    // spawner is gone.
    engine::Ref<WolfPanelSpawner> self(this);
    CharacterData* kind = &wolfData;
    if (wolfData.Unlocked()) {
        panel.SetCost(wolfData.BaseGoldCost());
        // An evolution of 0 and no personality mark a plain shop purchase; a caller that passes a
        // personality takes the bred wolf's path in AddWolfFromSpendGemsPopup.
        if (panel.buyButton)
            panel.buyButton->onClick.Add({this, "BuyWolf"}, [self, kind] {
                if (self) self->BuyWolf(*kind, 0, std::nullopt);
            });
        return;
    }
    panel.SetHorseLocked();
    // A loyalty kind stops here: it shows the level it needs and gets neither a gem price nor a
    // chest binding. A locked event kind goes on, but ShowPanelParts keeps its gem button hidden.
    if (wolfData.Loyalty()) {
        panel.SetLoyaltyLevel(wolfData.LoyaltyLevel());
        return;
    }
    panel.SetGemCost(wolfData.BaseGemCost());
    const int id = wolfData.ID();
    if (panel.gemUnlockButton)
        panel.gemUnlockButton->onClick.Add({this, "UnlockWolf"}, [self, id] {
            if (self) self->UnlockWolf(id);
        });
    // The shop's own rarity-to-chest map, as the glossary's find-in-chest reads it; a rarity no chest
    // holds leaves the button idle.
    const Rarity rarity = wolfData.Rarity();
    const IShopNavigator* shop = engine::Service<IShopNavigator>::Find();
    if (shop && shop->ChestForRarity(rarity)) {
        panel.AddEventToChestClickButton({this, "RaiseChestButtonPressed"}, [self, rarity] {
            // The navigator and the chest are asked for again at the click, so the answer is the
            // current one and not that of the binding.
            const IShopNavigator* navigator = engine::Service<IShopNavigator>::Find();
            const std::optional<ChestType> chest =
                navigator ? navigator->ChestForRarity(rarity) : std::nullopt;
            if (self && chest) self->RaiseChestButtonPressed(*chest);
        });
    }
}

void WolfPanelSpawner::ListenForUnlock(WolfPanel& panel, CharacterData& wolfData) {
    engine::Ref<WolfPanelSpawner> self(this);
    engine::Ref<WolfPanel> target(&panel);
    // The connection is stored in the panel it refreshes. The handler ignores the kind it is
    // given, as the refresh reads it again from the panel's ID.
    panel.unlockConnection = wolfData.CharacterUnlocked.Subscribe([self, target](CharacterData&) {
        if (self) self->RefreshWolfPanel(target);
    });
}

// Brings an existing panel in line with its kind's present state without making a new one or
// touching the wolf model on it.
void WolfPanelSpawner::RefreshWolfPanel(engine::Ref<WolfPanel> wolfPanel) {
    if (!wolfPanel) return;
    CharacterData& kind = CharacterDataContainer::GetCharacterData(wolfPanel->occupyingCharacterID);
    ShowPanelParts(*wolfPanel, kind);
    // Only a plain locked kind offers the chest; the loyalty and event kinds have their notices.
    Show(wolfPanel->chestButton, !kind.Unlocked() && !kind.Loyalty() && !kind.IsEventWolf());
    BindPanelActions(*wolfPanel, kind);
}

void WolfPanelSpawner::SpawnWolfModelToPanel(int wolfID, WolfPanel& panel) {
    // The spawner set in the editor comes first, then the scene's. With neither, or with no place
    // for the model, the panel simply stays without a wolf.
    WolfSpawner* spawner = horseSpawner ? horseSpawner.Get() : engine::Service<WolfSpawner>::Find();
    if (!spawner || !panel.ModelSpawnPos) return;
    // The personality is drawn anew for each model, so the same kind can look or act differently
    // after a refill.
    const CharModelDataKey key(wolfID, CharacterManager::GetRandomPersonality(), DISPLAY_WOLF_LEVEL);
    WolfBody* body = spawner->SpawnDisplayWolf(key, panel.ModelSpawnPos.Get(), engine::Vector3(0),
                                               engine::math::Identity());
    if (!body) return;
    if (auto* stationary = body->Owner().GetComponent<HorseStationaryAnimator>()) stationary->SpawnJump();
    // A body without character data counts as wingless.
    const bool wings = body->CharData() && body->CharData()->hasWings();
    panel.SetWolfToAnimate(body->Owner(), wings);
}

void WolfPanelSpawner::RaiseChestButtonPressed(ChestType chestType) {
    ChestButtonPressed.Raise(chestType);
}

// ---- Buying ---------------------------------------------------------------------------------------

bool WolfPanelSpawner::BuyWolf(CharacterData& wolfData, int evolution,
                               std::optional<Personality> personality) {
    const int cost = wolfData.BaseGoldCost();
    Supply& gold = SupplyContainer::GoldSupply();
    // Holding exactly the cost is enough to buy at once.
    if (gold.Amount() < cost) {
        IHabitatHub* hub = Hub();
        if (!hub) {
            engine::Log::Error("WolfPanelSpawner: no hub for the need-more-gold popup");
            return false;
        }
        // The popup takes all gold held when it is paid, which may differ from now if gold comes
        // or goes while it is open; the watch follows it so a refund returns what was taken.
        auto pending = std::make_shared<PendingGoldPurchase>();
        pending->goldSpent = gold.Amount();
        pending->watch =
            gold.AmountChanged.Subscribe([raw = pending.get()](Supply&, const SupplyEventArgs& args) {
                // Paying empties the gold, so a change to 0 records what was there before. With
                // 300 held and the popup taking it all, the event brings Amount 0 and
                // PreviousAmount 300, and goldSpent stays 300.
                raw->goldSpent = args.Amount == 0 ? args.PreviousAmount : args.Amount;
            });
        engine::Ref<WolfPanelSpawner> self(this);
        CharacterData* kind = &wolfData;
        hub->ShowNeedMoreGoldDialog(
            [self, kind, pending, evolution, personality] {
                pending->watch.Disconnect();
                if (self) self->AddWolfFromSpendGemsPopup(*kind, pending->goldSpent, evolution, personality);
            },
            cost, std::string(NEED_MORE_GOLD_TERM));
        return false;
    }
    // Placed first and paid second, so a purchase that finds no room costs nothing.
    if (!TryToAddWolfToHabitat(wolfData, evolution, personality)) return false;
    gold.UseSupply(cost);
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlaySpendGold();
    return true;
}

bool WolfPanelSpawner::TryToAddWolfToHabitat(CharacterData& wolfData, int evolution,
                                             std::optional<Personality> personality) {
    HabitatController* controller = Controller();
    if (!controller) {
        engine::Log::Error("WolfPanelSpawner: no habitat controller to place a wolf");
        return false;
    }
    IHabitatHub* hub = Hub();
    // A negative result means no habitat took the wolf. A missing hub costs only the message,
    // never the placing.
    if (controller->AddWolfToHabitat(wolfData.ID(), evolution, personality, true, true) < 0) {
        if (!hub) return false;
        // At the habitat limit the player is told there are none left to get; below it, that
        // another one is needed.
        if (controller->GetNumOwnedHabitats() >= HabitatController::MAX_HABITATS)
            hub->ShowInfo(OUT_OF_HABITATS_TERM);
        else  // the term names the rarity the free habitat is for
            hub->ShowInfo("HABITATLEVEL", RarityName(wolfData.Rarity()), NEED_MORE_HABITATS_TERM);
        return false;
    }
    if (hub) hub->ShowInfo(WOLF_ADDED_TERM);
    return true;
}

void WolfPanelSpawner::AddWolfFromSpendGemsPopup(CharacterData& wolfData, int goldSpent, int evolution,
                                                 std::optional<Personality> personality) {
    // Nothing is charged here on success, because the popup has already taken both currencies.
    if (!TryToAddWolfToHabitat(wolfData, evolution, personality)) {
        const int missing = wolfData.BaseGoldCost() - goldSpent;
        // Rounded up to whole gems: for a cost of 1000 with 300 gold spent, 700 are missing and
        // (700 + 119) / 120 gives 6 gems back along with the 300 gold. Gold that covered the cost
        // gives 0 gems.
        const int gems = missing > 0 ? (missing + GOLD_PER_GEM - 1) / GOLD_PER_GEM : 0;
        SupplyContainer::GemSupply().AddSupply(gems, true);
        SupplyContainer::GoldSupply().AddSupply(goldSpent, true);
        return;
    }
    // Only a purchase with a given personality is announced, and only from this path; BuyWolf
    // tells its caller by its result instead.
    if (personality) BredWolfBoughtViaPopup.Raise();
}

void WolfPanelSpawner::UnlockWolf(int wolfID) {
    if (!CharacterDataContainer::Contains(wolfID)) {
        engine::Log::Error("WolfPanelSpawner: there is no wolf kind " + std::to_string(wolfID) +
                           " to unlock");
        return;
    }
    CharacterData& kind = CharacterDataContainer::GetCharacterData(wolfID);
    const int gemCost = kind.BaseGemCost();
    Supply& gems = SupplyContainer::GemSupply();
    IHabitatHub* hub = Hub();
    if (gems.Amount() < gemCost) {
        // The offer is given the full price, not the shortfall.
        if (hub) hub->ShowGemIAP(gemCost);
        return;
    }
    HabitatController* controller = Controller();
    // A new habitat is tried only after the existing ones have refused the wolf. Without a
    // controller neither is tried and the unlock ends with nothing paid.
    const bool placed =
        controller && (controller->AddWolfToHabitat(wolfID, 0, std::nullopt, false, true) >= 0 ||
                       controller->AddHabitatWithWolf(wolfID));
    if (!placed) {
        if (hub) hub->ShowInfo(OUT_OF_HABITATS_TERM);
        return;
    }
    gems.UseSupply(gemCost);
    if (SoundManager* sound = engine::Service<SoundManager>::Find()) sound->PlaySpendGems();
    // The kind is marked unlocked only once its wolf is placed and the gems are taken, so a failed
    // attempt leaves it locked.
    kind.SetUnlocked(true);
    WolfGemUnlocked.Raise(
        *this, GemSpendEventArgs(std::string(GEM_UNLOCK_SOURCE) + std::to_string(wolfID), gemCost));
    if (hub) hub->ShowInfo("HORSENAME", kind.Name(), HORSE_UNLOCKED_TERM);
}

}  // namespace Kestrune
