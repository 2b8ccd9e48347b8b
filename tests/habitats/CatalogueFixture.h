/*
 * Builds a wolf catalogue in a UI test scene without the rest of the game. The constructor
 * registers the card prefab that BuildCatalogue later names by string, and BuildCatalogue wires
 * grid, template and detail panel into a tab. The raw pointers tab and detail are null until then,
 * so Card needs a built catalogue.
 */
#pragma once

#include <string>

#include "engine/Prefabs.h"
#include "engine/camera/Screen.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "habitats/CharacterInfoTab.h"
#include "habitats/CharacterInfoUI.h"
#include "ui/UITestScene.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/roster/InfoCard.h"

namespace Kestrune::test {

// The glossary's wolf tab on its own: a card template, the card grid and the detail panel.
class CatalogueFixture : public ::test::UITestScene {
protected:
    CatalogueFixture() {
        UseShippedTerms();
        // The factory captures this to reach AddButton and AddWidget, so the prefab can be
        // instantiated only while the fixture lives.
        engine::Prefabs::Register("TestCard", [this](engine::GameObject* parent) {
            engine::ui::Button* button = AddButton("Card", "", parent);
            auto* card = button->Owner().AddComponent<InfoCard>();
            card->button = button;
            card->nameLabel =
                button->Owner().transform.Children().front()->Owner().AddComponent<DynamicLocalizedUILabel>();
            card->greyForegroundSprite =
                AddWidget("Grey", &button->Owner())->AddComponent<engine::ui::Sprite>();
            card->cardSelectedSprite =
                AddWidget("Selected", &button->Owner())->AddComponent<engine::ui::Sprite>();
            return &button->Owner();
        });
    }
    // The resolution outlives a test, so a case that changed it must not pass its aspect ratio on
    // to the next.
    ~CatalogueFixture() override { engine::Screen::SetResolution(1280, 720); }

    // Under `parent` (the UI root when none).
    CharacterInfoTab* BuildCatalogue(engine::GameObject* parent = nullptr) {
        // A further call builds another catalogue and points tab and detail at the new one.
        engine::GameObject* content = AddWidget("Wolves", parent);
        tab = content->AddComponent<CharacterInfoTab>();
        tab->characterContentGrid = AddWidget("Cards", content)->AddComponent<engine::ui::Grid>();
        tab->infoCardTemplate = "TestCard";
        tab->columnLimFourByThree = 4;
        tab->columnLimSixteenByNine = 6;
        engine::GameObject* detailObject = AddWidget("Detail", content);
        detailObject->AddComponent<engine::ui::TweenAlpha>();
        detail = detailObject->AddComponent<CharacterInfoUI>();
        detail->characterNameLabel =
            AddLabel("Name", "", detailObject)->Owner().AddComponent<DynamicLocalizedUILabel>();
        detail->findInChestButton = AddButton("FindInChest", "Find in Chest", detailObject);
        tab->characterInfoUI = detail;
        return tab;
    }

    // Gives null for a kind without a card, which lets tests check absence as well as content.
    InfoCard* Card(int kind) {
        const auto found = tab->CharInfoCardsByCharID.find(kind);
        return found == tab->CharInfoCardsByCharID.end() ? nullptr : found->second.Get();
    }
    static bool On(const engine::Ref<engine::ui::Sprite>& sprite) { return sprite->Owner().ActiveSelf(); }

    CharacterInfoTab* tab = nullptr;
    CharacterInfoUI* detail = nullptr;
};

}  // namespace Kestrune::test
