#pragma once

#include <string>

#include "engine/Object.h"
#include "progression/chests/ChestModelKind.h"
#include "progression/chests/ContainerOpenedArgs.h"
#include "ui/framework/PopupWindow.h"

namespace Kestrune {

class ChestRewardManager;
class CurrencyUIManager;
class PrizeContainer;

// The popup of a chest opening: it keeps the currency counters on screen, makes the show object and
// hides (and removes itself) when the show ends.
class ChestPopUp : public PopupWindow {
public:
    std::string chestRewardTemplate;  // prefab name of the show object
    engine::Ref<ChestRewardManager> chestRewardManager;

    void Initialize(ChestModelKind modelKind, const ContainerOpenedArgs& args, PrizeContainer* container,
                    CurrencyUIManager* currencyUI);
    void Hide() override;

private:
    engine::Connection showEnded_;
};

}  // namespace Kestrune
