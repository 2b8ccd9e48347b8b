/*
 * Keeps a list of timed entries and rewrites the label whenever an entry is added, merged or
 * expires. Without a label the entries still live and expire.
 */
#include "engine/ui/FloatingText.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Label.h"

namespace engine::ui {

namespace {

bool SameSign(float a, float b) {
    return (a > 0) == (b > 0);
}

}  // namespace

void FloatingText::Add(float number, Color color, float stayDuration) {
    if (number == 0) return;
    double now = Time::RealTime();
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        // Text and numbers of the other sign are stepped over: after -20 and then +5, a quick -10
        // turns the first into -30.
        if (!it->number || !SameSign(*it->number, number)) continue;
        // Only the newest entry of that sign may take it, and only while it is young.
        if (now - it->createdAt < MERGE_WINDOW) {
            *it->number += number;
            // The later expiry wins, so merging never shortens the stay. createdAt is left alone,
            // so the merge window counts from the first number.
            it->expiresAt = std::max(it->expiresAt, now + lifetime + stayDuration);
            Refresh();
            return;
        }
        break;
    }
    entries_.push_back(Entry{{}, color, number, now, now + lifetime + stayDuration});
    Refresh();
}

void FloatingText::Add(std::string text, Color color, float stayDuration) {
    double now = Time::RealTime();
    entries_.push_back(Entry{std::move(text), color, std::nullopt, now, now + lifetime + stayDuration});
    Refresh();
}

std::string FloatingText::Format(const Entry& entry) {
    if (!entry.number) return entry.text;
    // Rounds halves away from zero, so 2.5 shows as +3; the sum itself keeps its fraction.
    long whole = std::lround(*entry.number);
    return (whole > 0 ? "+" : "") + std::to_string(whole);
}

void FloatingText::OnFrame() {
    if (entries_.empty()) return;
    double now = Time::RealTime();
    std::size_t before = entries_.size();
    std::erase_if(entries_, [now](const Entry& entry) { return entry.expiresAt <= now; });
    if (entries_.size() != before) Refresh();
}

void FloatingText::Refresh() {
    Label* label = Owner().GetComponent<Label>();
    if (!label) return;
    std::string text;
    for (const Entry& entry : entries_) {
        if (!text.empty()) text += ' ';
        text += Format(entry);
    }
    label->SetText(std::move(text));
}

}  // namespace engine::ui
