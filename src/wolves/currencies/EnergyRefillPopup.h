#pragma once

#include <memory>
#include <optional>

#include "core/time/GemSpendEventArgs.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "platform/DateTime.h"
#include "ui/framework/PopupWindow.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Kestrune {

class CountdownTimer;
class CountdownTimerUI;
class Supply;

// Offered when energy cannot pay: a full refill for gems, a free refill for a watched ad, and the
// way to the VIP offer. Every popup is a new object, destroyed 2 s after it closes.
class EnergyRefillPopup : public PopupWindow {
public:
    static constexpr int REFILL_GEM_COST = 5;
    static constexpr int VIP_SHOP_TAB = 2;
    static constexpr double DESTROY_DELAY = 2.0;

    engine::Ref<engine::ui::Button> spendButton;
    engine::Ref<engine::ui::Button> closeButton;
    engine::Ref<engine::GameObject> adMobButton;
    engine::Ref<engine::ui::Label> refillCostLabel;
    engine::Ref<engine::GameObject> becomeVIPPanel;
    engine::Ref<engine::ui::Button> goToVIPShopButton;
    engine::Ref<CountdownTimerUI> countdownTimerUI;
    // Left unset they are taken from SupplyAssets.
    Supply* energy = nullptr;
    Supply* gems = nullptr;

    engine::Event<EnergyRefillPopup, EnergyRefillPopup&, const GemSpendEventArgs&> EnergyRefillBought;

    void Initialise();
    void RefillEnergyBar();
    void RefillEnergyFree();
    void CloseDialog();
    void GoToVIPShop();
    void SetCountdownTimer();
    // The parts Initialise put away (the ad button while ads are off, the VIP offer for a VIP) stay
    // away when the rest moves in.
    void ShowChildren() override;

    // When the energy will be full, by the game clock.
    std::optional<platform::DateTime> CountdownEndTime() const;

private:
    void DestroyLater();

    std::shared_ptr<CountdownTimer> countdownTimer_;  // shown by countdownTimerUI, which never owns it
    bool closing_ = false;  // a second press while it fades out must not pay or close twice
};

}  // namespace Kestrune
