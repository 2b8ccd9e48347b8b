/*
 * Remembers the requested tab, then opens the window or, when it already shows, switches to that
 * tab in place; the tabs are shown and hidden along with the window's children.
 */
#include "services/store/CurrencyIapWindow.h"

#include "ui/framework/TabUI.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

void CurrencyIapWindow::OnDestroy() {
    engine::Service<CurrencyIapWindow>::Unregister(this);
}

void CurrencyIapWindow::ShowIAPTab(int tabIndex) {
    if (!canShowCurrencyIAPs) {
        if (UIFramework* framework = engine::Service<UIFramework>::Find())
            framework->ShowInfo(NO_ACCESS_TERM);
        return;
    }
    // Stored before Show, because Show and ShowChildren both read it; a refused request leaves the
    // earlier choice untouched.
    tabToOpenIndex_ = tabIndex;
    Show();
}

void CurrencyIapWindow::Show() {
    if (showing) {
        if (TabUI* tabs = currencyTabs.Get()) tabs->SwitchShownTab(tabToOpenIndex_);
        RaisePopUpShow();
        return;
    }
    PopupWindow::Show();
}

void CurrencyIapWindow::ShowChildren() {
    PopupWindow::ShowChildren();
    if (TabUI* tabs = currencyTabs.Get()) tabs->ShowTab(tabToOpenIndex_);
}

void CurrencyIapWindow::HideChildren() {
    PopupWindow::HideChildren();
    if (TabUI* tabs = currencyTabs.Get()) tabs->Hide();
}

}  // namespace Kestrune
