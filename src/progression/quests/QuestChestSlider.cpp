#include "progression/quests/QuestChestSlider.h"

#include "engine/GameObject.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/BarDisplay.h"

namespace Kestrune {

void QuestChestSlider::UpdateDisplay(const QuestChest& chest) {
    Chest = chest;
    if (BarDisplay* bar = chestProgressBar.Get()) {
        if (chest.QuestsToUnlock <= 0)
            bar->UpdateDisplayQuick(1, 1);
        else
            bar->UpdateDisplayQuick(static_cast<float>(chest.Progress),
                                    static_cast<float>(chest.QuestsToUnlock));
    }
    engine::GameObject* button = openChestButton.Get();
    if (!button) return;
    // A button that cannot open anything is switched off at once, so no tap reaches it while it fades.
    button->SetActive(chest.CanOpen());
    if (chest.CanOpen())
        if (UIFramework* framework = engine::Service<UIFramework>::Find()) framework->MoveIn(button);
}

}  // namespace Kestrune
