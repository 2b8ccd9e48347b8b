/*
 * Drives the sandbox review prompt through a request and a launch, each answered by a callback
 * that runs in the next frame. Public fields of the prompt script the outcome and have to be set
 * before the call they affect, and its counters and last token tell what was asked.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/SandboxReviewPrompt.h"
#include "support/EngineFixture.h"

namespace {

class SandboxReviewPromptTest : public test::EngineFixture {};

TEST_F(SandboxReviewPromptTest, AnswersOnTheMainThreadAtTheNextFrameAndRecordsTheCalls) {
    platform::SandboxReviewPrompt prompt;
    std::optional<platform::ReviewInfo> info;
    bool answered = false;
    prompt.RequestReviewFlow([&](std::optional<platform::ReviewInfo> i, const std::string&) {
        info = std::move(i);
        answered = true;
    });
    EXPECT_FALSE(answered);
    RunFrames(1);
    ASSERT_TRUE(answered);
    ASSERT_TRUE(info);

    std::optional<bool> launched;
    prompt.launchSucceeds = false;
    // A launch that reports failure still counts as a launch and still records the token from the
    // request.
    prompt.LaunchReviewFlow(*info, [&](bool ok) { launched = ok; });
    RunFrames(1);
    EXPECT_EQ(launched, false);
    EXPECT_EQ(prompt.RequestCount(), 1);
    EXPECT_EQ(prompt.LaunchCount(), 1);
    EXPECT_EQ(prompt.LastLaunchedToken(), info->token);
}

TEST_F(SandboxReviewPromptTest, AFailedRequestGivesNoInfoAndItsError) {
    platform::SandboxReviewPrompt prompt;
    prompt.requestError = "no store";
    std::string error;
    // Starts as true, so reading false afterwards proves that the callback ran and brought no
    // info.
    bool gotInfo = true;
    prompt.RequestReviewFlow([&](std::optional<platform::ReviewInfo> i, const std::string& e) {
        gotInfo = i.has_value();
        error = e;
    });
    RunFrames(1);
    EXPECT_FALSE(gotInfo);
    EXPECT_EQ(error, "no store");
}

}  // namespace
