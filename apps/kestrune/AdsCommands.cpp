/*
 * Creates four platform services, for remote configuration, rewarded ads and two kinds of
 * analytics, and registers them by raw pointer for the game to find. Shared pointers captured by
 * the shutdown step own the objects, and that step also clears the registrations. The `ads`
 * command steers the ad network object directly, while `analytics` goes around the services and
 * reads back the files they write. Writer and reader take the file names from one table, which
 * keeps them in agreement.
 */
#include "AdsCommands.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "FrontEnd.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "platform/Analytics.h"
#include "platform/FileRemoteConfig.h"
#include "platform/JsonLinesAnalytics.h"
#include "platform/RemoteConfig.h"
#include "platform/RewardedAdNetwork.h"
#include "platform/SandboxAdNetwork.h"
#include "services/ads/AdMobButton.h"

namespace kestrune_app {

namespace {

constexpr std::size_t SHOWN_EVENTS = 10;

struct AnalyticsFile {
    const char* service;
    const char* file;
};
// The order of the rows matters: InstallOutsideServices gives row 0 to EventAnalytics and row 1 to
// AppEventAnalytics by index, so swapping the rows would swap the files the two services write.
constexpr AnalyticsFile ANALYTICS_FILES[] = {
    {"firebase", "analytics-firebase.jsonl"},
    {"facebook", "analytics-facebook.jsonl"},
};

// With no argument each row of the table is printed, with one argument just the row whose service
// name equals it. A name that matches no row prints nothing and comes back as an error.
bool ShowAnalytics(FrontEnd& frontEnd, const FrontEnd::Args& args, std::string& error) {
    if (args.size() > 1) {
        error = "usage: analytics [firebase | facebook]";
        return false;
    }
    // Without an argument there is no name to look up, so the check after the loop must not fail.
    bool known = args.empty();
    for (const AnalyticsFile& entry : ANALYTICS_FILES) {
        if (!args.empty() && args[0] != entry.service) continue;
        known = true;
        const std::filesystem::path file = std::filesystem::path(frontEnd.Settings().saveDir) / entry.file;
        const auto lines = platform::JsonLinesAnalytics::LastLines(file, SHOWN_EVENTS);
        frontEnd.Out() << entry.service << " (" << file.string() << "):";
        if (lines.empty()) frontEnd.Out() << " no events";
        frontEnd.Out() << '\n';
        for (const std::string& line : lines) frontEnd.Out() << "  " << line << '\n';
    }
    if (!known) {
        error = "unknown analytics service '" + args[0] + "' (firebase or facebook)";
        return false;
    }
    return true;
}

}  // namespace

void InstallOutsideServices(FrontEnd& frontEnd) {
    const std::filesystem::path saveDir = frontEnd.Settings().saveDir;
    std::optional<std::filesystem::path> published;
    if (const auto& file = frontEnd.Settings().remoteConfigFile) published = *file;
    auto config = std::make_shared<platform::FileRemoteConfig>(published);
    auto ads = std::make_shared<platform::SandboxAdNetwork>();
    auto events = std::make_shared<platform::JsonLinesAnalytics>(saveDir / ANALYTICS_FILES[0].file);
    auto appEvents = std::make_shared<platform::JsonLinesAnalytics>(saveDir / ANALYTICS_FILES[1].file);
    // The registry gets bare pointers here, so the objects must stay alive until the matching
    // Reset calls.
    engine::Service<platform::RemoteConfig>::Register(config.get());
    engine::Service<platform::RewardedAdNetwork>::Register(ads.get());
    engine::Service<platform::EventAnalytics>::Register(events.get());
    engine::Service<platform::AppEventAnalytics>::Register(appEvents.get());
    // The captures keep all four objects alive after this function returns. The resets run in the
    // reverse order of registration.
    frontEnd.AddShutdownStep([config, ads, events, appEvents] {
        engine::Service<platform::AppEventAnalytics>::Reset();
        engine::Service<platform::EventAnalytics>::Reset();
        engine::Service<platform::RewardedAdNetwork>::Reset();
        engine::Service<platform::RemoteConfig>::Reset();
    });

    frontEnd.AddCommand(
        "ads", "ads fill | nofill | fail",
        "what the sandbox ad network does next: 'nofill' makes the next load find no ad, 'fail' makes the "
        "next shown ad fail to show, 'fill' takes both back (every ad loads and plays to its end)",
        [&frontEnd, ads](const FrontEnd::Args& args, std::string& error) {
            if (args.size() != 1 || (args[0] != "fill" && args[0] != "nofill" && args[0] != "fail")) {
                error = "usage: ads fill | nofill | fail";
                return false;
            }
            // Both flags are written on each call, so the modes replace one another: `nofill`
            // followed by `fail` leaves noFillNextLoad false and failNextShow true, and `fill`
            // clears both.
            ads->noFillNextLoad = args[0] == "nofill";
            ads->failNextShow = args[0] == "fail";
            if (args[0] == "fill") frontEnd.Out() << "Every ad loads and plays to its end\n";
            if (args[0] == "nofill") frontEnd.Out() << "The next ad load finds no ad\n";
            if (args[0] == "fail") frontEnd.Out() << "The next ad fails to show\n";
            return true;
        });
    frontEnd.AddCommand("analytics", "analytics [SERVICE]",
                        "show the last events each analytics service got (firebase, facebook), read from "
                        "its file in the save directory",
                        [&frontEnd](const FrontEnd::Args& args, std::string& error) {
                            return ShowAnalytics(frontEnd, args, error);
                        });
    frontEnd.AddLookSection([&frontEnd] {
        std::string text;
        // A button is met where its screen is open, shown or hidden.
        for (const auto* button : frontEnd.Engine().FindObjectsOfType<Kestrune::Ads::AdMobButton>(true)) {
            // The parent decides, not the button itself: a hidden button under an active parent is
            // still listed, while one without a parent or under an inactive one is skipped.
            const engine::Transform* parent = button->Owner().transform.Parent();
            if (!parent || !parent->Owner().ActiveInHierarchy()) continue;
            text += "watch-ad button " + button->adName + ": " + button->StateName() + "\n";
        }
        return text;
    });
}

}  // namespace kestrune_app
