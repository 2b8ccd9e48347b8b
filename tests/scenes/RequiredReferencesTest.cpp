/*
 * Checks that the built scenes and the headless battle rig leave no required component reference
 * unset, and that an unset one is reported by name. The tests build something in the engine and
 * compare the text from Missing with what they expect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BootFixture.h"
#include "battle/HeadlessBattle.h"
#include "engine/GameObject.h"
#include "progression/chests/ChestContentSpawner.h"
#include "scenes/RequiredReferences.h"

namespace {

class RequiredReferencesTest : public test::BootFixture {
protected:
    // Puts each missing reference on its own line, so an empty string means none, and a failed
    // comparison prints the whole list.
    std::string Missing() const {
        std::string text;
        for (const Kestrune::MissingReference& reference : Kestrune::FindMissingReferences(engine))
            text += reference.Describe() + "\n";
        return text;
    }
};

TEST_F(RequiredReferencesTest, EveryBuiltSceneSetsTheReferencesItsComponentsRequire) {
    for (const char* scene : {"Init", "Trans", "MainScene", "Start"}) {
        engine.LoadScene(scene);
        // Runs one step of zero length, so the scene is checked after a step but with no game time
        // passed.
        engine.Step(0);
        EXPECT_EQ(Missing(), "") << scene;
    }
}

TEST_F(RequiredReferencesTest, TheHeadlessBattleRigSetsTheReferencesItsComponentsRequire) {
    Kestrune::HeadlessBattle battle(engine);
    EXPECT_EQ(Missing(), "");
}

// A builder that forgets a reference is named with the component, the field and where it sits.
TEST_F(RequiredReferencesTest, AReferenceLeftUnsetIsNamed) {
    Build([&] { Create("Viewer", Create("Shop"))->AddComponent<Kestrune::ChestContentSpawner>(); });
    // The path runs from the parent down: Viewer was created under Shop, hence 'Shop/Viewer'.
    EXPECT_EQ(Missing(), "ChestContentSpawner.plainTransController on 'Shop/Viewer'\n");
}

}  // namespace
