#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"
#include "platform/DateTime.h"

namespace Kestrune {

class IntIdEventArgs;
class IOversightHub;
class PlayerXpBank;

// Keeps two dates for the offer test: when the player first started the main scene ("StartedDate",
// written once) and when the player last levelled up ("LastLevelledUp"), both in the second store.
class SegmentationController : public engine::Component {
public:
    static constexpr const char* STARTED_DATE_KEY = "StartedDate";
    static constexpr const char* LAST_LEVELLED_UP_KEY = "LastLevelledUp";

    std::optional<platform::DateTime> startedDate;
    std::optional<platform::DateTime> lastLevelledUpDate;

    void OnBegin() override;
    void SetLastLevelledUpDate();
    void SetLastLevelledUpDate(const platform::DateTime& now);
    void OnPlayerLevelUp(PlayerXpBank& sender, const IntIdEventArgs& args);

private:
    engine::Connection levelUp_;
};

}  // namespace Kestrune
