/*
 * Drives the habitat camera along a row of slots built in a real engine scene and checks where it
 * stops, what it reports and what it asks of the screen. Each test builds the row first, then
 * moves the camera by a glide, a jump or scroll velocity, and lets frames run where movement takes
 * time. The camera finds its slots under a parent object and works through a touch camera on the
 * same object. Its events land in the fixture's lists, and its screen requests land in a recording
 * screen, so tests compare plain values afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "habitats/Habitat.h"
#include "habitats/HabitatCamera.h"
#include "habitats/IHabitatScreen.h"
#include "support/EngineFixture.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

// Records what the camera asks of the screen.
class RecordingScreen final : public engine::Component, public IHabitatScreen {
public:
    bool HabitatViewShowing() const override { return showing; }
    void ShowBuyHabitatButton() override { calls.push_back("ShowBuy"); }
    void HideBuyHabitatButton() override { calls.push_back("HideBuy"); }
    void HideTimeDelay() override { calls.push_back("HideTimeDelay"); }
    void HideWolfSelectButtons() override { calls.push_back("HideWolfRow"); }
    // Counted apart from `calls`, so that showing or hiding the wolf UI never disturbs the exact
    // call lists that the panel test compares.
    void ShowWolfUI() override { ++wolfUIShows; }
    void HideWolfUI(bool keep) override { ++wolfUIHides; }

    bool showing = true;
    std::vector<std::string> calls;
    int wolfUIShows = 0;
    int wolfUIHides = 0;
};

constexpr float SLOT_SPACING = 10;
constexpr float ZOOM_MAX = 10;
constexpr float ASPECT = 1.5f;

class HabitatCameraTest : public ::test::EngineFixture {
protected:
    // `built` slots (from the left) hold a habitat; slot i stands at x = 10 i.
    void BuildRow(int slots, int built, int slotsWithWolves = 0) {
        Build([&] {
            screen = Create("HabitatUI")->AddComponent<RecordingScreen>();
            engine::GameObject* parent = Create("HabitatSpawns");
            for (int i = 0; i < slots; ++i) {
                engine::GameObject* slot = Create("Slot" + std::to_string(i), parent);
                slot->transform.SetPosition(engine::Vector3(SLOT_SPACING * i, 0, 0));
                // An empty slot still exists as a positioned object; it only lacks a Habitat
                // child. That is how a slot still for sale looks to the camera.
                if (i >= built) continue;
                auto* habitat = Create("Habitat", slot)->AddComponent<Habitat>();
                habitat->ID = i;
                if (i < slotsWithWolves) habitat->Wolves.push_back(Wolf(i));
                habitats.push_back(habitat);
            }
            engine::GameObject* cam = Create("HabitatCamera");
            cam->transform.SetPosition(engine::Vector3(0, 2, -10));
            cam->AddComponent<engine::Camera>()->SetAspect(ASPECT);
            touch = cam->AddComponent<engine::TouchCamera>();
            touch->SetPlaneAxes(engine::TouchCamera::Axes::VerticalXY);
            touch->SetCamZoomLimits(5, ZOOM_MAX);
            camera = cam->AddComponent<HabitatCamera>();
            camera->habitatSpawnsParent = parent;
            camera->mtCamera = touch;
        });
        // Subscribed after the build, so an event raised while the scene is put together is not
        // recorded. An empty slot is stored as -1, which keeps it distinct from habitat 0.
        connections.push_back(camera->OnHabitatChanged.Subscribe([this] {
            Habitat* nearest = camera->NearestHabitat();
            changes.push_back(nearest ? nearest->ID : -1);
        }));
        connections.push_back(camera->CameraSnapped.Subscribe([this] { ++snaps; }));
    }
    // Makes a wolf that goes straight into a habitat's list. No test here reads its stats; what
    // counts is whether the list is empty.
    std::shared_ptr<CharacterEntity> Wolf(int habitat) {
        return CharacterManager::CreateCharacter(habitat, 0, 0, Personality::Beta, "Wolf", 10, 10, 10, 10, 0,
                                                 0, 0, std::nullopt);
    }
    float CameraX() const { return camera->OwnerTransform().Position().x; }
    // Half the view width at full zoom-out, with 30 degrees as half the vertical angle: 10 *
    // tan(30°) * 1.5 is about 8.66.
    float HalfWidth() const { return ZOOM_MAX * std::tan(glm::radians(30.0f)) * ASPECT; }

    RecordingScreen* screen = nullptr;
    engine::TouchCamera* touch = nullptr;
    HabitatCamera* camera = nullptr;
    std::vector<Habitat*> habitats;
    std::vector<int> changes;
    int snaps = 0;
    std::vector<engine::Connection> connections;
};

TEST_F(HabitatCameraTest, BoundsFollowTheViewWidthAndTheFirstEmptySlot) {
    struct Case {
        int built;
        float rightmostSlotX;
    };
    // With all five slots built the right bound follows the last slot, at x = 40. With three built
    // it follows slot 3, the first empty one, at x = 30, so the maximum is about 30 + 8.66 + 0.1 =
    // 38.76.
    for (const Case& c : {Case{5, 40}, Case{3, 30}}) {
        habitats.clear();
        BuildRow(5, c.built);
        camera->Refresh();
        EXPECT_NEAR(camera->FrustumWidth(), 2 * HalfWidth(), 1e-4);
        EXPECT_NEAR(touch->BoundaryMin().x, -HalfWidth(), 1e-4);
        EXPECT_NEAR(touch->BoundaryMax().x, c.rightmostSlotX + HalfWidth() + 0.1f, 1e-4) << c.built;
        // The next pass builds roots with the same names, so the old ones are destroyed and a
        // frame runs before it starts.
        for (const char* root : {"HabitatCamera", "HabitatSpawns", "HabitatUI"})
            engine::Destroy(engine.Find(root));
        RunFrames(1);
    }
}

TEST_F(HabitatCameraTest, CoastingAcrossSlotsReportsEachChangeOnceThenSettles) {
    // Slot 4 stays empty on purpose. If the camera coasted that far, -1 would be recorded and the
    // step-by-one check below would fail.
    BuildRow(5, 4, 4);
    camera->SetCameraPosition(0);
    touch->SetScrollVelocity(engine::Vector3(40, 0, 0));
    RunFor(3);

    ASSERT_FALSE(changes.empty());
    for (std::size_t i = 1; i < changes.size(); ++i) {
        EXPECT_NE(changes[i], changes[i - 1]);
        EXPECT_EQ(changes[i], changes[i - 1] + 1);  // passed slot by slot, never reported twice
    }
    Habitat* nearest = camera->NearestHabitat();
    ASSERT_NE(nearest, nullptr);
    EXPECT_NEAR(CameraX(), SLOT_SPACING * nearest->ID, 0.05);  // settled on the slot
    EXPECT_GT(snaps, 1);                                       // every settling frame
    EXPECT_GT(screen->wolfUIShows, 0);
}

TEST_F(HabitatCameraTest, EmptySlotOffersTheBuyPanelAndAHabitatWithoutWolvesHidesTheRow) {
    BuildRow(3, 2, 1);
    camera->MoveToHabitat(2);
    // Compared before any frame has run: the panels and the nearest habitat switch when the glide
    // starts, not when it arrives.
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"ShowBuy", "HideTimeDelay"}));
    EXPECT_EQ(camera->NearestHabitat(), nullptr);
    RunFor(2);
    screen->calls.clear();
    camera->MoveToHabitat(1);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"HideBuy", "HideTimeDelay", "HideWolfRow"}));
    EXPECT_EQ(camera->NearestHabitat(), habitats[1]);
}

TEST_F(HabitatCameraTest, AGlideIgnoresDragsUntilItArrives) {
    BuildRow(5, 5);
    camera->MoveToHabitat(3);
    EXPECT_TRUE(camera->movingToSpecificHabitat());
    EXPECT_FALSE(touch->Enabled());
    // A drag of 500 pixels to the left, made while touch input is off. It must neither start a
    // drag nor turn the glide away from slot 3.
    touch->BeginDrag(engine::Vector2(600, 360));
    touch->DragTo(engine::Vector2(100, 360));
    touch->EndDrag();
    EXPECT_FALSE(touch->IsDragging());

    ASSERT_TRUE(RunUntil([this] { return !camera->movingToSpecificHabitat(); }, 5));
    EXPECT_TRUE(touch->Enabled());
    EXPECT_NEAR(CameraX(), 30, HabitatCamera::REACHED_POS_THRESHOLD);
    EXPECT_EQ(camera->NearestHabitat(), habitats[3]);
    // Slots 1 and 2 are passed on the way but not reported; a glide announces its target alone,
    // unlike coasting.
    EXPECT_EQ(changes, std::vector<int>{3});
}

TEST_F(HabitatCameraTest, NothingMovesOutsideTheHabitatViewAndAGlideResumesWhenItShows) {
    BuildRow(5, 5);
    screen->showing = false;
    camera->MoveToHabitat(2);
    EXPECT_TRUE(screen->calls.empty());  // no panels outside the view
    // The glide stays pending while the view is hidden: a full second passes and the camera is
    // still at x = 0.
    RunFor(1);
    EXPECT_FLOAT_EQ(CameraX(), 0);
    EXPECT_EQ(screen->wolfUIShows + screen->wolfUIHides, 0);

    screen->showing = true;
    ASSERT_TRUE(RunUntil([this] { return !camera->movingToSpecificHabitat(); }, 5));
    EXPECT_NEAR(CameraX(), 20, HabitatCamera::REACHED_POS_THRESHOLD);
}

TEST_F(HabitatCameraTest, JumpMovesAtOnceAndTheCameraStaysThere) {
    BuildRow(5, 5);
    camera->SetCameraPosition(4);
    EXPECT_FLOAT_EQ(CameraX(), 40);
    EXPECT_EQ(camera->NearestHabitat(), habitats[4]);
    RunFor(1);
    EXPECT_NEAR(CameraX(), 40, 1e-4);
    // An unknown slot is logged and otherwise ignored, so the recorded changes still hold just the
    // jump to 4.
    camera->SetCameraPosition(9);  // no such slot
    EXPECT_TRUE(log.HasSubstring("no habitat slot 9"));
    EXPECT_EQ(changes, std::vector<int>{4});
}

}  // namespace
}  // namespace Kestrune
