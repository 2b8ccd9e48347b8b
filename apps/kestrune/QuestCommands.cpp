/*
 * Adds to `look` the open quest log's current tab and the rewards still fading after a claim. The
 * installer registers one callback that finds the widgets in the scene each time it runs, so no
 * widget pointer is kept from one `look` to the next.
 */
#include "QuestCommands.h"

#include <string>

#include "FrontEnd.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/quests/QuestsUI.h"
#include "progression/rewards/FadingReward.h"
#include "ui/framework/TabUI.h"

namespace kestrune_app {

namespace {

// A widget's path as `tap` takes it: below the UI root.
std::string TapPath(const engine::GameObject& object) {
    // Cuts the first path segment: "Root/Log/Tab" becomes "Log/Tab", and a path without a slash is
    // returned whole.
    const std::string path = object.Path();
    const std::size_t slash = path.find('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string DescribeTabs(const Kestrune::QuestsUI& log) {
    const Kestrune::TabUI* tabs = log.questTabs.Get();
    if (tabs == nullptr) return {};
    const int current = tabs->CurrentTabIndex();
    // The index is checked at both ends and the slot for null before it is read; a failed check
    // reads "no tab".
    std::string text = "  quest log: ";
    text += current >= 0 && current < static_cast<int>(tabs->tabs.size()) && tabs->tabs[current]
                ? tabs->tabs[current]->Name() + " tab"
                : std::string("no tab");
    // Buttons pair with tabs by index: while tab 0 shows, button 0 is skipped and button 1 is
    // offered.
    for (std::size_t i = 0; i < tabs->tabSwitchButtons.size(); ++i) {
        const engine::ui::Button* button = tabs->tabSwitchButtons[i].Get();
        if (button != nullptr && static_cast<int>(i) != current)
            text += " | tap " + TapPath(button->Owner()) + " for the other";
    }
    return text + "\n";
}

std::string DescribeQuests(engine::Engine& engine) {
    std::string text;
    if (auto* log = engine.FindObjectOfType<Kestrune::QuestsUI>(true); log != nullptr && log->Showing())
        text += DescribeTabs(*log);
    for (Kestrune::FadingReward* reward : engine.FindObjectsOfType<Kestrune::FadingReward>()) {
        // A reward without its label still gets a line, with "?" as the amount.
        const engine::ui::Label* amount = reward->rewardAmount.Get();
        text += "  floating reward: " + (amount ? amount->Text() : std::string("?")) + " XP, fading out\n";
    }
    return text;
}

}  // namespace

void InstallQuests(FrontEnd& frontEnd) {
    frontEnd.AddLookSection([&frontEnd] { return DescribeQuests(frontEnd.Engine()); });
}

}  // namespace kestrune_app
