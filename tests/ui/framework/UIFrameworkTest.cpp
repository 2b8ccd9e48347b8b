/*
 * Runs the framework's show and hide walks over small containers and checks, to within one step,
 * when each item starts to fade, when it goes inactive and when the GUI may change again. Most
 * tests follow one path: build a container, note the real-time clock, start a walk, sample the
 * items over a stretch of engine time, then compare with a worked-out timetable. Two numbers recur
 * in those timetables: a 0.25 s lead-in before a show and a 0.05 s pause after each faded item.
 * Setting the time scale to 0 tells real-time parts from game-time parts, since only the former
 * still advance. Two derived fixtures add the toast objects and a dialog template.
 */
#include <gtest/gtest.h>

#include "engine/Prefabs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/ScenePart.h"
#include "ui/UITestScene.h"
#include "ui/framework/DialogPanel.h"
#include "ui/framework/UIParent.h"
#include "ui/widgets/ButtonChecks.h"
#include "ui/widgets/DigDeeper.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

using engine::GameObject;
using Kestrune::UIFramework;

namespace {

// Well under the 0.05 s pause between items, so an item that starts one turn early or late still
// fails the check.
constexpr double kTol = 0.011;  // one fixed step

class UIFrameworkTest : public test::UITestScene {
protected:
    static void Deactivate(const std::vector<GameObject*>& objects) {
        for (auto* object : objects) object->SetActive(false);
    }
    static int ActiveCount(const std::vector<GameObject*>& objects) {
        int active = 0;
        for (auto* object : objects) active += object->ActiveSelf() ? 1 : 0;
        return active;
    }
};

// The pass at time scale 0 expects the same timetable as the pass at 1, which holds only if both
// the delay and the pauses run on the real clock.
TEST_F(UIFrameworkTest, ShowStaggersItemsInRealTimeAfterTheStandardDelay) {
    for (float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        engine.SetTimeScale(timeScale);
        // The first pass leaves its panel in the scene, so the scale goes into the name to keep
        // the two apart.
        GameObject* panel = Container("Panel" + std::to_string(timeScale), 3);
        auto items = Children(panel);
        Deactivate(items);
        const double start = engine.Time().realTime;

        framework->MoveInChildren(panel, UIFramework::standardMoveInDelay);
        // Checked before any frame has run: the GUI has to be locked by the call itself, not by
        // the walk's first step.
        EXPECT_FALSE(framework->CanChangeGUI());
        EXPECT_EQ(ActiveCount(items), 0);
        // The window must outlast the whole walk. The third item starts at 0.35 s and its pause
        // ends at 0.40 s, so after 0.5 s the GUI lock is expected to be gone.
        auto starts = PlayStarts(items, true, 0.5);

        ASSERT_EQ(starts.size(), 3u);
        // With the standard delay the three items start at 0.25, 0.30 and 0.35 s.
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(starts[k] - start, 0.25 + 0.05 * k, kTol) << "item " << k;
        EXPECT_EQ(ActiveCount(items), 3);
        EXPECT_TRUE(framework->CanChangeGUI());
    }
}

TEST_F(UIFrameworkTest, FullHideFoldsItemsInTurnAndDeactivatesThemAll) {
    struct Case {
        float timeScale;
        // When the items go inactive: their own deactivation (game time) or the bulk one at 0.55 s.
        double lastActive[3];
    };
    // At scale 1 an item goes inactive 0.25 s after its own fold starts, so the third, folding at
    // 0.10 s, is off at 0.35 s. At scale 0 those game-time deactivations cannot elapse, and the
    // three go together in the bulk one.
    const Case cases[] = {
        {1.0f, {0.25, 0.30, 0.35}},
        {0.0f, {0.55, 0.55, 0.55}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeScale);
        engine.SetTimeScale(c.timeScale);
        GameObject* panel = Container("Panel", 3);
        auto items = Children(panel);
        const double start = engine.Time().realTime;

        framework->MoveOutChildren(panel);
        std::vector<double> inactiveAt(3, -1);
        // Sampled before the loop so that the first item's fold, due at 0 s, is noted at once. The
        // result also supplies the three slots that the loop fills in, where a negative value
        // means no start seen yet.
        auto folds = PlayStarts(items, false, 0.0);
        // 0.7 s reaches past the bulk deactivation at 0.55 s, the last event of either case.
        while (engine.Time().realTime - start < 0.7) {
            auto step = PlayStarts(items, false, kStep);
            for (int k = 0; k < 3; ++k) {
                // Just the first start is kept; a later reading must not overwrite it.
                if (folds[k] < 0) folds[k] = step[k];
                // The loop looks once per step, so the noted time can be late by about one step,
                // which the tolerance allows for.
                if (inactiveAt[k] < 0 && !items[k]->ActiveSelf())
                    inactiveAt[k] = engine.Time().realTime - start;
            }
        }
        for (int k = 0; k < 3; ++k) {
            EXPECT_FALSE(items[k]->GetComponent<engine::ui::BoxCollider>()->Enabled());
            EXPECT_NEAR(folds[k] - start, 0.05 * k, kTol) << "item " << k;
            EXPECT_NEAR(inactiveAt[k], c.lastActive[k], kTol) << "item " << k;
        }
        // Both passes call their container "Panel", so the old one is destroyed and given a frame
        // to go before the next is built.
        engine.Destroy(panel);
        RunFrames(1);
    }
}

TEST_F(UIFrameworkTest, DigDeeperChildIsWalkedAsAContainerOfItsOwn) {
    GameObject* panel = AddWidget("Panel");
    GameObject* first = Item("First", panel);
    GameObject* nested = AddWidget("Nested", panel);
    nested->AddComponent<Kestrune::DigDeeper>();
    auto nestedItems = std::vector<GameObject*>{Item("A", nested), Item("B", nested)};
    GameObject* last = Item("Last", panel);
    // The nested container and its items are switched off one by one, because the walk is expected
    // to switch on each of them itself.
    Deactivate({first, nested, last});
    Deactivate(nestedItems);
    const double start = engine.Time().realTime;

    framework->MoveInChildren(panel, UIFramework::standardMoveInDelay);
    // The results follow the order of this list, not of the hierarchy: index 1 is the outer last
    // item, 2 and 3 are the nested ones.
    auto starts = PlayStarts({first, last, nestedItems[0], nestedItems[1]}, true, 1.0);

    // The nested container has no fade of its own, so it costs no pause: the walk reaches it and
    // the last item at 0.30 s, and its children start 0.25 s later, 0.05 s apart.
    EXPECT_NEAR(starts[0] - start, 0.25, kTol);
    EXPECT_NEAR(starts[1] - start, 0.30, kTol);
    EXPECT_NEAR(starts[2] - start, 0.55, kTol);
    EXPECT_NEAR(starts[3] - start, 0.60, kTol);
    EXPECT_TRUE(nested->ActiveSelf());

    // On hide the walk reaches the nested container after the first item's pause; its items then
    // fold with their own pauses, alongside the outer ones.
    const double hideStart = engine.Time().realTime;
    framework->MoveOutChildren(panel);
    auto folds = PlayStarts(nestedItems, false, 0.2);
    // A hide has no 0.25 s lead-in. The first outer item folds at 0 s and its pause ends at 0.05
    // s, where the nested items begin.
    EXPECT_NEAR(folds[0] - hideStart, 0.05, kTol);
    EXPECT_NEAR(folds[1] - hideStart, 0.10, kTol);
}

// Two different things keep a child out of a show: the disableButton mark on a plain item, and a
// UIParent whose SetCanShow is false. The panel's ordinary item is the control that proves the
// walk ran.
TEST_F(UIFrameworkTest, MarkedAndBlockedChildrenStayOutOfShowsButFoldOnHide) {
    GameObject* panel = Container("Panel", 1);
    GameObject* locked = Item("Locked", panel);
    locked->AddComponent<Kestrune::ButtonChecks>()->disableButton = true;
    GameObject* blockedGroup = AddWidget("BlockedGroup", panel);
    auto* blocked = blockedGroup->AddComponent<Kestrune::UIParent>();
    Item("Inner", blockedGroup)->SetActive(false);
    locked->SetActive(false);
    blockedGroup->SetActive(false);
    RunFrames(1);
    blocked->SetCanShow(false);

    framework->MoveInChildren(panel, UIFramework::standardMoveInDelay);
    // The ordinary item is due at 0.25 s, so by 0.6 s the walk has passed all three children, and
    // one still inactive was skipped, not waiting.
    RunFor(0.6);
    EXPECT_TRUE(Children(panel)[0]->ActiveSelf());
    EXPECT_FALSE(locked->ActiveSelf());
    EXPECT_FALSE(blockedGroup->ActiveSelf());
    EXPECT_FALSE(blocked->Showing());

    // A locked element that was let in folds with the rest.
    locked->SetActive(true);
    framework->MoveOutChildren(panel);
    // Locked is the panel's second child, so its turn comes 0.05 s into the hide, inside this
    // window. A start that did not happen would read as negative.
    auto folds = PlayStarts({locked}, false, 0.1);
    EXPECT_GE(folds[0], 0);
    RunFor(0.6);
    EXPECT_FALSE(locked->ActiveSelf());
}

// The outer walk is asked to handle the panel alone; the group's own show and hide have to follow
// from it, down to the inner item.
TEST_F(UIFrameworkTest, ShowingGroupChildIsShownAndHiddenByItsContainersWalks) {
    GameObject* panel = AddWidget("Panel");
    GameObject* groupObject = Item("Group", panel);
    auto* group = groupObject->AddComponent<Kestrune::UIParent>();
    GameObject* inner = Item("Inner", groupObject);
    groupObject->SetActive(false);
    inner->SetActive(false);
    RunFrames(1);

    framework->MoveInChildren(panel, UIFramework::standardMoveInDelay);
    // Long enough for the outer delay and then for the group to bring in its own child.
    RunFor(1.0);
    EXPECT_TRUE(group->Showing());
    EXPECT_TRUE(inner->ActiveSelf());

    framework->MoveOutChildren(panel);
    RunFor(1.0);
    EXPECT_FALSE(group->Showing());
    EXPECT_FALSE(inner->ActiveSelf());
    EXPECT_FALSE(groupObject->ActiveSelf());
}

TEST_F(UIFrameworkTest, HideWithAnIgnoreListLeavesIgnoredChildrenUpAndSkipsTheBulkDeactivation) {
    engine.SetTimeScale(0);  // only the bulk deactivation could switch anything off
    GameObject* panel = Container("Panel", 3);
    auto items = Children(panel);

    // The middle item is ignored, so the walk has to pass over it and still reach the third.
    framework->MoveOutChildren(panel, UIFramework::ObjectList{items[1]});
    RunFor(1.0);

    // Items 0 and 2 have faded but stay active: their own deactivations wait for game time, which
    // stands still, and a hide with an ignore list has no bulk one to catch them.
    EXPECT_EQ(ActiveCount(items), 3);
    // Being ignored spares an item's looks, not its input: its alpha stays at 1, yet its collider
    // is switched off with the others.
    EXPECT_FALSE(items[1]->GetComponent<engine::ui::BoxCollider>()->Enabled());
    EXPECT_FLOAT_EQ(items[1]->GetComponent<engine::ui::Widget>()->Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(items[0]->GetComponent<engine::ui::Widget>()->Alpha(), 0.0f);
    EXPECT_TRUE(framework->CanChangeGUI());
}

TEST_F(UIFrameworkTest, ShowingAgainWithinTheTweenCancelsThePendingDeactivation) {
    GameObject* badge = Item("Badge", nullptr);
    // The control: hidden at the same moment and not shown again, it must go inactive, which
    // proves that the deactivation was really due.
    GameObject* other = Item("Other", nullptr);

    framework->MoveOut(badge);
    framework->MoveOut(other);
    EXPECT_TRUE(framework->HasPendingDeactivation(badge));
    // Must stay below the 0.25 s after which the deactivation fires; otherwise there would be
    // nothing left to cancel.
    RunFor(0.1);
    framework->MoveIn(badge);
    EXPECT_FALSE(framework->HasPendingDeactivation(badge));
    // Carries on to 0.6 s after the hide, well past the time at which a deactivation left in place
    // would have struck.
    RunFor(0.5);

    EXPECT_TRUE(badge->ActiveSelf());
    EXPECT_FALSE(other->ActiveSelf());

    // A deactivation in game time waits while the game is paused.
    engine.SetTimeScale(0);
    framework->MoveOut(badge);
    RunFor(1.0);
    EXPECT_TRUE(badge->ActiveSelf());
    engine.SetTimeScale(1);
    // The waiting deactivation needs 0.25 s of game time, and none of it passed during the paused
    // second.
    RunFor(0.3);
    EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(UIFrameworkTest, ContainerDestroyedDuringAWalkEndsIt) {
    GameObject* panel = Container("Panel", 3);
    Deactivate(Children(panel));
    framework->MoveInChildren(panel, UIFramework::standardMoveInDelay);
    // Stops between two steps of the walk: the first item came in at 0.25 s and the next step is
    // due at 0.30 s.
    RunFor(0.27);
    // If the walk were already over here, the final check would pass without proving anything.
    ASSERT_FALSE(framework->CanChangeGUI());
    engine.Destroy(panel);
    // Left alone, the walk would end at 0.40 s, after its third item; it ends at its next step instead.
    RunFor(0.05);
    EXPECT_TRUE(framework->CanChangeGUI());
}

// Adds a toast to the framework: an info object holding one panel, which starts inactive and
// carries the text label. The localized component sits on the same object as the label, so the
// tests can read the resolved text straight from the label.
class ToastTest : public UIFrameworkTest {
protected:
    ToastTest() {
        UseTerms(
            R"({"InfoLabel_Saved": "Saved", "InfoLabel_Full": "Full", "InfoLabel_Gold": "{AMOUNT} gold"})");
        GameObject* info = AddWidget("Info");
        GameObject* panel = Item("Panel", info);
        label = AddLabel("Text", "", panel);
        dynamic = label->Owner().AddComponent<Kestrune::DynamicLocalizedUILabel>();
        panel->SetActive(false);
        framework->info = info;
    }
    engine::ui::Label* label = nullptr;
    Kestrune::DynamicLocalizedUILabel* dynamic = nullptr;
};

TEST_F(ToastTest, ASecondToastWhileOneShowsIsDroppedAndOneAfterTheCloseShows) {
    framework->ShowInfo("InfoLabel_Saved");
    EXPECT_EQ(label->Text(), "Saved");
    // Sounds are counted by name, so the count tells how many toasts were accepted.
    EXPECT_EQ(sounds["showInfo"], 1);
    RunFor(0.5);
    EXPECT_NE(Screen().find("Saved"), std::string::npos);

    RunFor(3.9);  // 4.4 s in
    framework->ShowInfo("InfoLabel_Full");
    // The refused toast leaves no trace: the text stays, no sound plays and it is not queued for
    // later.
    EXPECT_EQ(label->Text(), "Saved");
    EXPECT_EQ(sounds["showInfo"], 1);
    EXPECT_FALSE(framework->canShowInfo);

    RunFor(0.2);  // closed at 4.5 s
    EXPECT_TRUE(framework->canShowInfo);
    // canShowInfo comes back before the text is off the screen, so the hide gets another second to
    // finish.
    RunFor(1.0);
    EXPECT_EQ(Screen().find("Saved"), std::string::npos);

    // The parameter fills the {AMOUNT} placeholder of the term, giving "25 gold".
    framework->ShowInfo(engine::i18n::NamedParameter{"AMOUNT", "25"}, "InfoLabel_Gold");
    EXPECT_EQ(label->Text(), "25 gold");
    // Two sounds for three calls, as the call at 4.4 s was dropped.
    EXPECT_EQ(sounds["showInfo"], 2);
}

TEST_F(ToastTest, TheToastCountsRealTime) {
    engine.SetTimeScale(0);
    framework->ShowInfo("InfoLabel_Saved");
    // Just past the 4.5 s at which a toast closes. No game time passes here, so only a real-time
    // count can get there.
    RunFor(4.6);
    EXPECT_TRUE(framework->canShowInfo);
}

// Registers a dialog template built in code, with a header, a body, an image and two buttons. The
// dialog's button2 is left unset on purpose, so that filling a template with a missing part is
// covered too.
class SpawnedDialogTest : public UIFrameworkTest {
protected:
    SpawnedDialogTest() {
        UseTerms(
            R"({"DialogueHeader_Sell": "Sell {NAME}?", "Sell_Body": "For good", "Yes": "Yes", "No": "No"})");
        // The factory captures the fixture and builds with its engine, so it may be called only
        // while the fixture is alive.
        engine::Prefabs::Register("TestDialog", [this](GameObject* parent) {
            GameObject* root = engine.CreateObject("Dialog", parent);
            root->AddComponent<engine::ui::Widget>();
            auto* panel = root->AddComponent<Kestrune::DialogPanel>();
            auto label = [&](const char* name) {
                GameObject* object = engine.CreateObject(name, root);
                object->AddComponent<engine::ui::Label>();
                object->AddComponent<engine::ui::TweenAlpha>();
                return object->AddComponent<Kestrune::DynamicLocalizedUILabel>();
            };
            panel->header = label("Header");
            panel->body = label("Body");
            // The image gets no TweenAlpha, unlike the labels and buttons, so it adds no pause to
            // the dialog's walks.
            GameObject* image = engine.CreateObject("Image", root);
            panel->image = image->AddComponent<engine::ui::Sprite>();
            auto button = [&](const char* name) {
                GameObject* object = engine.CreateObject(name, root);
                object->AddComponent<engine::ui::Sprite>();
                object->AddComponent<engine::ui::BoxCollider>();
                object->AddComponent<engine::ui::TweenAlpha>();
                // The caption must be the button's first child, because Caption() reads the front
                // of the child list.
                GameObject* caption = engine.CreateObject("Label", object);
                caption->AddComponent<engine::ui::Label>();
                caption->AddComponent<Kestrune::DynamicLocalizedUILabel>();
                return object->AddComponent<engine::ui::Button>();
            };
            panel->button1 = button("Button1");
            panel->closeButton = button("Close");
            return root;
        });
    }
    // Requires a button with at least one child, and a Label on the first one.
    static std::string Caption(const engine::ui::Button* button) {
        return button->Owner()
            .transform.Children()
            .front()
            ->Owner()
            .GetComponent<engine::ui::Label>()
            ->Text();
    }
};

TEST_F(SpawnedDialogTest, IsFilledShownAndDestroyedShortlyAfterItsHideEnds) {
    auto* dialog = framework->SpawnDialog("TestDialog", "DialogueHeader_Sell", "Sell_Body", "wolf_icon",
                                          "Yes", "No", engine::i18n::NamedParameter{"NAME", "Ash"});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(&dialog->Owner().transform.Parent()->Owner(), uiRoot);
    EXPECT_EQ(dialog->header->UiLabel()->Text(), "Sell Ash?");
    EXPECT_EQ(dialog->body->UiLabel()->Text(), "For good");
    EXPECT_EQ(dialog->image->spriteName, "wolf_icon");
    EXPECT_EQ(Caption(dialog->button1.Get()), "Yes");
    EXPECT_FALSE(dialog->button2);  // missing from this template: skipped

    int answered = 0;
    dialog->Show();
    dialog->AddCallbackToButton1([&] { ++answered; });
    // The show needs 0.25 s of delay and four pauses of 0.05 s, 0.45 s in all.
    RunFor(0.6);
    EXPECT_TRUE(dialog->Showing());

    // A Ref turns false once its object is destroyed, which a plain pointer could not report.
    engine::Ref<GameObject> object = &dialog->Owner();
    EXPECT_TRUE(TapPath("Dialog/Close"));
    // The callback belongs to button1, so closing the dialog must not run it.
    EXPECT_EQ(answered, 0);
    // Four faded items: 0.2 s of pauses, then 0.25 + 0.2 s, then 0.1 s to the destroy.
    RunFor(0.7);
    // The sum is 0.75 s, so the object is checked on both sides of it: still there at 0.7 s, gone
    // at 0.8 s.
    EXPECT_TRUE(object);
    RunFor(0.1);
    EXPECT_FALSE(object);
}

// An unregistered template name yields a null dialog, so callers have to check the result before
// they use it.
TEST_F(SpawnedDialogTest, MissingTemplateGivesNone) {
    EXPECT_EQ(framework->SpawnDialog("NoSuchDialog", "a", "b", "", "", ""), nullptr);
}

TEST_F(UIFrameworkTest, DisabledButtonComesBackAfterItsTimeInGameTime) {
    auto* button = AddButton("Feed", "Feed");
    auto* collider = button->Owner().GetComponent<engine::ui::BoxCollider>();
    engine.SetTimeScale(0);
    framework->DisableButtonForSeconds(button, 1.0f);
    RunFor(2.0);
    EXPECT_FALSE(collider->Enabled());
    engine.SetTimeScale(1);
    // The two seconds at scale 0 do not count. The collider is checked at 0.95 s and 1.05 s of
    // game time, on either side of the requested second.
    RunFor(0.95);
    EXPECT_FALSE(collider->Enabled());
    RunFor(0.1);
    EXPECT_TRUE(collider->Enabled());
}

TEST_F(UIFrameworkTest, ToggleButtonActivityReachesActiveDescendantsOnly) {
    GameObject* bar = AddWidget("Bar");
    auto* first = AddButton("First", "1", bar);
    GameObject* hidden = AddWidget("Hidden", bar);
    auto* second = AddButton("Second", "2", hidden);
    hidden->SetActive(false);

    UIFramework::ToggleButtonActivity(bar, false);
    EXPECT_FALSE(first->IsEnabled());
    // Second keeps its enabled state because its parent is inactive, so the call does not reach
    // it.
    EXPECT_TRUE(second->IsEnabled());
}

TEST_F(UIFrameworkTest, FirstFrameworkOfTheSceneStaysTheInstance) {
    auto* later = ::test::AddServiceIfFree<UIFramework>(Create("Second"));
    EXPECT_EQ(engine::Service<UIFramework>::Find(), framework);
    engine.Destroy(&framework->Owner());
    RunFrames(1);
    // The second framework is not promoted when the first one goes. The place stays empty until a
    // new one is added, and the fixture's framework pointer must not be used from here on.
    EXPECT_EQ(engine::Service<UIFramework>::Find(), nullptr);
    auto* next = ::test::AddServiceIfFree<UIFramework>(Create("Third"));
    EXPECT_EQ(engine::Service<UIFramework>::Find(), next);
    (void)later;
}

}  // namespace

namespace {

// WalksRunning covers more than the fades: it turns true within the call that starts a walk and,
// on a hide, stays true until the bulk deactivation is done.
TEST_F(UIFrameworkTest, WalksRunningUntilAShowOrAHideIsOver) {
    GameObject* panel = Container("Panel", 3);
    auto items = Children(panel);
    Deactivate(items);
    EXPECT_FALSE(framework->WalksRunning());
    framework->MoveInChildren(panel, UIFramework::standardMoveInDelay);
    EXPECT_TRUE(framework->WalksRunning());
    RunFor(0.3);  // the delay is over, the last item not yet shown
    EXPECT_TRUE(framework->WalksRunning());
    RunFor(0.3);
    EXPECT_FALSE(framework->WalksRunning());

    framework->MoveOutChildren(panel);
    // The items' own deactivations are over by 0.35 s, but the bulk one comes at 0.55 s, so the
    // walk still counts as running at 0.5 s and no longer at 0.7 s.
    RunFor(0.5);  // folded, the final deactivation still to come
    EXPECT_TRUE(framework->WalksRunning());
    RunFor(0.2);
    EXPECT_FALSE(framework->WalksRunning());
    EXPECT_EQ(ActiveCount(items), 0);
}

}  // namespace
