#pragma once

#include <filesystem>
#include <map>

#include "platform/LocalNotifications.h"

namespace platform {

// Local notifications kept in the save directory's `notifications` file (docs/SAVE_FORMAT.md), so the
// pending ones survive a restart. The file is rewritten whole (through a temporary file) on every change.
class FileLocalNotifications final : public LocalNotifications {
public:
    static constexpr std::string_view FILE_NAME = "notifications";

    explicit FileLocalNotifications(std::filesystem::path saveDirectory);

    // Reads the file; false when it cannot be written (the notifications then live for this run only).
    bool Initialize(bool handleReceivedNotifications, int firstId, bool incrementalIds) override;
    void ScheduleOneShot(const DateTime& due, std::string_view title, std::string_view text, int id) override;
    void ScheduleRepeating(const DateTime& firstDue, int intervalSeconds, std::string_view title,
                           std::string_view text, int id) override;
    void Cancel(int id) override;
    std::vector<ScheduledNotification> Pending() const override;

private:
    void Load() const;
    bool Save() const;
    void Store(ScheduledNotification notification);

    std::filesystem::path file_;
    // Read on first use, so what a former run scheduled is listed before anything new is.
    mutable std::map<int, ScheduledNotification> pending_;
    mutable bool loaded_ = false;
};

}  // namespace platform
