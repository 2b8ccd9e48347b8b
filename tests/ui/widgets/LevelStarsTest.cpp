/*
 * Checks a row of star sprites that shows a count through sprite names and colours and can spin a
 * single star. The fixture puts a glow between the first and second stars, so a child's number in
 * the row differs from its star's number.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Sprite.h"
#include "support/UIFixture.h"
#include "ui/widgets/LevelStars.h"

using Kestrune::LevelStars;

namespace {
class LevelStarsTest : public test::UIFixture {
protected:
    LevelStarsTest() {
        auto* row = AddWidget("Stars");
        stars = row->AddComponent<LevelStars>();
        stars->greyOutColour = {0.3f, 0.3f, 0.3f, 1.0f};
        for (int i = 0; i < 3; ++i) {
            auto* sprite = Create("Star" + std::to_string(i), row)->AddComponent<engine::ui::Sprite>();
            sprites.push_back(sprite);
            // Both lists take the sprites in the same order, so sprites[i] is the row's star i.
            stars->stars.emplace_back(sprite);
            if (i == 0) Create("Glow", row);  // not a star: skipped
        }
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (auto* s : sprites) names.push_back(s->spriteName);
        return names;
    }
    LevelStars* stars = nullptr;
    std::vector<engine::ui::Sprite*> sprites;
};
}  // namespace

TEST_F(LevelStarsTest, FillsTheFirstStarsAndGreysTheRest) {
    struct Case {
        int count;
        std::vector<std::string> names;
    };
    // A count of 5 exceeds the three stars and simply fills them all.
    const Case cases[] = {
        {0, {"star_empty", "star_empty", "star_empty"}},
        {2, {"star_filled", "star_filled", "star_empty"}},
        {5, {"star_filled", "star_filled", "star_filled"}},
    };
    for (const auto& c : cases) {
        stars->SetNumberOfStars(c.count);
        EXPECT_EQ(Names(), c.names) << c.count;
    }
    // The last case left all three filled, so this also checks that a lower count greys stars
    // again.
    stars->SetNumberOfStars(1);
    EXPECT_EQ(sprites[0]->color, engine::Color{});
    EXPECT_EQ(sprites[1]->color, stars->greyOutColour);

    stars->ChangeSpritesColors({1, 0, 0, 1});
    EXPECT_EQ(sprites[0]->color, (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(sprites[1]->color, stars->greyOutColour);  // empty stars stay grey
}

TEST_F(LevelStarsTest, SpinTurnsAStarAndStopLeavesItWhereItIs) {
    auto& star = sprites[1]->OwnerTransform();
    star.SetLocalScale({1.5f, 1.5f, 1.5f});
    stars->TweenStar(3, 2, 1.0f);  // child 3 is the second star (the glow is child 2)
    // A quarter of a second brings the star to 180 degrees, which fits two turns in one second:
    // 720 * 0.25.
    RunFor(0.25);
    EXPECT_NEAR(star.LocalEulerAngles().z, 180.0f, 1e-2);
    stars->StopTweening();
    // A spin still running would carry the angle on during this second.
    RunFor(1.0);
    EXPECT_NEAR(star.LocalEulerAngles().z, 180.0f, 1e-2);
    // The scale has gone from 1.5 to 1, while the angle is kept.
    EXPECT_EQ(star.LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(engine::tween::Tweens::ActiveCount(), 0);

    // A number past the row's children is logged with the object's path.
    stars->TweenStar(9, 1, 1.0f);
    EXPECT_TRUE(log.Has("LevelStars on 'UI Root/Stars' has no star 9"));
}
