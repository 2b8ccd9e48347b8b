/*
 * Scripts the outcomes of a sandbox social network and checks the results, the login state, the
 * recorded calls and the notices that hide and show the game. The main fixture initialises the
 * network and runs a frame, so its tests start from a ready state; a second, bare fixture covers
 * use without Init. Operations answer in the frame after the call.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/SandboxSocialNetwork.h"
#include "support/EngineFixture.h"

namespace {

using Outcome = platform::SandboxSocialNetwork::Outcome;

class SandboxSocialNetworkTest : public test::EngineFixture {
protected:
    SandboxSocialNetworkTest() {
        // The first callback is ignored; the second records each notice, true for hidden and false
        // for shown again.
        network.Init([](bool) {}, [this](bool hidden) { hides.push_back(hidden); });
        RunFrames(1);
    }

    platform::SandboxSocialNetwork network;
    std::vector<bool> hides;
};

TEST_F(SandboxSocialNetworkTest, AnOutcomeAppliesToTheNextOperationOnlyAndAnswersAtTheNextFrame) {
    struct Case {
        Outcome outcome;
        bool cancelled;
        bool error;
        bool postId;
    };
    // Each outcome leaves a different mark: Ok a post id, Cancel its flag without an error, Fail
    // an error text.
    for (const Case c : {Case{Outcome::Ok, false, false, true}, Case{Outcome::Cancel, true, false, false},
                         Case{Outcome::Fail, false, true, false}}) {
        network.nextOutcome = c.outcome;
        std::optional<platform::SocialResult> result;
        network.FeedShare({}, [&](const platform::SocialResult& r) { result = r; });
        EXPECT_FALSE(result);
        RunFrames(1);
        ASSERT_TRUE(result);
        EXPECT_EQ(result->cancelled, c.cancelled);
        EXPECT_EQ(!result->error.empty(), c.error);
        EXPECT_EQ(!result->postId.empty(), c.postId);
        // The script is used up by one operation, so the next one succeeds unless it is set again.
        EXPECT_EQ(network.nextOutcome, Outcome::Ok);
    }
}

TEST_F(SandboxSocialNetworkTest, ALoginLogsInOnlyWhenItSucceedsAndADialogHidesAndShowsTheGame) {
    // A cancel holds for both asks of one login, made in the same frame.
    network.nextOutcome = Outcome::Cancel;
    network.LogInWithReadPermissions({"public_profile"}, [](const platform::SocialResult&) {});
    network.LogInWithPublishPermissions({"publish_actions"}, [](const platform::SocialResult&) {});
    // Both hide notices come during the calls, before any frame; the matching show notices wait
    // for the answers.
    EXPECT_EQ(hides, (std::vector<bool>{true, true}));
    RunFrames(1);
    EXPECT_FALSE(network.IsLoggedIn());
    // Drops the notices of the cancelled login, including those the frame has just added.
    hides.clear();
    network.LogInWithReadPermissions({"public_profile"}, [](const platform::SocialResult&) {});
    RunFrames(1);
    // No outcome was set for this login, so it also shows that the earlier cancel no longer
    // applies.
    EXPECT_TRUE(network.IsLoggedIn());
    EXPECT_EQ(hides, (std::vector<bool>{true, false}));
}

TEST_F(SandboxSocialNetworkTest, APhotoUploadKeepsItsFormAndAnswersWithThePhotoId) {
    platform::SocialForm form;
    form.fields["no_story"] = "true";
    form.fileField = "image";
    form.fileBytes = "bytes";
    std::string id;
    // at() throws when there is no "id", so a failed upload cannot pass unnoticed.
    network.Api("me/photos", "POST", form, [&](const platform::SocialResult& r) { id = r.values.at("id"); });
    RunFrames(1);
    EXPECT_FALSE(id.empty());
    ASSERT_EQ(network.Calls().back().kind, "api POST me/photos");
    EXPECT_EQ(network.Calls().back().form.fileBytes, "bytes");
    EXPECT_TRUE(hides.empty());  // no dialog
}

// Separate from the fixture above because that one calls Init in its constructor.
class SandboxSocialNetworkUninitialised : public test::EngineFixture {};

TEST_F(SandboxSocialNetworkUninitialised, EveryOperationFailsWithAText) {
    platform::SandboxSocialNetwork network;
    std::optional<platform::SocialResult> result;
    network.ShareLink({}, [&](const platform::SocialResult& r) { result = r; });
    RunFrames(1);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->error.empty());
}

}  // namespace
