/*
 * Drives the widgets of one slot and owns the chest model standing in it. It makes no decisions
 * about chests: ChestSlotsController tells it what to show, and clicks go back as events carrying
 * chestSlotIndex, so Initialize has to run before a click can name the right slot. Unset widgets
 * are skipped, which lets a slot work with only part of its layout.
 */
#include "progression/chests/ChestSlotUI.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "progression/chests/IChestService.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

namespace {

// Moves the object through the UI framework where there is one; otherwise it is simply switched on
// or off.
void Slide(engine::GameObject* object, bool in) {
    if (!object) return;
    if (UIFramework* framework = engine::Service<UIFramework>::Find()) {
        if (in)
            framework->MoveIn(object);
        else
            framework->MoveOut(object);
        return;
    }
    object->SetActive(in);
}

}  // namespace

void ChestSlotUI::ToggleChestOpenButton(bool on) {
    engine::ui::Button* button = openChestButton.Get();
    if (!button) return;
    // The key pairs this slot with a name, so Remove and OpenButtonBound find the same binding
    // again. The name must stay identical in all three places.
    const engine::ui::ActionKey key{this, "OpenButtonPressed"};
    // The click holds a Ref instead of a bare pointer, so a click that comes after the slot is
    // gone does nothing.
    if (on)
        button->onClick.Add(key, [self = engine::Ref<ChestSlotUI>(this)] {
            if (ChestSlotUI* slot = self.Get()) slot->RaiseOpenButtonPressed(slot->chestSlotIndex);
        });
    else
        button->onClick.Remove(key);
}

void ChestSlotUI::ToggleSkipButton(bool on) {
    engine::ui::Button* button = skipButtonParent.Get();
    if (!button) return;
    const engine::ui::ActionKey key{this, "SkipButtonPressed"};
    if (on)
        button->onClick.Add(key, [self = engine::Ref<ChestSlotUI>(this)] {
            if (ChestSlotUI* slot = self.Get()) slot->RaiseSkipButtonPressed(slot->chestSlotIndex);
        });
    else
        button->onClick.Remove(key);
    Slide(&button->Owner(), on);
}

bool ChestSlotUI::OpenButtonBound() const {
    const engine::ui::Button* button = openChestButton.Get();
    return button && button->onClick.Contains({this, "OpenButtonPressed"});
}

bool ChestSlotUI::SkipButtonBound() const {
    const engine::ui::Button* button = skipButtonParent.Get();
    return button && button->onClick.Contains({this, "SkipButtonPressed"});
}

void ChestSlotUI::ToggleLockIcon(bool on) {
    Slide(lockIcon.Get(), on);
}

void ChestSlotUI::ToggleTimer(bool on) {
    if (engine::ui::Label* label = chestSlotTimer.Get()) Slide(&label->Owner(), on);
}

void ChestSlotUI::SetTimerText(const std::string& text) {
    // The controller sends the text on every frame; the label is touched only when it differs.
    if (engine::ui::Label* label = chestSlotTimer.Get(); label && label->Text() != text) label->SetText(text);
}

void ChestSlotUI::SetSkipCost(int gems) {
    const std::string text = std::to_string(gems);
    if (engine::ui::Label* label = skipCostLabel.Get(); label && label->Text() != text) label->SetText(text);
}

void ChestSlotUI::ShowChestName(const std::string& name) {
    if (engine::ui::Label* label = chestNameLabel.Get()) label->SetText(name);
}

void ChestSlotUI::SpawnChestToSlot(ChestType chestType, const engine::Vector3& scale) {
    // The old model goes first, since chestModel can hold only one and the former would be left
    // behind without an owner.
    DestroyOccupyingChest();
    IChestService* chests = engine::Service<IChestService>::Find();
    const std::string templateName = chests ? chests->ModelTemplate(chestType) : std::string();
    engine::GameObject* model =
        templateName.empty() ? nullptr : engine::Prefabs::Instantiate(templateName, &Owner());
    // A kind without a model still needs something the slot can hold and fly.
    if (!model) model = engine::CreateObject("ChestModel", &Owner());
    // Without a chest spot the model keeps the place it was created with.
    if (engine::GameObject* spot = chestParent.Get()) {
        model->transform.SetPosition(spot->transform.Position());
        model->transform.SetRotation(spot->transform.Rotation());
    }
    model->transform.SetLocalScale(scale);
    chestModel = model;
    ShowChestName(engine::i18n::Localization::Shared().Render(ChestTypeName(chestType)));
}

void ChestSlotUI::setChestMode(engine::GameObject* model) {
    if (!model) return;
    // Handing in the model the slot already holds must not destroy it, hence the comparison before
    // the old one goes.
    if (chestModel.Get() != model) DestroyOccupyingChest();
    chestModel = model;
    model->transform.SetParent(&Owner().transform, true);
}

void ChestSlotUI::DestroyOccupyingChest() {
    if (engine::GameObject* model = chestModel.Get()) model->OwnerEngine().Destroy(model);
    // Cleared at once, so a test of chestModel right after this call finds the slot without a
    // model.
    chestModel = nullptr;
}

}  // namespace Kestrune
