/*
 * Builds small scenes of panels, sprites, renderers and cameras, runs the engine for some frames
 * and reads back what the effect components wrote. The clipping tests look at material values, the
 * glow test compares a float with a sine computed from the same game clock, and the fog and
 * scrolling tests read camera and texture state. Pointers are set inside the Build callbacks and
 * read after a frame has run, because the components do their work while frames run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "EngineFixture.h"
#include "core/camera/NoFogCamera.h"
#include "core/effects/CircleClipper.h"
#include "core/effects/ClippedModel.h"
#include "core/effects/ClippedSprite.h"
#include "core/effects/GlowIntensityPulser.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UITexture.h"
#include "world/UVAnimation.h"

namespace {

using engine::Vector4;

class RenderingHelpersTest : public test::EngineFixture {
protected:
    // The size is stored before scaling, so a scale given to the object afterwards changes the
    // area the panel covers without touching this value.
    engine::GameObject* PanelAt(std::string name, engine::GameObject* parent, engine::Vector2 centre,
                                engine::Vector2 size) {
        engine::GameObject* object = Create(std::move(name), parent);
        object->transform.SetPosition({centre.x, centre.y, 0});
        object->AddComponent<engine::ui::Panel>()->size = size;
        return object;
    }
};

TEST_F(RenderingHelpersTest, AClippedModelIsCutToTheOverlapOfItsPanelsAndItsNearestCircle) {
    engine::Renderer* renderer = nullptr;
    Build([&] {
        engine::GameObject* outer = PanelAt("Outer", nullptr, {0, 0}, {200, 100});  // -100..100, -50..50
        engine::GameObject* inner = PanelAt("Inner", outer, {50, 20}, {200, 100});  // -50..150, -30..70
        auto* clipper = inner->AddComponent<Kestrune::CircleClipper>();
        clipper->offset = {10, 0};
        clipper->radius = 40;
        inner->transform.SetLocalScale({1, 2, 1});
        engine::GameObject* model = Create("Model", inner);
        renderer = model->AddComponent<engine::Renderer>();
        model->AddComponent<Kestrune::ClippedModel>();
    });
    RunFrames(1);
    const engine::Material& material = renderer->materials.front();
    EXPECT_EQ(material.GetInt("_Clip"), 1);
    // The inner panel is 200 x 200 once scaled: -50..150 by -80..120.
    EXPECT_EQ(material.GetVector("_ClipCorners"), Vector4(-50, -50, 100, 50));
    // The offset follows the x scale of 1, so the centre is 50 + 10 = 60, while the radius of 40
    // doubles to 80 under the y scale of 2.
    EXPECT_EQ(material.GetVector("_ClipCircle"), Vector4(60, 20, 80, 0));
}

TEST_F(RenderingHelpersTest, WithoutPanelsOrClipperASpriteKeepsTheWideDefaults) {
    engine::ui::Sprite* sprite = nullptr;
    Build([&] {
        engine::GameObject* object = Create("Sprite");
        sprite = object->AddComponent<engine::ui::Sprite>();
        object->AddComponent<Kestrune::ClippedSprite>();
    });
    RunFrames(1);
    // Clipping stays switched on even here; it is the wide area that keeps the sprite visible.
    EXPECT_EQ(sprite->material.GetInt("_Clip"), 1);
    EXPECT_EQ(sprite->material.GetVector("_ClipCorners"), Vector4(-1000, -1000, 1000, 1000));
    EXPECT_EQ(sprite->material.GetVector("_ClipCircle"), Vector4(0, 0, 1000, 0));
}

TEST_F(RenderingHelpersTest, TheGlowFollowsASineBetweenItsIntensitiesInGameTime) {
    engine::Renderer* renderer = nullptr;
    Build([&] {
        engine::GameObject* object = Create("Gem");
        renderer = object->AddComponent<engine::Renderer>();
        object->AddComponent<Kestrune::GlowIntensityPulser>();
    });
    for (int frame = 0; frame < 40; ++frame) {
        RunFrames(1);
        const double t = engine::Time::GameTime();
        // Three full swings a second between 0 and 100: at t = 1/12 the sine is 1 and the value
        // 100, at t = 1/4 it is -1 and the value 0.
        const double expected = 50 + 50 * std::sin(2 * std::numbers::pi * 3 * t);
        ASSERT_NEAR(renderer->materials.front().GetFloat(Kestrune::GlowIntensityPulser::PROPERTY), expected,
                    1e-3)
            << "at " << t;
    }
}

TEST_F(RenderingHelpersTest, ANoFogCameraDrawsWithoutFogAndTheOthersKeepIt) {
    engine::RenderSettings::SetFog(true);
    engine::Camera* clear = nullptr;
    engine::Camera* other = nullptr;
    Build([&] {
        engine::GameObject* ui = Create("UICamera");
        clear = ui->AddComponent<engine::Camera>();
        ui->AddComponent<Kestrune::NoFogCamera>();
        other = Create("Main")->AddComponent<engine::Camera>();
    });
    RunFrames(1);
    // Fog is one global setting shared by both cameras, so the order matters: the clear camera
    // draws first, and a setting it failed to restore would show up in the other camera's draw.
    clear->Render();
    EXPECT_FALSE(clear->FogAtLastRender());
    EXPECT_TRUE(engine::RenderSettings::Fog()) << "put back after its draw";
    other->Render();
    EXPECT_TRUE(other->FogAtLastRender());
}

TEST_F(RenderingHelpersTest, AScrollingTextureMovesHalfAWidthASecond) {
    engine::ui::UITexture* texture = nullptr;
    Build([&] {
        engine::GameObject* object = Create("Clouds");
        texture = object->AddComponent<engine::ui::UITexture>();
        object->AddComponent<Kestrune::UVAnimation>();
    });
    RunFor(1);
    EXPECT_NEAR(texture->uvRect.min.x, 0.5f, 1e-3f);
    // Both edges move by the same 0.5, so the visible part keeps its width of 1.
    EXPECT_NEAR(texture->uvRect.max.x, 1.5f, 1e-3f);
    EXPECT_EQ(texture->uvRect.min.y, 0);
}

}  // namespace
