/*
 * Checks that the more-games tab fills its grid from the table of games and that each download
 * button opens the link for the store the app was installed from. BuildTab makes a new grid with
 * leftovers in it, lets the tab fill it, and returns the panels in the order of the grid's
 * children. The tests read or click those panels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/util/GameSettings.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "platform/AppInstaller.h"
#include "platform/WebBrowser.h"
#include "scenes/SocialObjects.h"
#include "services/social/GamePromoDisplay.h"
#include "services/social/MoreGamesData.h"
#include "services/social/MoreGamesTab.h"
#include "support/UIFixture.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {
namespace {

class MoreGamesTabTest : public test::UIFixture {
protected:
    MoreGamesTabTest() {
        RegisterSocialTemplates();
        GameSettings::Shared() = GameSettings();
        GameSettings::Shared().secondStoreInstaller = "second.store";
        // Two links per game, side by side: game i, counted from 0, has its main link at 2i and
        // its second-store link at 2i + 1, so the second game owns m2 and s2.
        GameSettings::Shared().moreGamesLinks = {"m1", "s1", "m2", "s2", "m3", "s3"};
        platform::WebBrowser::ClearOpened();
    }
    ~MoreGamesTabTest() override {
        GameSettings::Shared() = GameSettings();
        platform::AppInstaller::SetPackageName("");
        platform::WebBrowser::ClearOpened();
    }

    // The tab over a grid that still holds two panels from the editor.
    std::vector<GamePromoDisplay*> BuildTab() {
        engine::GameObject* grid = nullptr;
        Build([&] {
            grid = AddWidget("Games");
            // This leftover carries the component that is collected below, so a tab that left it
            // in place would yield one panel too many.
            AddWidget("Leftover1", grid)->AddComponent<GamePromoDisplay>();
            AddWidget("Leftover2", grid);
            auto* tab = Create("MoreGames", uiRoot)->AddComponent<MoreGamesTab>();
            tab->gamesGrid = grid->AddComponent<engine::ui::Grid>();
            tab->gamePromoTemplate = "GamePromoPanel";
        });
        // The tab fills the grid during this frame; before it, the grid still holds the leftovers.
        RunFrames(1);
        std::vector<GamePromoDisplay*> panels;
        for (engine::Transform* child : grid->transform.Children())
            if (auto* display = child->Owner().GetComponent<GamePromoDisplay>()) panels.push_back(display);
        return panels;
    }
};

TEST_F(MoreGamesTabTest, ShowsExactlyOnePanelPerGameInTableOrderWhateverTheGridHeld) {
    const std::vector<GamePromoDisplay*> panels = BuildTab();
    ASSERT_EQ(panels.size(), MoreGamesData::GAMES.size());
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(panels[i]->Owner().Name(), std::string("icon_") + MoreGamesData::GAMES[i].shortName);
        // Searched for as a part of the text, so the label may hold more than the bare title.
        EXPECT_NE(panels[i]->title->UiLabel()->Text().find(MoreGamesData::GAMES[i].title), std::string::npos);
    }
}

TEST_F(MoreGamesTabTest, TheDownloadLinkFollowsTheInstaller) {
    for (const char* installer : {"", "second.store"}) {
        platform::AppInstaller::SetPackageName(installer);
        platform::WebBrowser::ClearOpened();
        // Each pass builds a tab of its own and clicks the panels of that grid alone, so panels
        // from the pass before add no links.
        for (GamePromoDisplay* panel : BuildTab()) panel->downloadButton->onClick.Invoke();
        const std::vector<std::string> expected = std::string(installer).empty()
                                                      ? std::vector<std::string>{"m1", "m2", "m3"}
                                                      : std::vector<std::string>{"s1", "s2", "s3"};
        EXPECT_EQ(platform::WebBrowser::Opened(), expected) << installer;
    }
}

}  // namespace
}  // namespace Kestrune
