#include "progression/chests/ChestPopUp.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "progression/chests/ChestRewardManager.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/UIParent.h"

namespace Kestrune {

void ChestPopUp::Initialize(ChestModelKind modelKind, const ContainerOpenedArgs& args,
                            PrizeContainer* container, CurrencyUIManager* currencyUI) {
    if (currencyUI != nullptr) {
        for (engine::Transform* child : currencyUI->Owner().transform.Children()) {
            if (UIParent* group = child->Owner().GetComponent<UIParent>()) AddUIParentToShow(group);
        }
    }
    engine::GameObject* show = engine::Prefabs::Instantiate(chestRewardTemplate);
    chestRewardManager = show != nullptr ? show->GetComponent<ChestRewardManager>() : nullptr;
    if (!chestRewardManager) {
        engine::Log::Error("chest popup: the show template '" + chestRewardTemplate + "' has no show");
        if (show != nullptr) engine::Destroy(show);
        return;
    }
    showEnded_ = chestRewardManager->OnChestSequenceFinished.Subscribe([this] { Hide(); });
    chestRewardManager->ShowChest(modelKind, args, container, currencyUI);
}

void ChestPopUp::Hide() {
    showEnded_.Disconnect();
    // Hidden before its end (another popup came up over it): the show goes with it, so no chest or card
    // stays on screen and the next opening cannot run beside it. Its prizes are granted already.
    if (chestRewardManager) chestRewardManager->EndChestSequence();
    PopupWindow::Hide();
    engine::Destroy(&Owner());
}

}  // namespace Kestrune
