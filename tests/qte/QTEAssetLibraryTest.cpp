/*
 * Loads the quick time assets from disk and checks what the library makes of them. One test reads
 * the shipped directory and looks up lists and events in it; the other damages a single file in a
 * temporary copy and expects LoadAll to fail with a message that names the place. The library's
 * directory is static state, so a test sets it before LoadAll and the fixture puts it back
 * afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "LogCapture.h"
#include "ProcessRun.h"
#include "engine/audio/AudioClipLibrary.h"
#include "qte/AbilityList.h"
#include "qte/DotQTE.h"
#include "qte/QTEAssetLibrary.h"
#include "qte/QTEList.h"
#include "qte/QuickTimeEventScriptiable.h"

namespace {

namespace fs = std::filesystem;
using Kestrune::QTE::QTEAssetLibrary;
using Kestrune::QTE::QTEAssetRequirements;

const fs::path SHIPPED = fs::path(KESTRUNE_SOURCE_ASSETS_DIR) / "qte";

// Heal is a known ability but is not among those that need a list, which is why four ability lists
// are expected from five names. The template check knows two names, so an asset that asks for
// "Square" is refused.
QTEAssetRequirements GameRequirements() {
    QTEAssetRequirements requirements;
    requirements.huntLists = {"Rabbit", "Sheep", "Gazelle", "Giraffe"};
    requirements.abilityNames = {"ClawAttack", "FireRay", "ThunderRay", "LeaderHowl", "Heal"};
    requirements.abilitiesNeedingLists = {"ClawAttack", "FireRay", "ThunderRay", "LeaderHowl"};
    requirements.templateExists = [](std::string_view name) {
        return name == "QTEDot" || name == "QTERingDot";
    };
    return requirements;
}

class QTEAssetLibraryTest : public ::testing::Test {
protected:
    // The clips are loaded before a test starts because the assets refer to them by name.
    QTEAssetLibraryTest() { engine::AudioClipLibrary::Shared().LoadShippedClips(); }
    // Runs before the members are destroyed, so the library has left the temporary directory by
    // the time `dir` goes.
    ~QTEAssetLibraryTest() override { QTEAssetLibrary::SetDirectory(SHIPPED); }

    // A copy of the shipped assets with one file written over (or removed when the text is empty).
    void UseCopyWith(const std::string& file, const std::string& text) {
        // The copy does not overwrite: fs::copy throws when a file is already there, so a caller
        // that comes here twice must remove the old "qte" directory first.
        fs::copy(SHIPPED, dir.Path() / "qte", fs::copy_options::recursive);
        const fs::path path = dir.Path() / "qte" / file;
        if (text.empty())
            fs::remove(path);
        else
            std::ofstream(path) << text;
        QTEAssetLibrary::SetDirectory(dir.Path() / "qte");
    }

    test::LogCapture log;
    test::TempDir dir;
};

TEST_F(QTEAssetLibraryTest, TheShippedAssetsServeEveryPreyAndQuickTimeAbility) {
    QTEAssetLibrary::SetDirectory(SHIPPED);
    ASSERT_TRUE(QTEAssetLibrary::LoadAll(GameRequirements())) << QTEAssetLibrary::FirstFault();
    for (const char* prey : {"Rabbit", "Sheep", "Gazelle", "Giraffe"}) {
        const auto list = QTEAssetLibrary::FindList(prey);
        ASSERT_NE(list, nullptr) << prey;
        EXPECT_EQ(QTEAssetLibrary::HuntListProblem(*list), "") << prey;
        EXPECT_FALSE(list->listInOrder.back().loop) << prey << " ends with its final event";
    }
    EXPECT_EQ(QTEAssetLibrary::AbilityLists().size(), 4u);
    EXPECT_EQ(QTEAssetLibrary::AbilityLists().front()->abilityToUseOn, "ClawAttack");
    // The cast gives null both for a missing event and for one of another kind, so the assertion
    // below covers the two.
    const auto dots =
        std::dynamic_pointer_cast<const Kestrune::QTE::DotQTE>(QTEAssetLibrary::FindEvent("SheepChase"));
    ASSERT_NE(dots, nullptr);
    EXPECT_EQ(dots->DotTemplate, "QTEDot");
    EXPECT_NE(dots->eventEffects.successAudioClip, nullptr);
}

TEST_F(QTEAssetLibraryTest, ABrokenAssetIsRefusedNamingTheFileAndTheField) {
    struct Case {
        const char* file;
        const char* text;
        const char* fault;
    };
    // Each row spoils one file and leaves the rest as shipped, so the first fault has one cause. A
    // deleted file is reported under its folder and the name that needed it, as with Gazelle,
    // since there is no file left to name.
    const Case cases[] = {
        {"lists/Rabbit.json", R"({"listInOrder": [{"QTE": "RabbitChase", "loop": true}]})",
         "qte/lists/Rabbit.json: listInOrder: a hunt list needs one looping chase entry"},
        {"lists/Sheep.json",
         R"({"listInOrder": [{"QTE": "SheepChase", "loop": true}, {"QTE": "SheepFinal", "loop": true}]})",
         "qte/lists/Sheep.json: listInOrder: a hunt list needs"},
        {"lists/Gazelle.json", "", "qte/lists: Gazelle: has no hunt list"},
        {"lists/Giraffe.json", R"({"listInOrder": [{"QTE": "Nothing"}]})",
         "qte/lists/Giraffe.json: listInOrder[0].QTE: no event 'Nothing'"},
        {"events/RabbitChase.json", R"({"kind": "Wheel"})", "qte/events/RabbitChase.json: kind: not Dots"},
        {"events/RabbitChase.json", R"({"kind": "SlideBar", "barPosition": 1.5})",
         "qte/events/RabbitChase.json: barPosition: must be from 0 to 1"},
        {"events/SheepChase.json",
         R"({"kind": "Dots", "dotTemplate": "QTEDot", "amountToSpawn": 2, "goal": 3})",
         "qte/events/SheepChase.json: goal: more than amountToSpawn"},
        {"events/SheepChase.json", R"({"kind": "Dots", "dotTemplate": "Square"})",
         "qte/events/SheepChase.json: dotTemplate: no template 'Square'"},
        {"events/ClawSlide.json", R"({"kind": "SlideBar", "effects": "Loud"})",
         "qte/events/ClawSlide.json: effects: no effects asset 'Loud'"},
        {"effects/BarEffects.json", R"({"successAudioClip": "boom"})",
         "qte/effects/BarEffects.json: successAudioClip: no clip 'boom' in the clip list"},
        {"AbilityQTELists/FireRay.json",
         R"({"abilityToUseOn": "Sneeze", "listInOrder": [{"QTE": "RaySweep"}]})",
         "qte/AbilityQTELists/FireRay.json: abilityToUseOn: no ability 'Sneeze'"},
        {"AbilityQTELists/ThunderRay.json", "", "qte/AbilityQTELists: ThunderRay: has no ability list"},
        {"rings/RingDot.json", "{ not json", "qte/rings/RingDot.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        fs::remove_all(dir.Path() / "qte");
        UseCopyWith(c.file, c.text);
        EXPECT_FALSE(QTEAssetLibrary::LoadAll(GameRequirements())) << c.file;
        // rfind with position 0 matches at the start of the string or not at all, so `fault` is a
        // prefix. That lets a row stop early, as the Sheep row does after "a hunt list needs".
        EXPECT_EQ(QTEAssetLibrary::FirstFault().rfind(c.fault, 0), 0u)
            << c.file << ": " << QTEAssetLibrary::FirstFault();
    }
}

}  // namespace
