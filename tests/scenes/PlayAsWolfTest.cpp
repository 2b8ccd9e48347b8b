/*
 * Checks that the wolf chosen in the habitat screen becomes the body in the world, and that
 * selling the played wolf falls back to the first one. The constructor fills the roster, boots the
 * game and waits for normal play, so a test starts with wolf 0 in the world. The tests go through
 * the real buttons, with ShowHabitat before each Tap, and compare the spawner's body and character
 * id afterwards.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/BootFixture.h"
#include "app/OversightModel.h"
#include "engine/GameObject.h"
#include "engine/ui/UIInput.h"
#include "habitats/HabitatCamera.h"
#include "habitats/HabitatUI.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestModel.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"
#include "world/PlayerSpawner.h"

namespace {

using namespace Kestrune;

// The character id of the second wolf, which differs from the first wolf's 0 so that the two
// bodies can be told apart.
constexpr int TIMBER = 12;

// The game as it boots, with an adult wolf in each of the first two habitats; the first is played.
class PlayAsWolfTest : public test::BootFixture {
protected:
    // The roster is filled before Boot, so the game starts with these wolves. The wait is checked
    // with EXPECT because gtest's ASSERT macros cannot be used in a constructor.
    PlayAsWolfTest() {
        CharacterManager::Instance().ClearCachedCharacterData();
        CharacterManager::Instance().AddNewCharacter(0, CharacterDataContainer::GetCharacterData(0), 0,
                                                     "Midnight", Personality::Beta, 6);
        shadow = CharacterManager::Instance().AddNewCharacter(
            1, CharacterDataContainer::GetCharacterData(TIMBER), 0, "Shadow", Personality::Hunter, 8);
        Boot();
        EXPECT_TRUE(RunUntilNormal());
        RunFor(1);
    }
    ~PlayAsWolfTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }

    static engine::GameObject* WorldBody() {
        PlayerSpawner* spawner = engine::Service<PlayerSpawner>::Find();
        return spawner ? spawner->PlayerHorse() : nullptr;
    }
    // Gives -1 when there is no spawner, body or character data, since 0 is a real character id.
    static int WorldBodyKind() {
        engine::GameObject* body = WorldBody();
        const WolfBody* looks = body ? body->GetComponent<WolfBody>() : nullptr;
        return looks && looks->CharData() ? looks->CharData()->charID : -1;
    }
    // The habitat view is opened before its camera is moved, and two seconds are left for both to
    // settle.
    void ShowHabitat(int h) {
        engine::Service<MainSceneUIManager>::Find()->ChangeView(ViewNames::Habitat);
        engine.FindObjectOfType<HabitatCamera>()->MoveToHabitat(h);
        RunFor(2);
    }
    bool Tap(const std::string& path) {
        return engine::ui::UIInput::TapPath("UI Root/Screens/Habitat/" + path);
    }

    std::shared_ptr<CharacterEntity> shadow;
};

TEST_F(PlayAsWolfTest, PlayingAnotherWolfRebuildsTheWorldBodyInItsPlace) {
    engine::GameObject* before = WorldBody();
    ASSERT_TRUE(before);
    ASSERT_EQ(WorldBodyKind(), 0);
    // The position is copied now, because the body is replaced; later the old pointer is only
    // compared, never followed.
    const engine::Vector3 place = before->transform.Position();

    ShowHabitat(1);
    ASSERT_TRUE(Tap("HabitatUI/Wolf/PlayAs"));
    RunFor(1);
    EXPECT_EQ(OversightModel::Instance()->SelectedWolf, shadow);
    EXPECT_EQ(engine::Service<MainSceneUIManager>::Find()->CurrentViewName(), ViewNames::Main);
    engine::GameObject* after = WorldBody();
    ASSERT_TRUE(after);
    EXPECT_NE(after, before);
    EXPECT_EQ(WorldBodyKind(), TIMBER);
    // The id is made of the habitat and the place in it, so Shadow, the only wolf in habitat 1, is
    // (1, 0).
    EXPECT_EQ(engine::Service<PlayerSpawner>::Find()->CurrentCharID(), CharEntityID(1, 0));
    EXPECT_LT(glm::distance(after->transform.Position(), place), 0.01f);
    EXPECT_EQ(OversightModel::Instance()->CurrentWolfTransform.Get(), after);
}

TEST_F(PlayAsWolfTest, SellingThePlayedWolfPlaysTheFirstWolfInstead) {
    ShowHabitat(1);
    ASSERT_TRUE(Tap("HabitatUI/Wolf/PlayAs"));
    RunFor(1);
    ASSERT_EQ(WorldBodyKind(), TIMBER);

    // A wolf a quest holds cannot be sold; with every quest claimed none is held.
    for (QuestController* controller : engine.FindObjectsOfType<QuestController>(true)) {
        for (const auto& quest : controller->QuestsModel()->GetCurrentQuests())
            controller->QuestsModel()->ClaimQuest(quest->Index);
    }
    // Playing a wolf leaves for the main view, so the habitat has to be opened again before its
    // Sell button can be tapped.
    ShowHabitat(1);
    ASSERT_TRUE(Tap("HabitatUI/Wolf/Sell"));
    RunFor(1);
    // The sale goes through a dialog, and this button confirms it.
    ASSERT_TRUE(engine::ui::UIInput::TapPath("UI Root/Dialog/Button1"));
    RunFor(1);
    EXPECT_TRUE(CharacterManager::Instance().GetCharactersInHabitat(1).empty());
    EXPECT_EQ(WorldBodyKind(), 0);
    EXPECT_EQ(engine::Service<PlayerSpawner>::Find()->CurrentCharID(), CharEntityID(0, 0));
}

}  // namespace
