/*
 * Assembles the glossary popup as a tree of UI objects and links its parts by plain field
 * assignment. Two pages, one for wolves and one for abilities, hang under a shared tabs object,
 * and a switcher pairs each page with its button. Both pages name the same card template, so
 * RegisterGlossaryTemplates has to run before either one asks for a card. The order inside
 * BuildGlossaryPopup matters, because later parts copy pointers that earlier parts have set.
 */
#include "scenes/GlossaryPopup.h"

#include <string>

#include "battle/AbilityInfoUI.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Term.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "glossary/AbilityInfoTab.h"
#include "glossary/GameInfoPopup.h"
#include "glossary/GameInfoTabSwitcher.h"
#include "habitats/CharacterInfoTab.h"
#include "habitats/CharacterInfoUI.h"
#include "scenes/SceneTemplates.h"
#include "scenes/UiBuilders.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/roster/InfoCard.h"

namespace Kestrune {

namespace {

using engine::GameObject;
using engine::i18n::Term;

// Key that joins the registration at the end of the file to the template fields of both tabs; the
// tabs hold this name, not a pointer to a card.
constexpr const char* INFO_CARD = "InfoCard";

// Returns the component, not the object, so callers that want to hang children under the sprite go
// back through Owner().
engine::ui::Sprite* SpriteNode(GameObject* parent, std::string name) {
    return Node(parent, std::move(name))->AddComponent<engine::ui::Sprite>();
}

// Builds one card for either tab. The name and rarity labels start with an empty term and the icon
// with no image, since one template serves many entries and the content is set per card later.
GameObject* BuildInfoCard(GameObject* parent) {
    GameObject* root = Node(parent, "Card");
    root->AddComponent<engine::ui::Sprite>();
    root->AddComponent<engine::ui::BoxCollider>();
    auto* card = root->AddComponent<InfoCard>();
    card->button = root->AddComponent<engine::ui::Button>();
    card->nameLabel = TermLabel(root, "Name", {});
    card->rarityLabel = TermLabel(root, "Rarity", {});
    card->icon = SpriteNode(root, "Icon");
    card->bottomLabel = PlainLabel(root, "Bottom");
    // The cover and the frame carry a word, so the text screen shows them.
    card->greyForegroundSprite = SpriteNode(root, "Locked");
    // The word is a child of the cover sprite's own object, so hiding the cover hides the word
    // with it.
    TermLabel(&card->greyForegroundSprite->Owner(), "Text", Term("Locked"));
    card->cardSelectedSprite = SpriteNode(root, "Selected");
    TermLabel(&card->cardSelectedSprite->Owner(), "Text", Term("Selected"));
    return root;
}

CharacterInfoUI* BuildDetailPanel(GameObject* parent) {
    GameObject* root = Faded(parent, "Detail");
    auto* detail = root->AddComponent<CharacterInfoUI>();
    detail->characterNameLabel = TermLabel(root, "Name", {});
    detail->raritySprite = SpriteNode(root, "Rarity");
    // Holds sprite names, not sprites; the position in this list is what selects a name, so
    // reordering it changes which badge is shown.
    detail->raritySpriteNames = {"rarity_common", "rarity_endangered", "rarity_mighty", "rarity_rare",
                                 "rarity_hero"};
    for (int i = 0; i < 3; ++i)
        detail->abilitySprites.emplace_back(SpriteNode(root, "Ability" + std::to_string(i)));
    detail->characterSpawnParent = engine::CreateObject("Model", root);
    detail->findInChestButton = ButtonOn(Node(root, "FindInChest"), Term("Find in Chest"));
    return detail;
}

AbilityInfoUI* BuildAbilityDetailPanel(GameObject* parent) {
    GameObject* root = Faded(parent, "Detail");
    auto* detail = root->AddComponent<AbilityInfoUI>();
    detail->abilityNameLabel = TermLabel(root, "Name", {});
    detail->abilityIcon = SpriteNode(root, "Icon");
    detail->damageRangeLabel = TermLabel(root, "Range", {});
    detail->personalityLabel = TermLabel(root, "Brings", {});
    // Object names count from 1 while the array counts from 0: i = 0 builds "Level1" and stores
    // its icon and text in entry 0, i = 2 builds "Level3" for entry 2.
    for (int i = 0; i < 3; ++i) {
        GameObject* line = Node(root, "Level" + std::to_string(i + 1));
        detail->abilitySpritesWithDescriptions[static_cast<std::size_t>(i)] = {SpriteNode(line, "Icon"),
                                                                               TermLabel(line, "Text", {})};
    }
    detail->displayAbilityButton = ButtonOn(Node(root, "Display"), Term("Show Ability"));
    return detail;
}

}  // namespace

PopupWindow* BuildGlossaryPopup(GameObject* uiRoot) {
    GameObject* root = Node(uiRoot, "Glossary");
    TermLabel(Faded(root, "Header"), "Text", Term("Glossary"));

    GameObject* tabsObject = Faded(root, "Tabs");
    GameObject* buttons = Node(tabsObject, "Buttons");
    engine::ui::Button* wolvesTab = FadedButton(buttons, "WolvesTab", Term("Wolves"));
    engine::ui::Button* abilitiesTab = FadedButton(buttons, "AbilitiesTab", Term("Abilities"));
    GameObject* wolves = Node(tabsObject, "Wolves");
    GameObject* abilities = Node(tabsObject, "Abilities");

    GameObject* cards = Faded(wolves, "Cards");
    auto* tab = wolves->AddComponent<CharacterInfoTab>();
    tab->characterContentGrid = cards->AddComponent<engine::ui::Grid>();
    tab->characterIconAtlas = "WolfIcons";
    tab->infoCardTemplate = INFO_CARD;
    tab->characterInfoUI = BuildDetailPanel(wolves);

    GameObject* abilityCards = Faded(abilities, "Cards");
    auto* abilityTab = abilities->AddComponent<AbilityInfoTab>();
    abilityTab->abilityContentGrid = abilityCards->AddComponent<engine::ui::Grid>();
    abilityTab->abilityIconAtlas = "AbilityIcons";
    abilityTab->InfoCardTemplate = INFO_CARD;
    // The ability page reuses the detail panel built under the wolves page instead of making its
    // own, so this line must come after that panel is assigned. The switcher below takes the same
    // pointer.
    abilityTab->characterInfoUI = tab->characterInfoUI;
    abilityTab->abilityInfoUI = BuildAbilityDetailPanel(abilities);

    auto* switcher = tabsObject->AddComponent<GameInfoTabSwitcher>();
    // Each button is paired with the page object it stands for, wolves first.
    switcher->tabs = {{wolvesTab, wolves}, {abilitiesTab, abilities}};
    switcher->buttonParent = buttons;
    switcher->characterInfoTab = tab;
    switcher->abilityInfoTab = abilityTab;
    switcher->characterInfoUI = tab->characterInfoUI;

    auto* popup = root->AddComponent<GameInfoPopup>();
    popup->gameInfoTabSwitcher = switcher;
    // Closes a loop of links: the popup knows the switcher, the switcher knows the wolf tab, and
    // the tab knows the popup. The popup is created last, so this link can't be set where the tab
    // is built.
    tab->gameInfoPopup = popup;
    engine::ui::Button* close = FadedButton(root, "Close", Term("Close"));
    // The raw pointer is enough here because the button is a child of the object that carries the
    // popup, so the two share one lifetime. Moving the button elsewhere would break that.
    close->onClick.Add([popup] { popup->Hide(); });
    MarkBackButton(close, true);
    return popup;
}

void RegisterGlossaryTemplates() {
    engine::Prefabs::Register(INFO_CARD, BuildInfoCard);
}

}  // namespace Kestrune
