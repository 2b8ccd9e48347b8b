#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine::ui {

class Label;

// Text that rises over a point of the world and fades, a line per entry (newest last), written to the
// Label on the same object. A number is shown whole with its sign and joins the newest entry of the
// same sign younger than MERGE_WINDOW of real time instead of starting a new line, so quick blows
// read as one sum. A numeric 0 is not shown. Entries live in real time, so a paused game still shows
// them go.
class FloatingText : public Component {
public:
    static constexpr double MERGE_WINDOW = 1.0;

    struct Entry {
        std::string text;
        Color color;
        std::optional<float> number;  // numeric entries only
        double createdAt = 0;         // real time
        double expiresAt = 0;         // real time
    };

    // Editor data: how long an entry shows, in real seconds, before any extra stay.
    float lifetime = 1.5f;

    void Add(float number, Color color, float stayDuration);
    void Add(std::string text, Color color, float stayDuration);

    const std::vector<Entry>& Entries() const { return entries_; }
    // The text an entry shows ("-20", "+5", "Shielded!").
    static std::string Format(const Entry& entry);

    void OnFrame() override;

private:
    void Refresh();

    std::vector<Entry> entries_;
};

}  // namespace engine::ui
