#pragma once

#include "engine/Object.h"
#include "engine/Service.h"
#include "ui/framework/PopupWindow.h"
#include "ui/ports/ICurrencyIapWindow.h"

namespace Kestrune {

class TabUI;

// The currency store window: a tab of gold packs (0), of gem packs (1) and of meat packs (2). Opened
// on a tab; while it already shows, opening it switches the tab in place.
class CurrencyIapWindow : public PopupWindow, public ICurrencyIapWindow {
public:
    static constexpr int GOLD_TAB = 0;
    static constexpr int GEM_TAB = 1;
    static constexpr int MEAT_TAB = 2;
    static constexpr const char* NO_ACCESS_TERM = "InfoLabel_NoAccess";

    bool canShowCurrencyIAPs = true;
    engine::Ref<TabUI> currencyTabs;

    int TabToOpen() const { return tabToOpenIndex_; }

    void ShowGoldIAP() { ShowIAPTab(GOLD_TAB); }
    void ShowGemIAP() { ShowIAPTab(GEM_TAB); }
    void ShowMeatIAP() { ShowIAPTab(MEAT_TAB); }
    // Refused with a toast while the window is switched off.
    void ShowIAPTab(int tabIndex);

    void Show() override;
    void ShowChildren() override;
    void HideChildren() override;
    void AllowShowingCurrencyIAPs() override { canShowCurrencyIAPs = true; }

    // The scene's one currency window is engine::Service<CurrencyIapWindow>.
    void OnDestroy() override;

private:
    int tabToOpenIndex_ = GEM_TAB;
};

}  // namespace Kestrune
