/*
 * Runs a table of strings through ParseNotificationTime and checks the hour, the minute and
 * whether the text was read exactly.
 */
#include "services/notifications/notification_time.h"

#include <gtest/gtest.h>

using namespace ThirdParty;

namespace {

TEST(NotificationTimeTest, ParsingTable) {
    struct Row {
        const char* text;
        int hour, minute;
        // Read as written: nothing clamped, nothing that is no number read as 0.
        bool exact;
    };
    // "25:75" is clamped to 23:59 and so is not exact. "7" is exact with minute 0, but "12:" is
    // not, since its minute part is empty.
    for (Row r : {Row{"19:00", 19, 0, true}, Row{"7", 7, 0, true}, Row{"25:75", 23, 59, false},
                  Row{"99:99", 23, 59, false}, Row{"ab:30", 0, 30, false}, Row{"", 0, 0, false},
                  Row{"no digits", 0, 0, false}, Row{"08:5", 8, 5, true}, Row{"-3:-1", 0, 0, false},
                  Row{"21:30", 21, 30, true}, Row{"12:", 12, 0, false},
                  Row{"99999999999999999999:1", 23, 1, false}, Row{"6:15:40", 6, 15, false},
                  Row{"23:59", 23, 59, true}, Row{"0:00", 0, 0, true}}) {
        // Names the failing row's text in the output.
        SCOPED_TRACE(r.text);
        NotificationTime t = ParseNotificationTime(r.text);
        EXPECT_EQ(t.hour, r.hour);
        EXPECT_EQ(t.minute, r.minute);
        EXPECT_EQ(t.exact, r.exact);
    }
}

}  // namespace
