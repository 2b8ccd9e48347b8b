#pragma once

#include <string>
#include <string_view>

#include "core/time/GemSpendEventArgs.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "wolves/currencies/Supply.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

class BarDisplay;
class EnergyRefillPopup;
class UIParent;

// Loads, saves, regenerates and spends energy. Energy refills with game-clock time, also while the
// game is closed; a paid spend schedules the energy-full notification, an unpaid one offers a refill.
class EnergyContainer : public engine::Component {
public:
    static constexpr std::string_view CURRENT_ENERGY_KEY = "EnergySupply";
    static constexpr std::string_view LAST_ENERGY_UPDATE = "LastEnergyUpdate";
    static constexpr int MAX_ENERGY = 100;
    static constexpr int ENERGY_PER_MIN = 6;
    static constexpr int ENERGY_PER_MIN_FOR_VIP = 30;
    static constexpr double REFRESH_ENERGY_INTERVAL = 5.0;
    static constexpr int ENERGY_FULL_NOTIFICATION_ID = 2;
    static constexpr int REFILL_GEM_COST = 5;
    static constexpr double BATTLE_POPUP_DELAY = 0.5;

    // The shared energy asset; left unset it is taken from SupplyAssets.
    Supply* Energy = nullptr;
    engine::Ref<BarDisplay> energyBarDisplay;
    engine::Ref<UIParent> foodParent;
    engine::Ref<UIParent> goldParent;
    engine::Ref<UIParent> gemsParent;
    std::string energyRefillDialogPrefab = "EnergyRefillPopup";

    engine::Event<EnergyContainer, EnergyContainer&, const GemSpendEventArgs&> EnergyRefillBought;

    // Spend for a hunt: false, with the refill popup shown at once, when it cannot be paid.
    bool UseEnergy(int amount);
    // Spend for a battle: as UseEnergy, with the popup 0.5 s of real time later.
    bool UseEnergyBattle(int amount);
    double NumMinutesToRefillEnergy() const;
    static int EnergyRate();

    // One regeneration poll (what the routine does every 5 s).
    void PollEnergy();
    void ShowEnergyRefillPopup();

    void OnEnable() override;
    void OnBegin() override;

private:
    void InitializeSupply(Supply& supply, std::string_view prefKey, int startingAmount, BarDisplay* bar);
    void UpdateEnergy(int amountToAdd);
    void ScheduleEnergyRefilledNotification();
    engine::Routine RefreshEnergy();
    engine::Routine ShowPopupAfterRealDelay(double seconds);

    engine::RoutineHandle refresh_;
    std::vector<engine::Connection> popupConnections_;
};

}  // namespace Kestrune
