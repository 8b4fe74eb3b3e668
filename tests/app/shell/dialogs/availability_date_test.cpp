// Tests of the availability sheet: the state it opens with, the checks of a save, the values it
// writes into the record, and the date rules of its pickers.

#include "app/shell/dialogs/availability_date_form.h"
#include "app/shell/dialogs/availability_date_view_controller.h"
#include "app/shell/dialogs/availability_date_view_delegate.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "support/zone_guard.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

namespace tarvo {
namespace {

using DateRefusal = AvailabilityDateForm::Refusal;

// Time texts come from the program's own formatter and are not written out in the tests, so the
// comparisons hold whatever form it gives a time.
QString shortTime(int hour, int minute) {
    return SelectTimeViewController::shortTimeString(QTime(hour, minute));
}

// Entire day is on, so the time texts can stay empty. The two any-day flags keep their defaults,
// and a test that needs an open end or times changes the fields afterwards.
AvailabilityDateInput range(QDate from, QDate to) {
    AvailabilityDateInput input;
    input.fromDate = from;
    input.toDate = to;
    input.entireDay = true;
    return input;
}

TEST(AvailabilityDateFormTest, AStoredWindowOpensWithItsEndsAndTimes) {
    // A new record starts with type 2 and no identifier; the test sets a type of 1 below to see
    // the stored value and not the default.
    auto record = AvailabilityDateForm::newRecord();
    EXPECT_EQ(record->availabilityType(), 2);
    EXPECT_TRUE(record->entityAvailabilityDateUUID().isEmpty());
    record->setAvailabilityType(1);
    // Only the end date and the start time are stored. Each missing half must then open in its
    // empty form without hiding the half that is there.
    record->setToDate(QStringLiteral("03/15/2025"));
    record->setFromTime(QStringLiteral("08:00:00"));
    const QDate today(2025, 3, 1);

    const AvailabilityDateInput input = AvailabilityDateForm::inputForRecord(*record, today);
    EXPECT_EQ(input.availabilityType, 1);
    EXPECT_TRUE(input.fromAnyDate);
    // An open end still needs a date for its picker, so the day passed in as today stands in for
    // it. Passing that day as an argument keeps the result independent of the clock.
    EXPECT_EQ(input.fromDate, today);
    EXPECT_FALSE(input.toAnyDate);
    EXPECT_EQ(input.toDate, QDate(2025, 3, 15));
    // One stored time is enough to turn entire day off; the other time stays empty. Once the start
    // time is cleared below, neither is left and entire day comes back on.
    EXPECT_FALSE(input.entireDay);
    EXPECT_EQ(input.fromTimeText, shortTime(8, 0));
    EXPECT_TRUE(input.toTimeText.isEmpty());

    record->setFromTime(QString());
    EXPECT_TRUE(AvailabilityDateForm::inputForRecord(*record, today).entireDay);
}

TEST(AvailabilityDateFormTest, SavesAreCheckedInOrder) {
    const QDate day(2025, 6, 10);
    struct Case {
        const char* name;
        AvailabilityDateInput input;
        DateRefusal expected;
    };
    AvailabilityDateInput bothAny = range(day, day);
    bothAny.fromAnyDate = bothAny.toAnyDate = true;
    AvailabilityDateInput backwards = range(day, day.addDays(-1));
    // The dates are still in the wrong order, but one end is open, so there is no range to compare
    // and the save is accepted.
    AvailabilityDateInput backwardsButOpen = backwards;
    backwardsButOpen.toAnyDate = true;
    // Both ends fall on one day, so a start at 18:00 and an end at 9:00 run backwards. Equal times
    // are let through, just as equal dates are.
    AvailabilityDateInput lateStart = range(day, day);
    lateStart.entireDay = false;
    lateStart.fromTimeText = shortTime(18, 0);
    lateStart.toTimeText = shortTime(9, 0);
    AvailabilityDateInput equalTimes = lateStart;
    equalTimes.toTimeText = shortTime(18, 0);
    // The reversed texts are left in place: with entire day on they must be ignored, not checked.
    AvailabilityDateInput lateStartEntireDay = lateStart;
    lateStartEntireDay.entireDay = true;
    for (const Case& c : {Case{"both any day", bothAny, DateRefusal::BothAnyDay},
                          Case{"from after to", backwards, DateRefusal::FromDateAfterToDate},
                          Case{"same day", range(day, day), DateRefusal::None},
                          Case{"one open end", backwardsButOpen, DateRefusal::None},
                          Case{"from time after to", lateStart, DateRefusal::FromTimeAfterToTime},
                          Case{"equal times", equalTimes, DateRefusal::None},
                          Case{"entire day", lateStartEntireDay, DateRefusal::None}}) {
        SCOPED_TRACE(c.name);
        // The values are optional. With a null pointer the check reports its result and writes
        // nothing, so a caller can test an input without wanting the output.
        EXPECT_EQ(AvailabilityDateForm::check(c.input, nullptr), c.expected);
    }
    EXPECT_EQ(AvailabilityDateForm::messageForRefusal(DateRefusal::BothAnyDay),
              QStringLiteral("With 'Any Day' selected for both dates, that means you are not "
                             "actually selecting a date. Please select a date or date range."));
}

TEST(AvailabilityDateFormTest, TheValuesWrittenFollowTheInputs) {
    AvailabilityDateInput input = range(QDate(2025, 1, 2), QDate(2025, 1, 9));
    input.availabilityType = 1;
    // The end date of 9 January stays in the input, but the open end takes precedence, so the
    // value written is empty.
    input.toAnyDate = true;
    input.entireDay = false;
    input.fromTimeText = shortTime(7, 30);
    input.toTimeText = QStringLiteral("whenever");  // no time, not a refusal
    AvailabilityDateValues values;
    ASSERT_EQ(AvailabilityDateForm::check(input, &values), DateRefusal::None);
    EXPECT_EQ(values.availabilityType, 1);
    EXPECT_EQ(values.fromDate, QStringLiteral("01/02/2025"));
    EXPECT_TRUE(values.toDate.isEmpty());
    EXPECT_EQ(values.fromTime, QStringLiteral("07:30:00"));
    EXPECT_TRUE(values.toTime.isEmpty());

    // The same values object is used again. The 07:30:00 from the first check must be overwritten
    // with an empty string, or a save for the entire day would keep an old start time.
    input.entireDay = true;
    ASSERT_EQ(AvailabilityDateForm::check(input, &values), DateRefusal::None);
    EXPECT_TRUE(values.fromTime.isEmpty());
    EXPECT_TRUE(values.toTime.isEmpty());

    auto record = AvailabilityDateForm::newRecord();
    AvailabilityDateForm::apply(values, *record);
    EXPECT_EQ(record->availabilityType(), 1);
    EXPECT_EQ(record->fromDate(), QStringLiteral("01/02/2025"));
    // Applying the values goes on to mark the record as changed, which is what the refused save
    // further down is checked against.
    EXPECT_TRUE(record->isDirty());
}

// Saved records are kept as shared pointers, so a test can tell whether the sheet handed back the
// very record it was opened with or made another, and can read it after the call.
class RecordingAvailabilityDelegate : public AvailabilityDateViewDelegate {
public:
    void availabilityDateViewWantsToSaveDate(
        AvailabilityDateViewController*,
        const std::shared_ptr<kestrin::EntityAvailabilityDate>& record) override {
        saved.push_back(record);
    }
    void availabilityDateViewWantsToCancel(AvailabilityDateViewController*) override { ++cancels; }
    std::vector<std::shared_ptr<kestrin::EntityAvailabilityDate>> saved;
    int cancels = 0;
};

TEST(AvailabilityDateViewControllerTest, EditingShowsTheStoredWindow) {
    auto record = AvailabilityDateForm::newRecord();
    record->setAvailabilityType(1);
    record->setToDate(QStringLiteral("12/24/2025"));
    AvailabilityDateViewController sheet(record);
    EXPECT_EQ(sheet.lblTitle()->text(), QStringLiteral("Edit Availability Date"));
    EXPECT_TRUE(sheet.radAvailableOnly()->isChecked());
    // The record has no start date, so the box for any day is ticked, its picker is disabled and
    // its label is blank, so that no date seems to be chosen.
    EXPECT_TRUE(sheet.chkFromAnyDate()->isChecked());
    EXPECT_FALSE(sheet.dpFromDate()->isEnabled());
    EXPECT_TRUE(sheet.lblFromDate()->text().isEmpty());
    EXPECT_EQ(sheet.dpToDate()->date(), QDate(2025, 12, 24));
    EXPECT_EQ(sheet.lblToDate()->text(),
              AvailabilityDateViewController::shortDateString(QDate(2025, 12, 24)));
    EXPECT_TRUE(sheet.chkEntireDay()->isChecked());
    EXPECT_TRUE(sheet.tfFromTime()->text().isEmpty());
    // No times are stored, so the sheet opens for the entire day, and the buttons that choose a
    // time are off for as long as that holds.
    EXPECT_FALSE(sheet.cmdSelectFromTime()->isEnabled());
    EXPECT_FALSE(sheet.cmdSelectToTime()->isEnabled());
}

// Santiago's clocks went from midnight to one on 5 September 2021: that day still shows its date.
TEST(AvailabilityDateViewControllerTest, ADayWhoseMidnightWasSkippedShowsItsDate) {
    const test::ZoneGuard zone("America/Santiago");
    // In this zone the day has no moment at 00:00, so a text made by way of local midnight could
    // fail or name another day. The expected text is month, day and a year of two digits.
    EXPECT_EQ(AvailabilityDateViewController::shortDateString(QDate(2021, 9, 5)),
              QStringLiteral("9/5/21"));
    // An invalid date gives an empty text, which suits a label with nothing to show.
    EXPECT_EQ(AvailabilityDateViewController::shortDateString(QDate()), QString());
}

TEST(AvailabilityDateViewControllerTest, MovingOneEndPastTheOtherMovesTheOther) {
    AvailabilityDateViewController sheet;
    const QDate today = QDate::currentDate();
    // A new sheet has both ends on today. Moving the start to day 5 would pass the end, so the end
    // follows to day 5 and its label with it.
    sheet.dpFromDate()->setDate(today.addDays(5));
    EXPECT_EQ(sheet.dpToDate()->date(), today.addDays(5));
    EXPECT_EQ(sheet.lblToDate()->text(),
              AvailabilityDateViewController::shortDateString(today.addDays(5)));
    // Now the end goes to day 2, before the start on day 5, and pulls the start back. The end
    // moved last is the one that is kept.
    sheet.dpToDate()->setDate(today.addDays(2));
    EXPECT_EQ(sheet.dpFromDate()->date(), today.addDays(2));
    EXPECT_EQ(sheet.lblFromDate()->text(),
              AvailabilityDateViewController::shortDateString(today.addDays(2)));
    // Days 2 to 9 are in order, so the start is left alone: an end moves the other only when it
    // passes it.
    sheet.dpToDate()->setDate(today.addDays(9));
    EXPECT_EQ(sheet.dpFromDate()->date(), today.addDays(2));
}

TEST(AvailabilityDateViewControllerTest, ARefusedSaveLeavesTheRecordAsItWas) {
    QWidget window;
    window.show();
    auto record = AvailabilityDateForm::newRecord();
    record->setFromDate(QStringLiteral("05/01/2025"));
    record->setToDate(QStringLiteral("05/03/2025"));
    // The setters above mark the record as changed. Clearing the flags here means that a changed
    // record after the refused save could only come from the save.
    record->clearDirtyFlags();
    auto* sheet = new AvailabilityDateViewController(record, &window);
    RecordingAvailabilityDelegate delegate;
    sheet->setDelegate(&delegate);
    sheet->chkFromAnyDate()->setChecked(true);
    sheet->chkToAnyDate()->setChecked(true);
    sheet->save();
    EXPECT_TRUE(delegate.saved.empty());
    EXPECT_FALSE(record->isDirty());
    EXPECT_EQ(record->fromDate(), QStringLiteral("05/01/2025"));
    ASSERT_NE(sheet->popover(), nullptr);
    auto* alert = qobject_cast<AlertViewController*>(sheet->popover()->contentWidget());
    EXPECT_EQ(alert->title(), QStringLiteral("Save Availability Date"));
    alert->button(1)->click();
    // The popover is forgotten as soon as the alert is answered, before its deferred deletion, so
    // the next save starts without one.
    EXPECT_EQ(sheet->popover(), nullptr);

    // Back to one open end: the save goes through into the same record.
    sheet->chkFromAnyDate()->setChecked(false);
    // The record holds no times, so the sheet opened with entire day on. It has to be turned off
    // here, or the start time entered next would be dropped.
    sheet->chkEntireDay()->setChecked(false);
    sheet->tfFromTime()->setText(shortTime(6, 0));
    sheet->save();
    ASSERT_EQ(delegate.saved.size(), 1u);
    EXPECT_EQ(delegate.saved[0], record);
    // The picker kept 1 May while its box was ticked, so clearing the box brings the stored date
    // back. The other box is still ticked, so the stored end of 3 May is emptied.
    EXPECT_EQ(record->fromDate(), QStringLiteral("05/01/2025"));
    EXPECT_TRUE(record->toDate().isEmpty());
    EXPECT_EQ(record->fromTime(), QStringLiteral("06:00:00"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Each refusal of a save is told in an alert with one "Ok" button that acts on nothing when its
// popover closes unanswered.
TEST(AvailabilityDateViewControllerTest, TheRefusalsAnswerOk) {
    struct Case {
        const char* name;
        const char* fromDate;
        const char* toDate;
        // Applied to the open sheet before the save, for what cannot be put in the record as one
        // of the two dates.
        std::function<void(AvailabilityDateViewController&)> enter;
        DateRefusal refusal;
    };
    // The reversed dates have to come from the record: in the open sheet, moving one picker past
    // the other drags the other along, so they could not be entered there. The case with reversed
    // times uses the same day twice, so that the dates themselves pass.
    const Case cases[] = {
        {"both any day", "05/01/2025", "05/03/2025",
         [](AvailabilityDateViewController& sheet) {
             sheet.chkFromAnyDate()->setChecked(true);
             sheet.chkToAnyDate()->setChecked(true);
         },
         DateRefusal::BothAnyDay},
        {"from after to", "05/03/2025", "05/01/2025", [](AvailabilityDateViewController&) {},
         DateRefusal::FromDateAfterToDate},
        {"from time after to", "05/01/2025", "05/01/2025",
         [](AvailabilityDateViewController& sheet) {
             sheet.chkEntireDay()->setChecked(false);
             sheet.tfFromTime()->setText(shortTime(18, 0));
             sheet.tfToTime()->setText(shortTime(9, 0));
         },
         DateRefusal::FromTimeAfterToTime},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.show();
        auto record = AvailabilityDateForm::newRecord();
        record->setFromDate(QString::fromLatin1(c.fromDate));
        record->setToDate(QString::fromLatin1(c.toDate));
        auto* sheet = new AvailabilityDateViewController(record, &window);
        RecordingAvailabilityDelegate delegate;
        sheet->setDelegate(&delegate);
        c.enter(*sheet);
        sheet->save();
        EXPECT_TRUE(delegate.saved.empty());
        // These two checks are fatal because the lines after them follow the pointers; going on
        // with a null one would crash the run instead of failing the case.
        ASSERT_NE(sheet->popover(), nullptr);
        auto* alert = qobject_cast<AlertViewController*>(sheet->popover()->contentWidget());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertName(), AlertViewController::kMessageOnly);
        EXPECT_EQ(alert->title(), QStringLiteral("Save Availability Date"));
        // The text is compared with the form's own message for the refusal, so this shows that the
        // sheet passes on the right reason, whatever its wording.
        EXPECT_EQ(alert->message(), AvailabilityDateForm::messageForRefusal(c.refusal));
        EXPECT_EQ(alert->buttonCaption(1), QStringLiteral("Ok"));
        EXPECT_FALSE(alert->isButtonShown(2));
        EXPECT_EQ(alert->defaultButton(), 1);
        // An action of 0 matches no button, so closing the popover without a click does nothing
        // further.
        EXPECT_EQ(alert->noButtonClickedAction(), 0);
        alert->button(1)->click();
        EXPECT_EQ(sheet->popover(), nullptr);
        // The answered popover is destroyed here, while its window still exists, and is not left
        // over for the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(AvailabilityDateViewControllerTest, ANewWindowIsMadeOnSave) {
    // No record is passed, so the sheet opens with today at both ends and makes a record when it
    // is saved.
    AvailabilityDateViewController sheet;
    RecordingAvailabilityDelegate delegate;
    sheet.setDelegate(&delegate);
    EXPECT_EQ(sheet.lblFromDate()->text(),
              AvailabilityDateViewController::shortDateString(QDate::currentDate()));
    sheet.save();
    ASSERT_EQ(delegate.saved.size(), 1u);
    const auto& record = delegate.saved[0];
    EXPECT_TRUE(record->entityAvailabilityDateUUID().isEmpty());
    EXPECT_EQ(record->availabilityType(), 2);
    // The stored form has two digits for month and day and four for the year, unlike the short
    // form in the label.
    EXPECT_EQ(record->fromDate(), QDate::currentDate().toString(QStringLiteral("MM/dd/yyyy")));
    EXPECT_EQ(record->toDate(), record->fromDate());
    // The sheet is still usable after the save. It only tells its delegate of a save or a cancel,
    // and closing it is left to the delegate.
    sheet.cancel();
    EXPECT_EQ(delegate.cancels, 1);
}

}  // namespace
}  // namespace tarvo
