/*
 * Checks how a kind, a level and a personality become a finished wolf body: the template, the
 * visible parts, their materials and the components left switched on. The body tests spawn through
 * the fixture and compare the body's stored data with its scene objects. Others load the looks
 * assets directly, shipped and broken, or ask for the level-up rewards, which draw their cosmetic
 * parts from the same looks. The last test builds its own holder with made-up looks, so its
 * results do not depend on the assets.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "abilities/LevelUpRewardsGenerator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Renderer.h"
#include "game/ScenePart.h"
#include "locomotion/AnimalMovement.h"
#include "locomotion/AnimalMovementSounds.h"
#include "locomotion/FlyingAnimalMovement.h"
#include "support/TempDir.h"
#include "wolves/BodyFixture.h"
#include "wolves/bodies/BodyPart.h"
#include "wolves/bodies/DisplayHorseAnimator.h"
#include "wolves/bodies/HorseInteractable.h"
#include "wolves/bodies/WolfModelDataLibrary.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace {

using namespace Kestrune;
using engine::GameObject;

class WolfBodyTest : public test::BodyFixture {
protected:
    // Gives null when the body has no such part. A part that exists but is not shown is still
    // returned, so tests can read its active flag.
    static GameObject* Part(WolfBody* body, BodyPartNames part) {
        auto it = body->bodyParts.find(part);
        return it == body->bodyParts.end() ? nullptr : &it->second->Owner();
    }
    // Gives the first material's name, or an empty text if the renderer has none. The body must
    // have the part, and the part a renderer, as neither is checked.
    static std::string MaterialOf(WolfBody* body, BodyPartNames part) {
        auto* renderer = Part(body, part)->GetComponent<engine::Renderer>();
        return renderer->materials.empty() ? "" : renderer->materials.front().name;
    }
};

// Kind 0 is built as the first adult template, kind 14 (King Wolf) as the second.
TEST_F(WolfBodyTest, LevelFiveIsACubAndLevelSixTheKindsAdultTemplate) {
    struct Case {
        int kind;
        int level;
        WolfPrefab prefab;
    };
    // Levels 5 and 6 sit on either side of the change. At level 5 both kinds are cubs, and they
    // part ways at 6.
    const Case cases[] = {
        {0, 1, WolfPrefab::WolfCub},    {0, 5, WolfPrefab::WolfCub},  {0, 6, WolfPrefab::WolfAdult},
        {0, 30, WolfPrefab::WolfAdult}, {14, 5, WolfPrefab::WolfCub}, {14, 6, WolfPrefab::WolfAdult2},
    };
    for (const Case& c : cases) {
        WolfBody* body = Display(c.kind, c.level);
        ASSERT_TRUE(body) << c.kind << " at " << c.level;
        EXPECT_EQ(body->CharData()->wolfPrefab, c.prefab) << c.kind << " at " << c.level;
        // The object carries its template's name, so this shows which template was really
        // instantiated, beyond what the data claims.
        EXPECT_EQ(body->Owner().Name(), WolfPrefabName(c.prefab)) << c.kind << " at " << c.level;
    }
}

// Kind 0's extra parts are Scars then Fangs1, given at the first two cosmetic levels, 2 and 4.
TEST_F(WolfBodyTest, ExtraPartsShowFromTheirCosmeticRewardLevel) {
    struct Case {
        int level;
        bool scars;
        bool fangs;
    };
    const Case cases[] = {
        {1, false, false}, {2, true, false}, {3, true, false}, {4, true, true}, {30, true, true}};
    for (const Case& c : cases) {
        WolfBody* body = Display(0, c.level);
        ASSERT_TRUE(body);
        // Each part is checked twice, in the wolf's data and on its scene object, because the data
        // could be right while the object was never switched on or off.
        EXPECT_EQ(body->CharData()->bodyParts.Contains(BodyPartNames::Scars), c.scars) << "level " << c.level;
        EXPECT_EQ(body->CharData()->bodyParts.Contains(BodyPartNames::Fangs1), c.fangs)
            << "level " << c.level;
        EXPECT_EQ(Part(body, BodyPartNames::Scars)->ActiveSelf(), c.scars) << "level " << c.level;
        EXPECT_EQ(Part(body, BodyPartNames::Fangs1)->ActiveSelf(), c.fangs) << "level " << c.level;
        // Horns exists on the template though kind 0 has no looks for it; it must stay inactive
        // and not be absent.
        EXPECT_FALSE(Part(body, BodyPartNames::Horns)->ActiveSelf()) << "not a part of kind 0";
    }
    WolfBody* body = Display(0, 4);
    EXPECT_EQ(MaterialOf(body, BodyPartNames::Body), "GrayWolf0_Body");
    EXPECT_EQ(MaterialOf(body, BodyPartNames::Eyes), "GrayWolf0_Eyes");
    EXPECT_EQ(MaterialOf(body, BodyPartNames::Scars), "GrayWolf0_Scars");
    // The body's extra mesh wears the same material list.
    auto* bodyPart = body->bodyParts.at(BodyPartNames::Body).Get();
    ASSERT_EQ(bodyPart->extraRenderers.size(), 1u);
    EXPECT_EQ(bodyPart->extraRenderers[0]->materials.front().name, "GrayWolf0_Body");
    // The parts follow their reward levels, not the order of the dictionary.
    const auto& parts = body->CharData()->bodyParts.Entries();
    // Two entries come before the extras, so Scars, earned at level 2, is at index 2 and Fangs1,
    // earned at level 4, at index 3.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[2].first, BodyPartNames::Scars);
    EXPECT_EQ(parts[3].first, BodyPartNames::Fangs1);
}

TEST_F(WolfBodyTest, TheRewardsSeeEachKindsPartsInTheirAuthoredOrder) {
    const auto rewards = LevelUpRewardsGenerator::CreateLevelUpRewards(0);
    ASSERT_TRUE(rewards.contains(2) && rewards.contains(4));
    EXPECT_EQ(rewards.at(2).RewardType, LevelUpRewardType::Cosmetic);
    // For a cosmetic reward, SubType carries the number of the body part.
    EXPECT_EQ(rewards.at(2).SubType, static_cast<int>(BodyPartNames::Scars));
    EXPECT_EQ(rewards.at(4).SubType, static_cast<int>(BodyPartNames::Fangs1));
    EXPECT_FALSE(rewards.contains(7)) << "kind 0 has two parts only";
}

TEST_F(WolfBodyTest, AKindWithoutLooksIsBuiltWithKindZerosLooks) {
    WolfBody* body = Display(999, 4);
    ASSERT_TRUE(body);
    EXPECT_EQ(MaterialOf(body, BodyPartNames::Body), "GrayWolf0_Body");
    // The looks are borrowed but the identity is not: the wolf keeps the kind it was asked for.
    EXPECT_EQ(body->CharData()->charID, 999);
}

TEST_F(WolfBodyTest, ADisplayWolfStandsStillWithItsIdleAnimatorAndHoversAtAHundredth) {
    WolfBody* body = Display(32, 30);  // Blue Feather grows wings at level 11
    ASSERT_TRUE(body);
    GameObject& object = body->Owner();
    // The components stay on the body and are just disabled, so they can still be looked up and
    // read below.
    EXPECT_FALSE(object.GetComponent<engine::NavMeshAgent>()->Enabled());
    EXPECT_FALSE(object.GetComponent<HorseInteractable>()->Enabled());
    EXPECT_FALSE(object.GetComponent<AnimalMovement>()->Enabled());
    EXPECT_FALSE(object.GetComponent<AnimalMovementSounds>()->Enabled());
    EXPECT_TRUE(object.GetComponent<AnimalMovement>()->IsLocal);
    EXPECT_TRUE(object.GetComponent<DisplayHorseAnimator>());
    auto* flying = object.GetComponent<FlyingAnimalMovement>();
    EXPECT_FLOAT_EQ(flying->flightHeight, 0.01f);
    EXPECT_TRUE(flying->isFlyingAnimal);
    // The same kind at level 10, one below its wings, has the flying component but is not marked
    // as a flying animal.
    EXPECT_FALSE(Display(32, 10)->Owner().GetComponent<FlyingAnimalMovement>()->isFlyingAnimal);
}

TEST_F(WolfBodyTest, AQuestWolfWalksWithAnEmptyQuestName) {
    GameObject* parent = Create("World");
    parent->transform.SetPosition(engine::Vector3(10, 0, 0));
    // The position is relative to the parent: with the parent at (10, 0, 0), the local (1, 0, 2)
    // becomes (11, 0, 2) in the world.
    WolfBody* body = spawner->SpawnNPCWolf(CharModelDataKey(3, 12), parent, engine::Vector3(1, 0, 2),
                                           engine::math::Identity());
    ASSERT_TRUE(body);
    GameObject& object = body->Owner();
    EXPECT_EQ(object.transform.Parent(), &parent->transform);
    EXPECT_EQ(object.transform.LocalPosition(), engine::Vector3(1, 0, 2));
    auto* agent = object.GetComponent<engine::NavMeshAgent>();
    EXPECT_TRUE(agent->Enabled());
    // Checked with the agent enabled, which must not have moved the wolf from its place.
    EXPECT_EQ(object.transform.Position(), engine::Vector3(11, 0, 2));
    auto* interactable = object.GetComponent<HorseInteractable>();
    EXPECT_TRUE(interactable->Enabled());
    EXPECT_TRUE(interactable->isQuestHorse);
    EXPECT_EQ(interactable->horseName, "");
    // The idle animator belongs to display wolves; this one walks and must not have it.
    EXPECT_FALSE(object.GetComponent<DisplayHorseAnimator>());
}

TEST_F(WolfBodyTest, ThePersonalityReachesTheAnimatorOnlyWhileTheBodyIsActive) {
    GameObject* hidden = Create("Hidden");
    hidden->SetActive(false);
    WolfBody* body = Display(0, 30, Personality::Omega, hidden);
    ASSERT_TRUE(body);
    engine::Animator& animator = AnimatorOf(body);
    // The animator holds personalities as numbers, with Beta 1, Hunter 2 and Omega 3. Omega would
    // read 3, so 0 means that nothing has been written yet.
    EXPECT_FLOAT_EQ(animator.GetFloat("personality"), 0);
    body->SetWolfPersonality();
    EXPECT_FLOAT_EQ(animator.GetFloat("personality"), 0);
    // The new personality is stored although the animator is left alone, and this stored value is
    // what the activation below applies.
    body->UpdatePersonality(Personality::Hunter);
    EXPECT_FLOAT_EQ(animator.GetFloat("personality"), 0);
    hidden->SetActive(true);
    EXPECT_FLOAT_EQ(animator.GetFloat("personality"), 2) << "enabling applies the stored personality";
    body->UpdatePersonality(Personality::Beta);
    EXPECT_FLOAT_EQ(animator.GetFloat("personality"), 1);
    EXPECT_EQ(body->CharData()->personality, Personality::Beta);

    // Spawned without a hidden parent, the body is active from the start and gets its personality
    // with no further call.
    WolfBody* shown = Display(0, 30, Personality::Omega);
    EXPECT_FLOAT_EQ(AnimatorOf(shown).GetFloat("personality"), 3);
}

TEST_F(WolfBodyTest, WithoutALooksHolderNoBodyIsBuilt) {
    engine.Destroy(engine::Service<WolfModelDataHolder>::Find());
    // Lets the destruction finish, so that the spawner's lookup no longer finds the holder.
    RunFrames(1);
    EXPECT_EQ(Display(0, 1), nullptr);
    EXPECT_TRUE(log.HasSubstring("the scene has no WolfModelDataHolder"));
}

TEST_F(WolfBodyTest, DestroyingMovementLeavesADisplayBodyWithoutFlightOrAgent) {
    WolfBody* body = Display(0, 30);
    // Works on the object it is given and needs no spawner instance. The components are gone after
    // the next frame, hence the frame before the checks.
    WolfSpawner::DestroyWolfMovementComponents(body->Owner());
    RunFrames(1);
    EXPECT_FALSE(body->Owner().GetComponent<FlyingAnimalMovement>());
    EXPECT_FALSE(body->Owner().GetComponent<engine::NavMeshAgent>());
    // The winged movement was the body's only movement.
    EXPECT_FALSE(body->Owner().GetComponent<AnimalMovement>());
}

// ---- The shipped looks ----------------------------------------------------------------------------

TEST(WolfLooksTest, EveryCatalogueKindHasValidLooks) {
    test::LogCapture log;
    // The library is static and may hold looks from an earlier test; cleared first, the count
    // below comes from this load alone.
    WolfModelDataLibrary::Clear();
    EXPECT_TRUE(WolfModelDataLibrary::LoadAll());
    EXPECT_EQ(WolfModelDataLibrary::KindIds().size(), 46u);
    for (int i = 0; i < CharacterDataContainer::GetNumOfCharacters(); ++i) {
        const int id = CharacterDataContainer::GetCharacterDataAtIndex(i).ID();
        const WolfModelData* data = WolfModelDataLibrary::Find(id);
        ASSERT_TRUE(data) << id;
        EXPECT_FALSE(data->bodyMaterial.name.empty()) << id;
        // Extra parts are handed out one per cosmetic level, so a part beyond the number of those
        // levels could never be earned.
        EXPECT_LE(data->extraParts.Count(), LevelUpRewardsGenerator::levelsForCosmeticRewards.size()) << id;
    }
}

TEST(WolfLooksTest, ABrokenAssetIsNamedWithItsFieldAndTheGoodOnesStay) {
    struct Case {
        const char* text;
        const char* message;
    };
    // Each text has one fault, and the message gives the file, the field and the reason. List
    // fields carry their index from 0, so the second Horns is extraParts[1].
    const Case cases[] = {
        {R"({"kind": 0, "bodyMaterial": "B", "eyesMaterial": "E", "extraParts": [{"part": "Tail", "material": "T"}]})",
         "wolves/Bad.json: extraParts[0].part: 'Tail' is not an extra part"},
        {R"({"kind": 0, "wolfBreed": 3, "bodyMaterial": "B", "eyesMaterial": "E"})",
         "wolves/Bad.json: wolfBreed: not 1 or 2"},
        {R"({"kind": 0, "eyesMaterial": "E"})", "wolves/Bad.json: bodyMaterial: missing or not a text"},
        {R"({"kind": 0, "bodyMaterial": "B", "eyesMaterial": "E", "extraParts": [
             {"part": "Horns", "material": "H"}, {"part": "Horns", "material": "H"}]})",
         "wolves/Bad.json: extraParts[1].part: 'Horns' is listed twice"},
        {"{not json", "wolves/Bad.json: (file): not valid JSON"},
    };
    // Goes last, so the shipped looks are back however the cases end.
    struct ShippedLooks {
        ~ShippedLooks() {
            WolfModelDataLibrary::SetDirectory(std::filesystem::path(KESTRUNE_ASSETS_DIR) / "wolves");
        }
    } shippedLooks;
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier one cannot satisfy the checks.
        test::LogCapture log;
        const test::TempDir scratch;
        const auto& dir = scratch.Path();
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the library reads it.
        std::ofstream(dir / "Bad.json") << c.text;
        std::ofstream(dir / "Good.json") << R"({"kind": 1, "bodyMaterial": "B1", "eyesMaterial": "E1"})";
        WolfModelDataLibrary::SetDirectory(dir);
        // Loading reports failure as a whole, for the bad file and for kinds with no asset, yet
        // the good file's looks are kept and can be found.
        EXPECT_FALSE(WolfModelDataLibrary::LoadAll());
        EXPECT_TRUE(log.HasSubstring(c.message));
        EXPECT_TRUE(log.HasSubstring("wolves: kind 2 has no looks asset"));
        ASSERT_TRUE(WolfModelDataLibrary::Find(1));
        EXPECT_EQ(WolfModelDataLibrary::Find(1)->bodyMaterial.name, "B1");
    }
}

}  // namespace

namespace {

using namespace Kestrune;

class RewardPreviewTest : public test::BodyFixture {};

// The reward list asks the builder through its display-spawner interface.
TEST_F(RewardPreviewTest, APreviewIsAJumpingDisplayWolfAtTheParentsOrigin) {
    engine::GameObject* slot = Create("Slot");
    // Going through the base reference selects the interface's own overload, which takes kind,
    // personality, level and parent and returns the scene object instead of the body.
    WolfDisplaySpawner& builder = *spawner;
    engine::GameObject* preview = builder.SpawnDisplayWolf(0, Personality::Omega, 4, *slot);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->transform.Parent(), &slot->transform);
    auto* body = preview->GetComponent<WolfBody>();
    EXPECT_EQ(body->CharData()->level, 4);
    EXPECT_EQ(body->CharData()->personality, Personality::Omega);
    // Level 4 is the one at which kind 0 gains Fangs1, so this shows that the level asked for also
    // decided the parts.
    EXPECT_TRUE(body->CharData()->bodyParts.Contains(BodyPartNames::Fangs1));
    EXPECT_TRUE(body->BodyAnimator()->GetBool("SpawnJump"));
}

}  // namespace

namespace {

using namespace Kestrune;

// Only a looks holder with authored looks: no body templates registered.
class RewardLooksTest : public test::EngineFixture {};

TEST_F(RewardLooksTest, CosmeticRewardsFollowTheScenesHolderWithKindZerosLooksForAKindWithout) {
    WolfModelDataHolder* holder = nullptr;
    Build([&] {
        holder = ::test::AddService<WolfModelDataHolder>(Create("WolfServices"));
        // These looks stand under kind 0 and serve as the fallback. They have two parts where kind
        // 12 has one, so the results show whose looks were used.
        WolfModelData gray;
        gray.extraParts.Set(BodyPartNames::Horns, engine::Material{"Gray_Horns"});
        gray.extraParts.Set(BodyPartNames::Wings, engine::Material{"Gray_Wings"});
        WolfModelData timber;
        timber.kindId = 12;
        timber.extraParts.Set(BodyPartNames::Antlers, engine::Material{"Timber_Antlers"});
        holder->wolfModelDataDictionary.emplace(0, gray);
        holder->wolfModelDataDictionary.emplace(12, timber);
    });
    struct Case {
        int kind;
        std::vector<int> cosmetic;  // the parts at levels 2, 4, ...
    };
    // Kind 12 has its own looks, while 3 and 999 are not in the holder and so get kind 0's parts.
    const Case cases[] = {
        {12, {static_cast<int>(BodyPartNames::Antlers)}},
        {3, {static_cast<int>(BodyPartNames::Horns), static_cast<int>(BodyPartNames::Wings)}},
        {999, {static_cast<int>(BodyPartNames::Horns), static_cast<int>(BodyPartNames::Wings)}},
    };
    for (const Case& c : cases) {
        std::vector<int> cosmetic;
        for (const auto& [level, reward] : LevelUpRewardsGenerator::CreateLevelUpRewards(c.kind))
            if (reward.RewardType == LevelUpRewardType::Cosmetic) cosmetic.push_back(reward.SubType);
        // The vectors are compared in order, so the parts must come out by rising level as well as
        // be the right ones.
        EXPECT_EQ(cosmetic, c.cosmetic) << "kind " << c.kind;
    }

    // Kind 12 had a cosmetic reward a moment ago. With the holder gone it must have none, so the
    // parts are asked of the scene anew and not remembered.
    engine::Destroy(&holder->Owner());
    RunFrames(1);
    for (const auto& [level, reward] : LevelUpRewardsGenerator::CreateLevelUpRewards(12))
        EXPECT_NE(reward.RewardType, LevelUpRewardType::Cosmetic) << "no looks, no parts: level " << level;
}

}  // namespace
