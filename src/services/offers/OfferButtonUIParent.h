#pragma once

#include <string_view>

#include "engine/Object.h"
#include "ui/framework/UIParent.h"

namespace engine::ui {
class Grid;
class ScrollView;
}  // namespace engine::ui

namespace Kestrune {

class OfferButtonUI;

// The scrolling list with one button per listed offer group.
class OfferButtonUIParent : public UIParent {
public:
    engine::Ref<engine::ui::ScrollView> scrollView;
    engine::Ref<engine::ui::Grid> offerButtonGrid;

    // None (logged) when the template is missing or carries no OfferButtonUI.
    OfferButtonUI* SpawnOfferButton(std::string_view buttonTemplate, bool showOnTop);
    void RemoveButton(OfferButtonUI* offerButton);

private:
    void Relayout();
};

}  // namespace Kestrune
