/*
 * Checks how a camera maps between world, screen and viewport coordinates, and how the main camera
 * is chosen. The projection tests run in perspective and in orthographic mode with the same
 * expectations. Pixel values such as (640, 360) assume a 1280 by 720 screen, which is global
 * state: the test that changes it has to put it back. Cameras are built through the fixture, with
 * position and rotation set before the component is added.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Compares each component with an absolute tolerance, so a failure names the axis that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

class CameraTest : public test::EngineFixture {
protected:
    engine::Camera* MakeCamera(const Vector3& at, const Vector3& euler) {
        auto* object = Create("camera");
        object->transform.SetPosition(at);
        object->transform.SetEulerAngles(euler);
        return object->AddComponent<engine::Camera>();
    }
};

TEST_F(CameraTest, RayThroughTheScreenCentreGoesAlongTheForwardAxis) {
    for (bool orthographic : {false, true}) {
        auto* camera = MakeCamera({1, 2, 3}, {30, 45, 0});
        camera->SetOrthographic(orthographic);
        const Vector3 forward = camera->OwnerTransform().Forward();
        // The middle of a 1280 by 720 screen. The ray through it must match the forward axis in
        // both projections.
        const engine::Ray ray = camera->ScreenPointToRay(Vector2(640, 360));
        ExpectNear(ray.direction, forward);
        // The ray starts on the near clip plane and not at the camera's own position, so distances
        // measured along it are shorter by the near distance.
        ExpectNear(ray.origin, Vector3(1, 2, 3) + forward * camera->NearClipPlane());
        ExpectNear(camera->ViewportPointToRay(Vector2(0.5f, 0.5f)).direction, forward);
    }
}

TEST_F(CameraTest, WorldToScreenRoundTripsAndKeepsRightAndUpOnScreen) {
    for (bool orthographic : {false, true}) {
        auto* camera = MakeCamera({0, 10, -10}, {40, 20, 0});
        camera->SetOrthographic(orthographic);
        camera->SetFieldOfView(50);
        const engine::Transform& t = camera->OwnerTransform();
        const Vector3 ahead = t.Position() + t.Forward() * 12.0f;
        // The first three points are placed relative to the view, so their screen positions can be
        // predicted. The last two are plain world points in front of the camera that lie off its
        // axes.
        const Vector3 points[] = {
            ahead, ahead + t.Right() * 3.0f, ahead + t.Up() * 2.0f, {4, 0, 7}, {-6, 1, 2}};
        for (const Vector3& p : points) {
            const Vector3 screen = camera->WorldToScreenPoint(p);
            // The z of a screen point carries the depth along the view axis. Without it the way
            // back to a world point would be ambiguous.
            ExpectNear(camera->ScreenToWorldPoint(screen), p, 2e-3f);
            const Vector3 viewport = camera->WorldToViewportPoint(p);
            ExpectNear(camera->ViewportToWorldPoint(viewport), p, 2e-3f);
        }
        const Vector3 centre = camera->WorldToScreenPoint(ahead);
        EXPECT_NEAR(centre.x, 640, 1e-2f);
        EXPECT_NEAR(centre.y, 360, 1e-2f);
        // The depth comes back in world units: the point was placed 12 units ahead.
        EXPECT_NEAR(centre.z, 12, 1e-3f);
        // Screen x grows to the right and y grows upwards, so the origin is at the bottom left.
        EXPECT_GT(camera->WorldToScreenPoint(ahead + t.Right() * 3.0f).x, 640);
        EXPECT_GT(camera->WorldToScreenPoint(ahead + t.Up() * 2.0f).y, 360);
        // The screen edge at the view's half height: 5 units up at orthographic size 5.
        if (orthographic) {
            EXPECT_NEAR(camera->WorldToViewportPoint(ahead + t.Up() * 5.0f).y, 1.0f, 1e-4f);
        }
    }
}

TEST_F(CameraTest, ViewportRectAndScreenSizeGiveThePixelRectAndAspect) {
    auto* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
    EXPECT_NEAR(camera->Aspect(), 1280.0f / 720.0f, 1e-5f);
    camera->SetViewportRect({0.5f, 0, 0.5f, 1});
    // The rectangle is given in fractions of the screen: x is 0.5 * 1280 = 640 and the width is
    // 640, with the full height of 720.
    EXPECT_EQ(camera->PixelRect(), (engine::Rect{640, 0, 640, 720}));
    EXPECT_NEAR(camera->Aspect(), 640.0f / 720.0f, 1e-5f);
    // The centre of that half of the screen looks straight ahead.
    ExpectNear(camera->ScreenPointToRay(Vector2(960, 360)).direction, Vector3(0, 0, 1));
    engine::Screen::SetResolution(800, 600);
    // The pixel size follows the resolution without the viewport being set again: half of 800 is
    // 400.
    EXPECT_EQ(camera->PixelWidth(), 400);
    // An aspect set by hand takes the place of the one derived from the pixels, here 400 / 600.
    camera->SetAspect(2);
    EXPECT_FLOAT_EQ(camera->Aspect(), 2);
    // A size with a zero in it is ignored as a whole, so the previous width stays.
    engine::Screen::SetResolution(0, 10);
    EXPECT_EQ(engine::Screen::Width(), 800);
    // Restored because the setting outlives this test, and other tests here count on 1280 by 720.
    engine::Screen::SetResolution(1280, 720);
}

TEST_F(CameraTest, MainCameraIsTheEnabledOneTaggedMainCamera) {
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    // Enabled but untagged. It stays usable throughout, so the null results below show that there
    // is no fallback to a camera without the tag.
    auto* other = MakeCamera({0, 0, 0}, {0, 0, 0});
    auto* main = MakeCamera({0, 0, 0}, {0, 0, 0});
    main->Owner().SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::Main(), main);
    main->SetEnabled(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    main->SetEnabled(true);
    // The component is enabled again first, so this result depends on the inactive object alone.
    main->Owner().SetActive(false);
    EXPECT_EQ(engine::Camera::Main(), nullptr);
    (void)other;
}

}  // namespace
