// Tests of the time window a strip row checks availability in: from its scheduled time for its
// duration, ending on the next day when it passes midnight, and none without a time, a duration or
// a date.

#include "app/stripboard/availability_conflicts.h"
#include "schedule_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

TEST(AvailabilityConflictsTest, TheWindowRunsFromTheScheduledTimeForTheDuration) {
    test::ScheduleFixture f;
    struct Case {
        QString time;
        qint64 minutes;
        QString date;
        QString from;
        QString to;
    };
    for (const Case& c : {
             Case{"23:00:00", 120, "03/03/2025", "03/03/2025 23:00:00", "03/04/2025 01:00:00"},
             Case{"09:30:00", 45, "03/03/2025", "03/03/2025 09:30:00", "03/03/2025 10:15:00"},
             Case{"", 120, "03/03/2025", "", ""},
             Case{"09:30:00", 0, "03/03/2025", "", ""},
             Case{"09:30:00", 60, "", "", ""},
         }) {
        const auto strip = f.strip("1");
        if (!c.time.isEmpty()) {
            ASSERT_TRUE(strip->setScheduledTime(c.time));
        }
        strip->setDurationMinutes(c.minutes);
        const auto [from, to] = AvailabilityConflicts::timeWindow(*strip, c.date);
        EXPECT_EQ(from, c.from) << c.time.toStdString() << " " << c.minutes;
        EXPECT_EQ(to, c.to) << c.time.toStdString() << " " << c.minutes;
    }
}

}  // namespace
}  // namespace tarvo
