/*
 * Installs a sandbox social network and the energy notification texts for the front end's run,
 * with commands to steer the network's answers, list opened links and save the screen. The
 * services are registered as raw pointers, while shared pointers held by the shutdown step keep
 * the objects alive. That step withdraws both registrations before its hold on them ends. `look`
 * gains lines for a running screenshot, the feedback question and the social rewards.
 */
#include "SocialCommands.h"

#include <fstream>
#include <memory>
#include <string>

#include "FrontEnd.h"
#include "core/util/GameSettings.h"
#include "engine/Engine.h"
#include "engine/Service.h"
#include "platform/AppInstaller.h"
#include "platform/SandboxSocialNetwork.h"
#include "platform/ScreenPicture.h"
#include "platform/WebBrowser.h"
#include "services/social/EarlyFeedbackAsker.h"
#include "services/social/PushNotificationTextGenerator.h"
#include "services/social/SocialMediaAwardManager.h"
#include "ui/framework/MainSceneUIManager.h"

namespace kestrune_app {

namespace {

using Outcome = platform::SandboxSocialNetwork::Outcome;

// The picture is captured and encoded before the file is opened, because opening truncates it: a
// failed capture leaves an existing file untouched.
bool WriteSnapshot(const std::string& file, FrontEnd& frontEnd, std::string& error) {
    const std::string png = platform::EncodePng(platform::CaptureScreen());
    if (png.empty()) {
        error = "the screen could not be drawn";
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The flush belongs to the test, since buffered bytes may fail to reach the disk only then,
    // for example when it is full.
    if (!out || !out.write(png.data(), static_cast<std::streamsize>(png.size())) || !out.flush()) {
        error = "could not write " + file;
        return false;
    }
    frontEnd.Out() << "Wrote the screen to " << file << " (" << png.size() << " bytes)\n";
    return true;
}

std::string DescribeSocial(FrontEnd& frontEnd) {
    std::string out;
    engine::Engine& engine = frontEnd.Engine();
    using Phase = Kestrune::MainSceneUIManager::ScreenshotPhase;
    // The manager may be missing from the current scene, in which case the screenshot lines are
    // left out.
    if (auto* ui = engine::Service<Kestrune::MainSceneUIManager>::Find()) {
        if (ui->CurrentScreenshotPhase() == Phase::Clearing)
            out += "screenshot: the screen is cleared for the picture\n";
        if (ui->CurrentScreenshotPhase() == Phase::Sharing) out += "screenshot: sharing the picture\n";
    }
    // The asker alone is not enough; the line appears only while its flow is running.
    if (auto* asker = engine.FindObjectOfType<Kestrune::EarlyFeedbackAsker>(); asker && asker->FlowRunning())
        out += "feedback: the question is being asked (its dialogs are on screen)\n";
    if (auto* awards = engine.FindObjectOfType<Kestrune::SocialMediaAwardManager>()) {
        const std::string toEarn = awards->RewardsToEarn();
        // The heading is written only when there is something to list under it.
        if (!toEarn.empty()) out += "social rewards to earn:\n" + toEarn;
    }
    return out;
}

}  // namespace

void InstallSocial(FrontEnd& frontEnd) {
    auto network = std::make_shared<platform::SandboxSocialNetwork>();
    // Installed by raw pointer, so `network` must stay alive until the shutdown step installs null
    // in its place. The copies captured by that step and by the `social` command see to this after
    // the function returns.
    platform::SocialNetwork::Install(network.get());
    platform::AppInstaller::SetPackageName(Kestrune::GameSettings::Shared().installerName);
    auto texts = std::make_shared<EnergyNotificationTexts>();
    engine::Service<Kestrune::IEnergyNotificationTexts>::Register(texts.get());
    // Empties the record of opened addresses, so `links` starts from nothing.
    platform::WebBrowser::ClearOpened();
    frontEnd.AddShutdownStep([network, texts] {
        // Unregistering comes while `texts` is still held by this closure, so the registry is not
        // left pointing at a destroyed object.
        engine::Service<Kestrune::IEnergyNotificationTexts>::Unregister(texts.get());
        platform::SocialNetwork::Install(nullptr);
    });

    frontEnd.AddCommand("social", "social ok|cancel|fail",
                        "how the social network answers its next operation: it succeeds, the player cancels, "
                        "or it fails with an error",
                        [&frontEnd, network](const FrontEnd::Args& args, std::string& error) {
                            // The order is part of the logic: a word's index is cast straight to
                            // Outcome, so "cancel" becomes the value 1. Reordering the words or
                            // the enum alone would change what each word does.
                            static constexpr const char* WORDS[] = {"ok", "cancel", "fail"};
                            // A wrong number of words matches nothing in the loop and ends at the
                            // usage message, as an unknown word does.
                            for (int i = 0; i < 3; ++i)
                                if (args.size() == 1 && args[0] == WORDS[i]) {
                                    // Sets only the next outcome on the shared network object; no
                                    // operation is started here.
                                    network->nextOutcome = static_cast<Outcome>(i);
                                    frontEnd.Out()
                                        << "The social network's next answer: " << WORDS[i] << '\n';
                                    return true;
                                }
                            error = "usage: social ok|cancel|fail";
                            return false;
                        });
    frontEnd.AddCommand("links", "links", "list the web addresses the game opened, oldest first",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            if (!args.empty()) {
                                error = "links takes no arguments";
                                return false;
                            }
                            const auto& opened = platform::WebBrowser::Opened();
                            // With nothing opened, this line is the whole output, as the loop
                            // below has nothing to print.
                            if (opened.empty()) frontEnd.Out() << "No web address was opened.\n";
                            for (const std::string& url : opened) frontEnd.Out() << "  " << url << '\n';
                            return true;
                        });
    frontEnd.AddCommand("snapshot", "snapshot FILE", "write the current screen as a PNG picture to FILE",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            if (args.size() != 1) {
                                error = "usage: snapshot FILE";
                                return false;
                            }
                            // The file name is used as typed, and WriteSnapshot fills `error` on
                            // failure.
                            return WriteSnapshot(args[0], frontEnd, error);
                        });
    frontEnd.AddLookSection([&frontEnd] { return DescribeSocial(frontEnd); });
}

}  // namespace kestrune_app
