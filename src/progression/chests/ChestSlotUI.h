#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "wolves/roster/ChestType.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Label;
}  // namespace ui
}  // namespace engine

namespace Kestrune {

// One chest slot's widgets: where the chest model sits, the lock and countdown of a waiting chest,
// the skip button with its gem price and the tap target that opens an unlocked chest.
class ChestSlotUI : public engine::Component {
public:
    engine::Ref<engine::GameObject> chestParent;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<engine::ui::Label> chestSlotTimer;
    engine::Ref<engine::ui::Button> skipButtonParent;
    engine::Ref<engine::ui::Label> skipCostLabel;
    engine::Ref<engine::ui::Button> openChestButton;
    // The open button's caption: the waiting chest's name.
    engine::Ref<engine::ui::Label> chestNameLabel;
    engine::Ref<engine::GameObject> chestModel;
    int chestSlotIndex = 0;

    engine::Event<ChestSlotUI, int> SkipButtonPressed;
    engine::Event<ChestSlotUI, int> OpenButtonPressed;

    void Initialize(int slotIndex) { chestSlotIndex = slotIndex; }

    // Binds or unbinds the click that raises the event; binding twice leaves one binding.
    void ToggleChestOpenButton(bool on);
    // The same for the skip click; the skip button also slides in or out.
    void ToggleSkipButton(bool on);
    void ToggleLockIcon(bool on);
    void ToggleTimer(bool on);
    bool OpenButtonBound() const;
    bool SkipButtonBound() const;

    void SetTimerText(const std::string& text);
    void SetSkipCost(int gems);

    // The kind's chest model at the chest spot, scaled, as the slot's child.
    void SpawnChestToSlot(ChestType chestType, const engine::Vector3& scale);
    // Keeps a model that flew in as the slot's own.
    void setChestMode(engine::GameObject* model);
    void DestroyOccupyingChest();
    void ShowChestName(const std::string& name);

    void RaiseOpenButtonPressed(int slotIndex) { OpenButtonPressed.Raise(slotIndex); }
    void RaiseSkipButtonPressed(int slotIndex) { SkipButtonPressed.Raise(slotIndex); }
};

}  // namespace Kestrune
