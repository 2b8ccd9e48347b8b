#include <gtest/gtest.h>

#include <fstream>

#include "LogCapture.h"
#include "ProcessRun.h"
#include "platform/FileLocalNotifications.h"

namespace {

using platform::DateTime;
using platform::FileLocalNotifications;

DateTime At(int day, int hour) {
    return *DateTime::FromCivil(2026, 5, day, hour);
}

TEST(FileLocalNotificationsTest, SchedulingUnderAPendingIdReplacesItAndSurvivesARestart) {
    test::TempDir dir;
    {
        FileLocalNotifications notifications(dir.Path());
        ASSERT_TRUE(notifications.Initialize(false, 0, false));
        notifications.ScheduleOneShot(At(2, 9), "Next day", "Come back", 1);
        notifications.ScheduleRepeating(At(4, 9), 259200, "Again", "Every three days", 0);
        notifications.ScheduleOneShot(At(3, 10), "Next day, later", "Come back soon", 1);
    }
    FileLocalNotifications reopened(dir.Path());
    ASSERT_TRUE(reopened.Initialize(false, 0, false));
    const auto pending = reopened.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0],
              (platform::ScheduledNotification{0, At(4, 9), 259200, "Again", "Every three days"}));
    EXPECT_EQ(pending[1],
              (platform::ScheduledNotification{1, At(3, 10), 0, "Next day, later", "Come back soon"}));

    reopened.Cancel(0);
    FileLocalNotifications third(dir.Path());
    third.Initialize(false, 0, false);
    EXPECT_EQ(third.Pending().size(), 1u);
}

TEST(FileLocalNotificationsTest, TextsWithTabsLineBreaksAndBackslashesRoundTrip) {
    test::TempDir dir;
    const std::string title = "Tab\there\\and\\nnot a break";
    const std::string text = "Line one\nLine two\r\n\\";
    {
        FileLocalNotifications notifications(dir.Path());
        notifications.Initialize(false, 0, false);
        notifications.ScheduleOneShot(At(2, 9), title, text, 5);
    }
    FileLocalNotifications reopened(dir.Path());
    reopened.Initialize(false, 0, false);
    ASSERT_EQ(reopened.Pending().size(), 1u);
    EXPECT_EQ(reopened.Pending()[0].title, title);
    EXPECT_EQ(reopened.Pending()[0].text, text);
}

TEST(FileLocalNotificationsTest, UnreadableLinesAreLoggedAndSkipped) {
    test::LogCapture log;
    test::TempDir dir;
    dir.Write("notifications",
              "kestrune-notifications 1\n"
              "1\t05/02/2026 09:00:00\t0\tOk\tFine\n"
              "x\t05/02/2026 09:00:00\t0\tBad\tid\n"
              "2\t13/45/2026 09:00:00\t0\tBad\tdate\n"
              "3\t05/02/2026 09:00:00\t-5\tBad\trepeat\n"
              "4\t05/02/2026 09:00:00\t0\tBad\\q\tescape\n"
              "6\tshort\n");
    FileLocalNotifications notifications(dir.Path());
    notifications.Initialize(false, 0, false);
    ASSERT_EQ(notifications.Pending().size(), 1u);
    EXPECT_EQ(notifications.Pending()[0].id, 1);
    for (int line = 3; line <= 7; ++line)
        EXPECT_TRUE(log.HasSubstring("Skipped unreadable line " + std::to_string(line))) << line;
}

TEST(FileLocalNotificationsTest, AFileOfAnotherFormatStartsAnewAndARepeatNeedsAnInterval) {
    test::LogCapture log;
    test::TempDir dir;
    dir.Write("notifications", "something else entirely\n");
    FileLocalNotifications notifications(dir.Path());
    EXPECT_TRUE(notifications.Initialize(false, 0, false));
    EXPECT_TRUE(notifications.Pending().empty());
    EXPECT_TRUE(log.HasSubstring("is not readable"));
    notifications.ScheduleRepeating(At(2, 9), 0, "Never", "zero", 3);
    EXPECT_TRUE(notifications.Pending().empty());
}

TEST(FileLocalNotificationsTest, AnUnwritableDirectoryReportsFailureButKeepsTheRun) {
    test::LogCapture log;
    test::TempDir dir;
    FileLocalNotifications notifications(dir.Path() / "missing" / "deeper");
    EXPECT_FALSE(notifications.Initialize(false, 0, false));
    notifications.ScheduleOneShot(At(2, 9), "Still", "kept for this run", 1);
    EXPECT_EQ(notifications.Pending().size(), 1u);
}

}  // namespace
