/*
 * Drives the touch camera with scripted drags, zooms and taps and checks where the view ends up.
 * Most tests use an overhead camera and measure the result on the ground plane y = 0, by casting a
 * ray through a viewport or screen point. Drags are spread over real frames because the speed at
 * release decides how far the view coasts, so the tests run on after a drag before checking the
 * resting place. Boundaries apply to the ground point in view from above, but to the whole visible
 * width in the side view.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Plane.h"

namespace {

using engine::Vector2;
using engine::Vector3;

class TouchCameraTest : public test::EngineFixture {
protected:
    // An overhead camera 20 units from the ground point it looks at, bounded to a 40 by 40 square.
    void MakeOverhead() {
        // At 45 degrees the camera sits 20 * sin 45 = 14.14 units up and as far back, so the
        // centre of the view meets the ground at the origin.
        auto* object = Create("camera");
        object->transform.SetPosition(
            {0, 20 * std::sin(0.25f * 3.14159265f), -20 * std::cos(0.25f * 3.14159265f)});
        object->transform.SetEulerAngles({45, 0, 0});
        camera = object->AddComponent<engine::Camera>();
        touch = object->AddComponent<engine::TouchCamera>();
        touch->SetBoundaryMin({-20, -20});
        touch->SetBoundaryMax({20, 20});
        touch->SetCamZoomLimits(8, 30);
        RunFrames(1);
    }
    // The point the view is centred on. The raycast result is dereferenced unchecked, so the
    // camera must be looking down at the ground.
    Vector3 Focus() const {
        const engine::Ray ray = camera->ViewportPointToRay(Vector2(0.5f, 0.5f));
        return ray.GetPoint(*engine::Plane(Vector3(0, 1, 0), Vector3(0)).Raycast(ray));
    }
    Vector3 GroundUnder(const Vector2& screen) const {
        const engine::Ray ray = camera->ScreenPointToRay(screen);
        return ray.GetPoint(*engine::Plane(Vector3(0, 1, 0), Vector3(0)).Raycast(ray));
    }
    // A drag over `frames` frames in even steps.
    void Drag(const Vector2& from, const Vector2& to, int frames) {
        // The last step lands exactly on the end point. From (640, 360) to (500, 300) in 10
        // frames, each step moves 14 pixels left and 6 down. Fewer frames for the same distance
        // make a faster drag.
        touch->BeginDrag(from);
        for (int i = 1; i <= frames; ++i) {
            touch->DragTo(from + (to - from) * (float(i) / float(frames)));
            RunFrames(1);
        }
        touch->EndDrag();
    }

    engine::Camera* camera = nullptr;
    engine::TouchCamera* touch = nullptr;
};

TEST_F(TouchCameraTest, DragKeepsTheGroundUnderTheFingerAndCoastsToAStop) {
    MakeOverhead();
    EXPECT_NEAR(touch->CamZoom(), 20, 1e-3f);
    const Vector3 grabbed = GroundUnder({640, 360});
    Drag({640, 360}, {500, 300}, 10);
    // Measured right after the release and before another frame runs, since coasting would move
    // the ground away from the finger's last position.
    const Vector3 under = GroundUnder({500, 300});
    EXPECT_NEAR(under.x, grabbed.x, 1e-2f);
    EXPECT_NEAR(under.z, grabbed.z, 1e-2f);
    EXPECT_FALSE(touch->IsDragging());
    // Without some speed left at release, the checks on coasting below would prove nothing.
    ASSERT_GT(glm::length(touch->ScrollVelocity()), 0.1f);
    const Vector3 released = Focus();
    RunFor(5);
    EXPECT_EQ(touch->ScrollVelocity(), Vector3(0));
    // Coasting carried the view on in the direction of the drag.
    EXPECT_GT(Focus().x, released.x);
}

TEST_F(TouchCameraTest, PanAndCoastStayWithinTheBoundaries) {
    MakeOverhead();
    // Six drags of 1100 pixels each push well past the edge, so the view rests at the limit of 20
    // and not merely near it by chance.
    for (int i = 0; i < 6; ++i) Drag({1200, 360}, {100, 360}, 3);  // far to the right, fast
    RunFor(3);
    EXPECT_NEAR(Focus().x, 20, 1e-2f);
    for (int i = 0; i < 6; ++i) Drag({640, 100}, {640, 700}, 3);  // pulls the view towards -z
    RunFor(3);
    EXPECT_NEAR(Focus().z, -20, 1e-2f);
    // The view stays at the x limit while it is pulled along z, so reaching one boundary does not
    // disturb the other axis.
    EXPECT_NEAR(Focus().x, 20, 1e-2f);
    // Height is unchanged: panning and clamping slide the camera parallel to the ground and leave
    // the zoom alone.
    EXPECT_NEAR(camera->OwnerTransform().Position().y, 20 * std::sin(0.25f * 3.14159265f), 1e-3f);
}

TEST_F(TouchCameraTest, ZoomClampsToItsLimitsAroundTheSameGroundPoint) {
    MakeOverhead();
    const Vector3 focus = Focus();
    // The factor divides the distance: 20 / 10 = 2, which is raised to the lower limit of 8. Next,
    // 8 / 0.01 = 800 is cut to 30, and 30 / 2 = 15 lies within the limits.
    touch->ZoomBy(10);
    EXPECT_FLOAT_EQ(touch->CamZoom(), 8);
    EXPECT_NEAR(glm::length(camera->OwnerTransform().Position() - focus), 8, 1e-3f);
    touch->ZoomBy(0.01f);
    EXPECT_FLOAT_EQ(touch->CamZoom(), 30);
    EXPECT_FLOAT_EQ(touch->CamZoomFactor(), 1);
    touch->ZoomBy(2);
    EXPECT_FLOAT_EQ(touch->CamZoom(), 15);
    // The zoom factor is the distance as a share of the upper limit: 15 / 30 = 0.5.
    EXPECT_FLOAT_EQ(touch->CamZoomFactor(), 0.5f);
    EXPECT_NEAR(Focus().x, focus.x, 1e-3f);
    EXPECT_NEAR(Focus().z, focus.z, 1e-3f);
}

TEST_F(TouchCameraTest, SideViewKeepsTheWholeViewInsideAndDisabledIgnoresInput) {
    auto* object = Create("camera");
    object->transform.SetPosition({0, 2, -10});
    camera = object->AddComponent<engine::Camera>();
    touch = object->AddComponent<engine::TouchCamera>();
    touch->SetPlaneAxes(engine::TouchCamera::Axes::VerticalXY);
    touch->SetCamZoomLimits(5, 10);
    RunFrames(1);
    // Half the visible width on the plane z = 0, 10 units ahead: 10 * tan 30 is about 5.77, times
    // the aspect of 16 / 9 gives about 10.26. With the lower boundary at minus that, the left edge
    // of the view already touches it at x = 0.
    const float halfWidth = 10 * std::tan(30 * engine::math::kDeg2Rad) * camera->Aspect();
    touch->SetBoundaryMin({-halfWidth, -100});
    touch->SetBoundaryMax({50, 100});
    Drag({200, 360}, {1000, 360}, 4);  // towards -x: already at the lower boundary
    RunFor(2);
    EXPECT_NEAR(object->transform.Position().x, 0, 1e-3f);
    // The same drag reversed, away from the boundary, shows that the camera was held by the limit
    // and not simply unresponsive.
    Drag({1000, 360}, {200, 360}, 4);
    RunFor(2);
    EXPECT_GT(object->transform.Position().x, 1);

    touch->SetEnabled(false);
    const Vector3 before = object->transform.Position();
    Drag({1000, 360}, {200, 360}, 4);
    touch->ZoomBy(2);
    RunFor(1);
    // Compared exactly, because a disabled component must not move the camera at all, neither by
    // drag, zoom nor leftover speed.
    EXPECT_EQ(object->transform.Position(), before);
    EXPECT_FALSE(touch->IsDragging());
}

TEST_F(TouchCameraTest, TapPicksWhatIsUnderTheScreenPoint) {
    MakeOverhead();
    auto* target = Create("den");
    // Placed by way of the screen point itself, so the later tap at (900, 200) hits it whatever
    // the camera's angle. The collider is a trigger, which picking has to find as well.
    target->transform.SetPosition(GroundUnder({900, 200}));
    target->AddComponent<engine::BoxCollider>()->SetTrigger(true);
    int taps = 0;
    std::string hitName;
    auto connection =
        touch->Tapped.Subscribe([&](const Vector2&, const std::optional<engine::RaycastHit>& hit) {
            ++taps;
            hitName = hit ? hit->gameObject->Name() : "none";
        });
    touch->Tap({900, 200});
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(hitName, "den");
    // A tap on empty ground still raises the event, with no hit attached.
    touch->Tap({100, 600});
    EXPECT_EQ(hitName, "none");
    // A zero mask leaves no layer to pick from, so the point that found the den a moment ago now
    // yields nothing.
    touch->SetPickMask(0);
    EXPECT_FALSE(touch->Pick({900, 200}).has_value());
}

}  // namespace
