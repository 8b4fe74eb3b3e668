// Tests of the edit shoot-day sheet on a real file, offscreen: when the non-shooting box can be
// used, what Save writes and reports, and Cancel.

#include "app/calendar_views/edit_day_view_controller.h"
#include "app/calendar_views/edit_day_view_delegate.h"
#include "calendar_views_fixture.h"
#include "kestrin/calendar/strip_board_day_repository.h"
#include "support/screenshot.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::CalendarViewsFixture;

class RecordingDelegate : public EditDayViewDelegate {
public:
    void editDayViewWantsToCancel(EditDayViewController*) override { ++cancelled; }
    void editDayViewDidChangeTitle(EditDayViewController*, bool title, bool flag) override {
        saves.append({title, flag});
    }
    int cancelled = 0;
    QList<std::pair<bool, bool>> saves;
};

TEST(EditDayViewControllerTest, TheNonShootingBoxNeedsACalendarAndACountedOrFlaggedDay) {
    struct Case {
        bool hasCalendar;
        qint64 accounting;
        qint64 flag;
        bool enabled;
    };
    const Case cases[] = {
        {true, 3, 0, true},   // a counted day can be flagged
        {true, 0, 1, true},   // a flagged day can always be unflagged
        {true, 0, 0, false},  // a day off of the calendar cannot be flagged
        {false, 3, 0, false}, {false, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hasCalendar << c.accounting << c.flag);
        auto day = std::make_shared<kestrin::StripBoardDay>();
        day->setAccountingDayNumber(c.accounting);
        day->setNonShootingDayFlag(c.flag);
        EditDayViewController sheet;
        sheet.setStripBoardHasCalendar(c.hasCalendar);
        sheet.setStripBoardDay(day);
        EXPECT_EQ(sheet.chkNonShootingDay()->isEnabled(), c.enabled);
        EXPECT_EQ(sheet.chkNonShootingDay()->isChecked(), c.flag == 1);
        EXPECT_FALSE(sheet.cmdSave()->isEnabled());
    }
}

TEST(EditDayViewControllerTest, SaveWritesTheDayAndReportsWhatWasTouched) {
    CalendarViewsFixture f;
    const QString key = f.day(f.boardA, 1, 1);
    const kestrin::StripBoardDayPtr day = kestrin::getStripBoardDayForUUID(f.production(), key);
    ASSERT_TRUE(day);
    RecordingDelegate delegate;
    EditDayViewController sheet;
    sheet.setDelegate(&delegate);
    sheet.setStripBoardHasCalendar(true);
    sheet.setStripBoardDay(day);
    sheet.show();

    // Two clicks leave the flag as it was but count as a change.
    sheet.chkNonShootingDay()->click();
    sheet.chkNonShootingDay()->click();
    EXPECT_TRUE(sheet.cmdSave()->isEnabled());
    sheet.tfTitle()->setText(QStringLiteral("Travel"));
    sheet.titleTextChanged(QStringLiteral("Travel"));
    const test::Screenshot shot =
        test::saveScreenshot(&sheet, QStringLiteral("calendar_views/edit_shoot_day"));
    EXPECT_TRUE(shot.shows(QStringLiteral("Travel")));
    sheet.cmdSave()->click();
    ASSERT_EQ(delegate.saves.size(), 1);
    EXPECT_TRUE(delegate.saves[0].first);
    EXPECT_TRUE(delegate.saves[0].second);
    EXPECT_EQ(f.text("SELECT Title FROM tblStripBoardDay WHERE StripBoardDayUUID = ?", {key}),
              QStringLiteral("Travel"));
    EXPECT_EQ(f.integer("SELECT NonShootingDayFlag FROM tblStripBoardDay WHERE "
                        "StripBoardDayUUID = ?",
                        {key}),
              0);

    // Saving untouched still saves and reports nothing touched; Cancel only tells the delegate.
    EditDayViewController again;
    again.setDelegate(&delegate);
    again.setStripBoardHasCalendar(true);
    again.setStripBoardDay(day);
    EXPECT_TRUE(again.save());
    ASSERT_EQ(delegate.saves.size(), 2);
    EXPECT_FALSE(delegate.saves[1].first);
    EXPECT_FALSE(delegate.saves[1].second);
    again.chkNonShootingDay()->click();
    again.cancel();
    EXPECT_EQ(delegate.cancelled, 1);
    EXPECT_EQ(f.integer("SELECT NonShootingDayFlag FROM tblStripBoardDay WHERE "
                        "StripBoardDayUUID = ?",
                        {key}),
              0);
}

}  // namespace
}  // namespace tarvo
