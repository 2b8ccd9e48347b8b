/*
 * Builds the object trees of the chest opening and of the chest contents viewer, and connects the
 * chest services to them. The builders in the unnamed namespace each make a root under the given
 * parent, hang components and child objects on it, store references to those children in the
 * components' fields and return the root. RegisterChestPrefabs files them under names, and the
 * templates refer to one another by those names: the popup holds the show's name, and the show
 * holds the names of the card, the overlay and the background. BuildChestServices hands the first
 * names to the controller and the viewer, and it needs the screens to exist already because it
 * looks for one of them.
 */
#include "scenes/ChestScreens.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/Widget.h"
#include "progression/chests/ChestContentGrids.h"
#include "progression/chests/ChestContentPopup.h"
#include "progression/chests/ChestContentSpawner.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/ChestInteractible.h"
#include "progression/chests/ChestModelKind.h"
#include "progression/chests/ChestPopUp.h"
#include "progression/chests/ChestRewardManager.h"
#include "progression/chests/ChestService.h"
#include "progression/chests/PrizeAllocator.h"
#include "progression/chests/PrizeResource.h"
#include "progression/chests/RewardCard.h"
#include "scenes/MainSceneScreens.h"
#include "scenes/TransformationScreens.h"
#include "scenes/UiBuilders.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/PlainTransitionController.h"
#include "ui/framework/UIFramework.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/levels/PlayerLevelUpPanel.h"
#include "wolves/roster/WolfRarityColorsSO.h"
#include "world/Movement.h"

