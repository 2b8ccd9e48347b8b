#include "services/social/PushNotificationTextGenerator.h"

#include <string>

#include "engine/Random.h"

namespace {

// The energy-full texts are drawn at every paid energy spend, in the middle of play: from a source of
// their own, branched from the game's at the first such draw, so the seeded run's other draws (the
// hunts' bars) stay as they were. The boot's two reminders draw from the game's source.
engine::Random& EnergySource() {
    static engine::Random source = engine::Random::Shared().Branch(0x7E47);
    return source;
}

template <std::size_t N>
PushNotificationTextGenerator::TextPair Pick(
    const std::array<PushNotificationTextGenerator::TextPair, N>& list,
    engine::Random& random = engine::Random::Shared()) {
    return list[static_cast<std::size_t>(random.Range(0, static_cast<int>(N)))];
}

}  // namespace

PushNotificationTextGenerator::TextPair PushNotificationTextGenerator::GetRepeatingNotificationPair() {
    return Pick(RepeatingNotifications);
}

PushNotificationTextGenerator::TextPair PushNotificationTextGenerator::GetNextDayNotificationPair() {
    return Pick(NextDayNotifications);
}

PushNotificationTextGenerator::TextPair PushNotificationTextGenerator::GetEnergyFullNotificationPair() {
    return Pick(EnergyFullNotifications, EnergySource());
}

std::pair<std::string, std::string> EnergyNotificationTexts::GetEnergyFullNotificationPair() {
    const auto [title, body] = PushNotificationTextGenerator::GetEnergyFullNotificationPair();
    return {std::string(title), std::string(body)};
}
