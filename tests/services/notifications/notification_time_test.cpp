/*
 * Feeds ParseNotificationTime a table of texts and checks the hour and minute it returns, from
 * well-formed times to missing parts, stray text and values outside the clock's range.
 */
#include "services/notifications/notification_time.h"

#include <gtest/gtest.h>

using namespace ThirdParty;

namespace {

TEST(NotificationTimeTest, ParsingTable) {
    struct Row {
        const char* text;
        int hour, minute;
    };
    // Each part is held to its own range, so "25:75" gives 23:59 and "-3:-1" gives 0:00; a part
    // without digits counts as 0, so "ab:30" gives 0:30.
    for (Row r : {Row{"19:00", 19, 0}, Row{"7", 7, 0}, Row{"25:75", 23, 59}, Row{"ab:30", 0, 30},
                  Row{"", 0, 0}, Row{"no digits", 0, 0}, Row{"08:5", 8, 5}, Row{"-3:-1", 0, 0},
                  Row{"21:30", 21, 30}, Row{"12:", 12, 0}, Row{"99999999999999999999:1", 23, 1},
                  Row{"6:15:40", 6, 15}}) {
        SCOPED_TRACE(r.text);
        NotificationTime t = ParseNotificationTime(r.text);
        EXPECT_EQ(t.hour, r.hour);
        EXPECT_EQ(t.minute, r.minute);
    }
}

}  // namespace
