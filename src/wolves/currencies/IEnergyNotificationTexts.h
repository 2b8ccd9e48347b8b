#pragma once

#include <string>
#include <utility>

namespace Kestrune {

// The (title, body) of the energy-full notification; the notification texts implement it and register
// it. Without one, Current() gives a plain pair and logs once that the texts are missing.
class IEnergyNotificationTexts {
public:
    virtual ~IEnergyNotificationTexts() = default;
    virtual std::pair<std::string, std::string> GetEnergyFullNotificationPair() = 0;

    // The registered texts, or the null texts.
    static IEnergyNotificationTexts& Current();
};

}  // namespace Kestrune