namespace Kestrune {

namespace {

using engine::GameObject;

// Each of these names is used twice, as the key in RegisterChestPrefabs and as the value of a
// template field. Both sides must go through the constant, since a name changed on one side alone
// would no longer lead to its builder.
constexpr const char* CHEST_POPUP = "ChestPopUp";
constexpr const char* CHEST_SHOW = "ChestRewardShow";
constexpr const char* CHEST_CARD = "ChestRewardCard";
constexpr const char* CHEST_OVERLAY = "ChestRewardUI";
constexpr const char* CHEST_BACKGROUND = "ChestRewardBackUI";

// The card stores these names, and the effects are registered under them. BuildEffect also gives
// its object the same name.
constexpr const char* CARD_APPEAR_EFFECT = "CardAppearEffect";
constexpr const char* SPRITE_TO_WOLF_EFFECT = "SpriteToWolfEffect";

// Sets nothing but the duration, in seconds, so the other particle settings stay at the
// component's defaults. The registrations below pass 1.0 for the card's appearance and 0.5 for the
// change from sprite to wolf.
GameObject* BuildEffect(GameObject* parent, const char* name, float seconds) {
    GameObject* root = engine::CreateObject(name, parent);
    auto* system = root->AddComponent<engine::ParticleSystem>();
    system->main.duration = seconds;
    return root;
}

// A prize card: its back, the prize's name, icon, quantity, odds and rarity, and the spots a wolf
// prize stands on (flat and in the 3-D show).
GameObject* BuildCard(GameObject* parent) {
    GameObject* root = Node(parent, "RewardCard");
    auto* card = root->AddComponent<RewardCard>();
    GameObject* back = Node(root, "CardBack");
    back->AddComponent<engine::ui::Sprite>()->spriteName = "card_back";
    card->cardBack = back;
    card->itemName = TermLabel(root, "Name", {});
    // Both tweens sit on the icon's parent and the sprite is a child of it, so the sprite can be
    // exchanged without touching them. They share a length of 0.3 seconds, so the icon reaches
    // full transparency and zero size at the same moment.
    GameObject* iconParent = Node(root, "Icon");
    auto* fade = iconParent->AddComponent<engine::ui::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->duration = 0.3f;
    auto* shrink = iconParent->AddComponent<engine::ui::TweenScale>();
    shrink->from = engine::Vector3(1);
    shrink->to = engine::Vector3(0);
    shrink->duration = 0.3f;
    card->iconSprite = Node(iconParent, "Sprite")->AddComponent<engine::ui::Sprite>();
    card->quantityLabel = PlainLabel(root, "Quantity");
    // The card keeps the outer object as its odds parent while the text lies two levels below,
    // under "Chance". Switching the outer object off therefore takes the text with it.
    GameObject* odds = Node(root, "Odds");
    card->oddsParent = odds;
    card->oddsLabel = PlainLabel(Faded(odds, "Chance"), "Text");
    card->rarityLabel = TermLabel(root, "Rarity", {});
    card->rarityLabel->Owner().SetActive(false);  // comes in for a wolf
    // Every card built gets a colour set of its own, so a change to one card's colours does not
    // reach another. The five colours are told apart by position alone, so their order matters.
    card->wolfRarityColors = std::make_shared<WolfRarityColorsSO>(WolfRarityColorsSO{{0.8f, 0.8f, 0.8f, 1},
                                                                                     {0.4f, 0.8f, 0.4f, 1},
                                                                                     {0.3f, 0.6f, 1, 1},
                                                                                     {0.7f, 0.4f, 0.9f, 1},
                                                                                     {1, 0.75f, 0.2f, 1}});
    card->characterTransformParent = engine::CreateObject("WolfSpot", root);
    card->characterTransformParent3D = engine::CreateObject("WolfSpot3D", root);
    // Pairs the effect's name with the place on the card where it belongs. The place is a child of
    // the card, so it follows the card when that moves.
    card->cardAppearParticleInfo = {CARD_APPEAR_EFFECT, engine::CreateObject("AppearEffectPos", root)};
    card->spriteToWolfParticle = SPRITE_TO_WOLF_EFFECT;
    root->AddComponent<Movement>();
    return root;
}

// The root carries the name of its kind, which is also the key the model is registered under.
GameObject* BuildChestModel(GameObject* parent, ChestModelKind kind) {
    GameObject* root = engine::CreateObject(std::string(ChestModelKindName(kind)), parent);
    auto* chest = root->AddComponent<ChestInteractible>();
    GameObject* movement = engine::CreateObject("Movement", root);
    chest->movementAnimation = movement;
    // The start position hangs under the movement object, not under the root, so it goes along
    // with whatever moves that object. Its offset of 0.2 up and 0.1 forward on the z axis is local
    // to it.
    GameObject* cardStart = engine::CreateObject("CardInitialPosition", movement);
    cardStart->transform.SetLocalPosition({0, 0.2f, 0.1f});
    chest->cardInitialPosition = cardStart;
    return root;
}

// The cards' grid is a sibling of the darkening sprite and is created after it. With five to a
// line, seven cards would take two lines, one of five and one of two.
GameObject* BuildOverlay(GameObject* parent) {
    GameObject* root = Node(parent, "ChestRewards");
    Node(root, "Darken")->AddComponent<engine::ui::Sprite>()->spriteName = "darken";
    GameObject* grid = Node(root, "RewardCardGrid");
    auto* layout = grid->AddComponent<engine::ui::Grid>();
    layout->maxPerLine = 5;
    return root;
}

// The show has a prize allocator on its own object, separate from the one BuildChestServices puts
// on the chests object. The three templates are kept as names, so this builder makes no card or
// overlay itself.
GameObject* BuildShow(GameObject* parent) {
    GameObject* root = engine::CreateObject("ChestShow", parent);
    root->AddComponent<PrizeAllocator>();
    auto* show = root->AddComponent<ChestRewardManager>();
    show->rewardCardTemplate = CHEST_CARD;
    show->chestRewardUITemplate = CHEST_OVERLAY;
    show->chestRewardBackUITemplate = CHEST_BACKGROUND;
    return root;
}

GameObject* BuildPopup(GameObject* parent) {
    GameObject* root = Node(parent, "ChestPopUp");
    root->AddComponent<ChestPopUp>()->chestRewardTemplate = CHEST_SHOW;
    // The whole screen belongs to the show: a tap goes on with it and reaches nothing behind.
    GameObject* catcher = engine::CreateObject("TapCatcher", root);
    catcher->AddComponent<engine::ui::Widget>();
    // The size is far larger than any display, so the catcher covers the screen at every
    // resolution without having to follow its size.
    catcher->AddComponent<engine::ui::BoxCollider>()->size = engine::Vector2(100000, 100000);
    return root;
}

constexpr const char* CONTENT_POPUP = "ChestContentPopup";
constexpr const char* CONTENT_PAGE = "ChestPageContent";
constexpr const char* CONTENT_BANNER = "ChestContentLabelGrid";
constexpr const char* CONTENT_CARDS = "ChestContentCardGrid";

// The popup starts without pages: it gets an empty vertical grid and the names of the page, banner
// and card templates to fill it with. The four page settings differ in their colour, one each for
// wolves, resources, abilities and bonuses.
GameObject* BuildContentPopup(GameObject* parent) {
    GameObject* root = Node(parent, "ChestContents");
    auto* popup = root->AddComponent<ChestContentPopup>();
    popup->chestPageContentTemplate = CONTENT_PAGE;
    popup->chestContentLabelGridTemplate = CONTENT_BANNER;
    popup->chestContentCardGridTemplate = CONTENT_CARDS;
    popup->wolfPageParams = {{0.55f, 0.35f, 0.75f, 1}, ""};
    popup->resourcePageParams = {{0.85f, 0.65f, 0.2f, 1}, ""};
    popup->abilityPageParams = {{0.25f, 0.5f, 0.85f, 1}, ""};
    popup->bonusPageParams = {{0.3f, 0.7f, 0.35f, 1}, ""};
    GameObject* table = Faded(root, "Pages");
    auto* grid = table->AddComponent<engine::ui::Grid>();
    grid->arrangement = engine::ui::GridArrangement::Vertical;
    popup->chestContentTable = grid;
    engine::ui::Button* close = FadedButton(root, "Close", engine::i18n::Term("Close"));
    // The handler keeps a plain pointer to the popup. That holds because the button is a
    // descendant of the popup's own object and so does not outlive it.
    close->onClick.Add([popup] { popup->Hide(); });
    MarkBackButton(close, true);
    return root;
}

// Background, vertical grid and page component share one object, so what is placed in the page is
// a direct child of the grid.
GameObject* BuildContentPage(GameObject* parent) {
    GameObject* root = Node(parent, "Page");
    root->AddComponent<engine::ui::Sprite>()->spriteName = "chest_page";
    auto* grid = root->AddComponent<engine::ui::Grid>();
    grid->arrangement = engine::ui::GridArrangement::Vertical;
    root->AddComponent<ChestContentPage>()->innerPadding = 20;
    return root;
}

// Both labels start with an empty term, and the banner component holds them so that the texts can
// be set for each use.
GameObject* BuildContentBanner(GameObject* parent) {
    GameObject* root = Node(parent, "Banner");
    root->AddComponent<engine::ui::Grid>();
    auto* banner = root->AddComponent<ChestContentLabelGrid>();
    banner->LabelBGSprite = Node(root, "BannerBackground")->AddComponent<engine::ui::Sprite>();
    banner->headingLabel = TermLabel(root, "Heading", {});
    banner->subheadingLabel = TermLabel(root, "Subheading", {});
    return root;
}

// Uses the same card template as the show, so a change to BuildCard appears in the contents viewer
// as well. The lines are shorter here, with four cards against five in the show.
GameObject* BuildContentCards(GameObject* parent) {
    GameObject* root = Node(parent, "Cards");
    root->AddComponent<engine::ui::Grid>()->maxPerLine = 4;
    root->AddComponent<ChestContentCardGrid>()->RewardCardTemplate = CHEST_CARD;
    return root;
}

}  // namespace

// The order of the entries does not matter, because the builders refer to other templates by name
// alone. All of them should be registered before the first chest popup or contents popup is made.
void RegisterChestPrefabs() {
    engine::Prefabs::Register(CONTENT_POPUP, BuildContentPopup);
    engine::Prefabs::Register(CONTENT_PAGE, BuildContentPage);
    engine::Prefabs::Register(CONTENT_BANNER, BuildContentBanner);
    engine::Prefabs::Register(CONTENT_CARDS, BuildContentCards);
    engine::Prefabs::Register(CHEST_POPUP, BuildPopup);
    engine::Prefabs::Register(CHEST_SHOW, BuildShow);
    engine::Prefabs::Register(CHEST_CARD, BuildCard);
    // BuildEffect takes a name and a duration as well, so a small function fills those in to give
    // the one-parameter form that a registered builder has.
    engine::Prefabs::Register(
        CARD_APPEAR_EFFECT, [](GameObject* parent) { return BuildEffect(parent, CARD_APPEAR_EFFECT, 1.0f); });
    engine::Prefabs::Register(SPRITE_TO_WOLF_EFFECT, [](GameObject* parent) {
        return BuildEffect(parent, SPRITE_TO_WOLF_EFFECT, 0.5f);
    });
    engine::Prefabs::Register(CHEST_OVERLAY, BuildOverlay);
    engine::Prefabs::Register(CHEST_BACKGROUND, [](GameObject* parent) {
        GameObject* root = Node(parent, "ChestBackground");
        root->AddComponent<engine::ui::Sprite>()->spriteName = "chest_background";
        return root;
    });
    // Counts through the kinds by casting, which relies on their values running from 0 to
    // CHEST_MODEL_KIND_COUNT - 1 without a gap. The kind is captured by value because the loop's
    // own variable is gone when the builder runs.
    for (int i = 0; i < CHEST_MODEL_KIND_COUNT; ++i) {
        const auto kind = static_cast<ChestModelKind>(i);
        engine::Prefabs::Register(std::string(ChestModelKindName(kind)),
                                  [kind](GameObject* parent) { return BuildChestModel(parent, kind); });
    }
}

GameObject* BuildPrizeDatabase() {
    GameObject* chests = engine::CreateObject("Chests");
    chests->AddComponent<PrizeResource>();
    return chests;
}

// Adds the opener's components to `chests`, then places the contents viewer, and last connects the
// level-up panel, which needs the controller made before it.
void BuildChestServices(GameObject* chests, GameObject* uiRoot, const MainSceneUI& ui) {
    if (auto* framework = uiRoot->GetComponentInChildren<UIFramework>(true)) {
        // The chest and its cards stand in the 3-D UI; the terminal shows it with the rest of the UI.
        if (!framework->ui3dRoot) framework->ui3dRoot = Node(uiRoot, "UI3D");
        // Both roots are made just where the framework has none, so roots that were set earlier
        // are kept. Without a framework under `uiRoot` neither is made.
        if (!framework->uiRootBackground) framework->uiRootBackground = Node(uiRoot, "UIBackground");
    }
    chests->AddComponent<PrizeAllocator>();
    auto* controller = chests->AddComponent<ChestController>();
    chests->AddComponent<ChestService>();
    controller->chestPopupTemplate = CHEST_POPUP;
    controller->currencyUIManager = ui.currencyBar;
    // The contents viewer sits on its screen.
    GameObject* screen = chests;
    // Without a manager, or without a registered contents view, the viewer stays on the chests
    // object instead, so it exists in either case.
    if (ui.manager != nullptr) {
        if (UIView* view = ui.manager->views.Find(ViewNames::ChestContentView)) screen = &view->Owner();
    }
    auto* viewer = screen->AddComponent<ChestContentSpawner>();
    viewer->chestContentPopupTemplate = CONTENT_POPUP;
    // The popup's parent is the UI root even when the viewer itself sits on its screen, so the
    // popup is not a child of that screen.
    viewer->popupParent = uiRoot;
    viewer->plainTransController = BuildPlainTransition(Node(uiRoot, "ChestContentTransition"));
    // The panel receives the address of the controller's own member, not a copy, so the controller
    // must live as long as the panel uses it. If there is no such panel, nothing is connected.
    if (auto* levelUp = uiRoot->GetComponentInChildren<PlayerLevelUpPanel>(true))
        levelUp->chestOpeningFinished = &controller->ChestOpeningFinished;
}

}  // namespace Kestrune
