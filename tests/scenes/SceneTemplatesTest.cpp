/*
 * Compares the names held by engine::Prefabs before and after scenes are loaded, and builds each
 * registered template once. The registry is shared, so the names noted at the start of a test are
 * the reference for the rest of it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BootFixture.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "scenes/SceneTemplates.h"

namespace {

class SceneTemplatesTest : public test::BootFixture {
protected:
    // Whole lists are compared, so the order Snapshot gives counts as well as the names.
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& [name, builder] : engine::Prefabs::Snapshot()) names.push_back(name);
        return names;
    }
};

// The table registers every template at start, so no builder adds one while its scene builds.
TEST_F(SceneTemplatesTest, BuildingEverySceneRegistersNoFurtherTemplate) {
    const std::vector<std::string> atStart = Names();
    for (const char* scene : {"Init", "Trans", "MainScene", "Start"}) {
        engine.LoadScene(scene);
        engine.Step(0);
        EXPECT_EQ(Names(), atStart) << scene;
    }
}

TEST_F(SceneTemplatesTest, RegisteringAgainChangesNothingAndEveryTemplateBuilds) {
    const std::vector<std::string> atStart = Names();
    Kestrune::RegisterSceneTemplates();
    EXPECT_EQ(Names(), atStart);

    Boot();
    ASSERT_TRUE(RunUntilNormal());
    // The templates are built under UI Root, which is why the game has to be booted first.
    engine::GameObject* parent = engine.CreateObject("TemplateProbe", engine.Find("UI Root"));
    for (const std::string& name : atStart) {
        engine::GameObject* made = engine::Prefabs::Instantiate(name, parent);
        EXPECT_TRUE(made) << name;
        if (made) engine.Destroy(made);
    }
    engine.Step(0);
}

}  // namespace
