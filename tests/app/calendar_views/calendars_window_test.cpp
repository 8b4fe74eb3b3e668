// Tests of the Calendars window offscreen on a real file: the rows and buttons shown, a new
// calendar listed after its save, a delete confirmed in the window, and a screenshot.

#include "app/calendar_views/calendars_window.h"
#include "calendar_views_fixture.h"
#include "support/app/model_checking.h"
#include "support/screenshot.h"

#include <QListView>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::CalendarViewsFixture;

TEST(CalendarsWindowTest, ShowsTheSectionsAndTheOwnersButtons) {
    CalendarViewsFixture f;
    CalendarsWindow window(f.production(), nullptr);
    window.show();
    window.refreshView();
    ASSERT_EQ(window.tvCalendars()->model()->rowCount(), 2);
    EXPECT_TRUE(window.cmdAdd()->isVisible());
    EXPECT_FALSE(window.cmdCopy()->isVisible());
    window.selectRow(1);
    EXPECT_TRUE(window.cmdCopy()->isVisible());
    // The fixture's boards use the calendar.
    EXPECT_FALSE(window.cmdDelete()->isVisible());

    EXPECT_FALSE(window.saveCalendar(QString(), QString(), true));
    ASSERT_TRUE(window.saveCalendar(QStringLiteral("Second Unit Shoot"),
                                    QStringLiteral("Pick-ups and inserts for the second unit, "
                                                   "planned after the main shoot"),
                                    false));
    // The new calendar is inactive: it opens the "Inactive" section.
    EXPECT_EQ(window.tvCalendars()->model()->rowCount(), 4);
    const test::Screenshot shot =
        test::saveScreenshot(&window, QStringLiteral("calendar_views/calendars_list"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Second Unit Shoot")));

    window.selectRow(3);
    EXPECT_TRUE(window.cmdDelete()->isVisible());
    ASSERT_TRUE(window.confirmDelete());
    // The row goes; the "Inactive" header stays until the next refresh.
    EXPECT_EQ(window.tvCalendars()->model()->rowCount(), 3);
    window.refreshView();
    EXPECT_EQ(window.tvCalendars()->model()->rowCount(), 2);
}

TEST(CalendarsWindowTest, AnotherUserSeesNoButtons) {
    CalendarViewsFixture f;
    f.signInAs(f.addParticipant(QStringLiteral("Eero"), QStringLiteral("Laine")));
    CalendarsWindow window(f.production(), nullptr);
    window.show();
    window.refreshView();
    window.selectRow(1);
    EXPECT_FALSE(window.cmdAdd()->isVisible());
    EXPECT_FALSE(window.cmdCopy()->isVisible());
    EXPECT_FALSE(window.cmdDelete()->isVisible());
}

TEST(CalendarsWindowTest, ItsListModelHoldsThroughAnAddADeleteAndARefresh) {
    CalendarViewsFixture f;
    CalendarsWindow window(f.production(), nullptr);
    window.refreshView();
    QAbstractItemModel* model = window.tvCalendars()->model();
    ASSERT_EQ(model->rowCount(), 2);
    test::checkModelThrough(model, [&] {
        ASSERT_TRUE(window.saveCalendar(QStringLiteral("Second Unit Shoot"), QString(), false));
        EXPECT_EQ(model->rowCount(), 4);
        window.selectRow(3);
        ASSERT_TRUE(window.confirmDelete());
        EXPECT_EQ(model->rowCount(), 3);
        window.refreshView();
    });
    EXPECT_EQ(model->rowCount(), 2);
}

}  // namespace
}  // namespace tarvo
