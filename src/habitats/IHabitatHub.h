#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"

namespace engine {
class Component;
class Engine;
}  // namespace engine

namespace Kestrune {

class CharEntityID;
class CharacterEntity;
class HabitatModel;
class XPandLevelBank;

// What the habitat code needs of the main-scene hub: the player level, the gold it pays and earns,
// and the hub's messages. The hub implements it (see OversightHabitatHub); tests give a fake.
class IHabitatHub;

// The scene's hub, remembered in `cache` once found; none while the scene has none.
IHabitatHub* FindHabitatHub(engine::Ref<engine::Component>& cache, engine::Engine& engine);

class IHabitatHub {
public:
    virtual ~IHabitatHub() = default;

    virtual int PlayerLevel() const = 0;
    // Spends the gold if it is held; false, changing nothing, otherwise.
    virtual bool UseGold(int amount) = 0;
    virtual void AddGold(int amount, bool updateLabels) = 0;

    virtual void ShowInfo(std::string_view infoTerm) = 0;
    virtual void ShowInfo(std::string_view paramName, std::string_view paramValue,
                          std::string_view infoTerm) = 0;
    // The pay-gems-for-missing-gold popup; action runs once the shortfall is paid.
    virtual void ShowNeedMoreGoldDialog(std::function<void()> action, int cost,
                                        const std::string& bodyTerm) = 0;
    // The gold purchase offer (with its "InfoLabel_NotEnoughGold" toast).
    virtual void ShowGoldIAP() = 0;
    // The gem offer for a purchase of that many gems.
    virtual void ShowGemIAP(int gemCost) {}

    // What the habitat controller needs besides: the hub's habitat model and the player's selected
    // wolf (saved when set).
    virtual HabitatModel* Habitats() { return nullptr; }
    virtual std::shared_ptr<CharacterEntity> SelectedWolf() const { return nullptr; }
    virtual void SetSelectedWolf(const CharEntityID& id) {}

    // What feeding needs: the meat it spends, the shortage popup and the wolf experience bank.
    virtual bool UseMeat(int amount) { return false; }
    virtual void ShowNeedMoreMeatDialog(std::function<void()> action, int cost, const std::string& bodyTerm) {
    }
    virtual XPandLevelBank* WolfXpBank() { return nullptr; }
};

}  // namespace Kestrune
