/*
 * Checks the components that move other objects: a grid that places its children, a scroll view
 * that shifts its content, and a drag item that changes parent when dropped. The tests build small
 * widget trees, trigger the move by a direct call, a flag read during a frame or a simulated drag,
 * and then compare transforms.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/DragDropContainer.h"
#include "engine/ui/DragDropItem.h"
#include "engine/ui/Grid.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIInput.h"
#include "support/UIFixture.h"

using namespace engine::ui;

namespace {
class LayoutTest : public test::UIFixture {};
}  // namespace

TEST_F(LayoutTest, GridPlacesActiveChildrenInLines) {
    auto* object = AddWidget("Grid");
    auto* grid = object->AddComponent<Grid>();
    grid->cellWidth = 10;
    grid->cellHeight = 20;
    grid->maxPerLine = 2;
    std::vector<engine::GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(AddWidget("Cell" + std::to_string(i), object));
    // An inactive child takes no slot, so cells 0, 2, 3 and 4 fill slots 0 to 3. Cell 3 is in slot
    // 2, which is column 0 of the second row: (0, -20). The entry for cell 1 in the expected list
    // is a filler that is not compared.
    cells[1]->SetActive(false);
    grid->Reposition();
    const std::vector<engine::Vector3> expected{{0, 0, 0}, {0, 0, 0}, {10, 0, 0}, {0, -20, 0}, {10, -20, 0}};
    for (int i : {0, 2, 3, 4}) EXPECT_EQ(cells[i]->transform.LocalPosition(), expected[i]) << i;

    // Lines now run downwards with two cells in each. Cell 3, third among the active ones, starts
    // the second column at x = 10.
    grid->arrangement = GridArrangement::Vertical;
    // The flag asks for a layout in the next frame, which also clears it.
    grid->repositionNow = true;
    RunFrames(1);
    EXPECT_EQ(cells[3]->transform.LocalPosition(), engine::Vector3(10, 0, 0));
    EXPECT_FALSE(grid->repositionNow);
}

TEST_F(LayoutTest, ScrollViewCentresOnAChildAndResets) {
    auto* view = AddWidget("Scroll", nullptr, {0, 0}, {300, 100});
    auto* content = AddWidget("Content", view, {0, 0});
    std::vector<engine::GameObject*> items;
    for (int i = 0; i < 4; ++i)
        items.push_back(AddWidget("Item" + std::to_string(i), content, {i * 120.0f, 0}));
    auto* scroll = view->AddComponent<ScrollView>();
    engine::GameObject* reported = nullptr;
    auto connection = scroll->Centered.Subscribe([&](engine::GameObject& o) { reported = &o; });

    // Item 2 starts at x = 240, so the content has to shift by -240 to bring it to the view's
    // centre at 0.
    scroll->CenterOn(items[2]->transform);
    EXPECT_NEAR(items[2]->transform.Position().x, 0.0f, 1e-4);
    EXPECT_EQ(scroll->CenteredObject().Get(), items[2]);
    EXPECT_EQ(reported, items[2]);

    scroll->CenterOn(view->transform);  // not in the content: ignored
    EXPECT_EQ(scroll->CenteredObject().Get(), items[2]);

    scroll->ResetPosition();
    EXPECT_EQ(content->transform.LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(scroll->CenteredObject());
}

TEST_F(LayoutTest, DraggedItemMovesIntoAContainerOrGoesBack) {
    auto* slot = AddWidget("Slot", nullptr, {300, 0}, {100, 100});
    slot->AddComponent<BoxCollider>();
    slot->AddComponent<DragDropContainer>();
    auto* itemObject = AddWidget("Item", nullptr, {0, 0}, {50, 50});
    itemObject->AddComponent<BoxCollider>();
    auto* item = itemObject->AddComponent<DragDropItem>();
    // Starts as a non-null value so that the null check below proves the event was raised.
    engine::GameObject* releasedOn = itemObject;
    auto connection = item->Released.Subscribe([&](engine::GameObject* surface) { releasedOn = surface; });

    // The slot covers x 250 to 350 and y -50 to 50, so this drop misses it and the item returns to
    // its start.
    EXPECT_TRUE(UIInput::Drag({0, 0}, {0, 300}));
    EXPECT_EQ(releasedOn, nullptr);
    EXPECT_EQ(itemObject->transform.LocalPosition(), engine::Vector3(0, 0, 0));

    // A drop at (290, 10) hits the slot, and the item ends at the slot's own position rather than
    // at the drop point.
    EXPECT_TRUE(UIInput::Drag({0, 0}, {290, 10}));
    EXPECT_EQ(releasedOn, slot);
    EXPECT_EQ(itemObject->transform.Parent(), &slot->transform);
    EXPECT_EQ(itemObject->transform.Position(), engine::Vector3(300, 0, 0));
}
