#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "habitats/IHabitatHub.h"

namespace Kestrune {

class OversightModel;

// The habitat side of the main-scene hub: sits on the hub's object, owns the one habitat model for
// the life of the scene and answers the habitat code through the hub and the currency store.
class OversightHabitatHub : public engine::Component, public IHabitatHub {
public:
    static constexpr std::string_view STARTING_WOLF_NAME = "Midnight";

    // The hub; taken from this object when left unset.
    engine::Ref<OversightModel> oversightModel;

    int PlayerLevel() const override;
    bool UseGold(int amount) override;
    void AddGold(int amount, bool updateLabels) override;
    void ShowInfo(std::string_view infoTerm) override;
    void ShowInfo(std::string_view paramName, std::string_view paramValue,
                  std::string_view infoTerm) override;
    void ShowNeedMoreGoldDialog(std::function<void()> action, int cost, const std::string& bodyTerm) override;
    void ShowGoldIAP() override;
    void ShowGemIAP(int gemCost) override;
    HabitatModel* Habitats() override;
    std::shared_ptr<CharacterEntity> SelectedWolf() const override;
    void SetSelectedWolf(const CharEntityID& id) override;
    bool UseMeat(int amount) override;
    void ShowNeedMoreMeatDialog(std::function<void()> action, int cost, const std::string& bodyTerm) override;
    XPandLevelBank* WolfXpBank() override;

    void OnCreate() override;

private:
    // The hub on this object; looked up when first needed, since the hub calls in from its own
    // creation step.
    OversightModel* Hub();
    const OversightModel* Hub() const { return const_cast<OversightHabitatHub*>(this)->Hub(); }
};

}  // namespace Kestrune
