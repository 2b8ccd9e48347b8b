#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Kestrune {

// What the habitat model needs of the main-scene hub: the player level, the gold it pays and earns,
// and the hub's messages. The hub implements it (see OversightHabitatHub); tests give a fake.
class IHabitatHub {
public:
    virtual ~IHabitatHub() = default;

    virtual int PlayerLevel() const = 0;
    // Spends the gold if it is held; false, changing nothing, otherwise.
    virtual bool UseGold(int amount) = 0;
    virtual void AddGold(int amount, bool updateLabels) = 0;

    virtual void ShowInfo(std::string_view infoTerm) = 0;
    virtual void ShowInfo(std::string_view paramName, std::string_view paramValue, std::string_view infoTerm) = 0;
    // The pay-gems-for-missing-gold popup; action runs once the shortfall is paid.
    virtual void ShowNeedMoreGoldDialog(std::function<void()> action, int cost, const std::string& bodyTerm) = 0;
    // The gold purchase offer (with its "InfoLabel_NotEnoughGold" toast).
    virtual void ShowGoldIAP() = 0;
};

}  // namespace Kestrune
