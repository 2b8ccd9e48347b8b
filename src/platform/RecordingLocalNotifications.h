/*
 * Both schedule calls build a ScheduledNotification and pass it to Store, which appends it to the
 * call log and files it as pending under its id. Cancel and Pending touch only the map, so the log
 * still shows what was cancelled or replaced.
 */
#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/LocalNotifications.h"

namespace platform {

// Keeps notifications in memory and records every call, for tests (and as the fallback service).
class RecordingLocalNotifications final : public LocalNotifications {
public:
    struct InitializeCall {
        bool handleReceivedNotifications;
        int firstId;
        bool incrementalIds;
    };

    bool Initialize(bool handleReceived, int firstId, bool incrementalIds) override {
        // Recorded before the scripted result is returned, so a call told to fail is logged too.
        initializeCalls.push_back({handleReceived, firstId, incrementalIds});
        return initializeSucceeds;
    }
    void ScheduleOneShot(const DateTime& due, std::string_view title, std::string_view text,
                         int id) override {
        // The 0 is the repeat interval, which marks a one-shot.
        Store({id, due, 0, std::string(title), std::string(text)});
    }
    void ScheduleRepeating(const DateTime& firstDue, int intervalSeconds, std::string_view title,
                           std::string_view text, int id) override {
        Store({id, firstDue, intervalSeconds, std::string(title), std::string(text)});
    }
    void Cancel(int id) override { pending_.erase(id); }
    std::vector<ScheduledNotification> Pending() const override {
        std::vector<ScheduledNotification> all;
        // The map yields them by ascending id, not in scheduling order.
        for (const auto& [id, n] : pending_) all.push_back(n);
        return all;
    }

    bool initializeSucceeds = true;
    std::vector<InitializeCall> initializeCalls;
    std::vector<ScheduledNotification> scheduleCalls;  // every schedule, in order

private:
    void Store(ScheduledNotification n) {
        // Copied here because the next line moves n away. Scheduling id 5 twice leaves two log
        // entries but one pending notification, the later.
        scheduleCalls.push_back(n);
        pending_[n.id] = std::move(n);
    }
    std::map<int, ScheduledNotification> pending_;
};

}  // namespace platform
