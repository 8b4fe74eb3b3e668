// Tests of the date picker: what saving reports with the erase box on, off, mixed and hidden,
// cancelling, and its background in a light and a dark palette.

#include "brannock/views/select_date_view_controller.h"

#include <gtest/gtest.h>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QObject>

namespace brannock {
namespace {

// Stores the reports in the order they arrive. An erased date is stored too, as an empty optional,
// so the number of entries tells how often saving reported and the entry tells what it reported.
class RecordingDateDelegate : public QObject, public SelectDateViewDelegate {
public:
    void selectDateViewWantsToSelectDate(SelectDateViewController*,
                                         const std::optional<QDateTime>& date) override {
        dates.push_back(date);
    }
    void selectDateViewWantsToCancel(SelectDateViewController*) override { ++cancels; }

    std::vector<std::optional<QDateTime>> dates;
    int cancels = 0;
};

// The calendar offers days and no time, so a 9:30 in a reported value can only have come from this
// starting value.
const QDateTime kShown(QDate(2024, 3, 15), QTime(9, 30));

TEST(SelectDateViewControllerTest, SavingReportsTheDateUnlessTheEraseBoxIsOn) {
    struct Case {
        Qt::CheckState erase;
        bool reportsDate;
    };
    // The mixed state counts as not erasing: a date is dropped just for a box that is fully
    // checked.
    for (const Case c :
         {Case{Qt::Unchecked, true}, Case{Qt::Checked, false}, Case{Qt::PartiallyChecked, true}}) {
        // A new picker and delegate for each case keep the count below at one.
        SelectDateViewController picker(kShown);
        RecordingDateDelegate delegate;
        picker.setDelegate(&delegate);
        picker.chkEraseDate()->setTristate(true);
        picker.chkEraseDate()->setCheckState(c.erase);
        // A day is picked in the erasing case as well, which shows that the box overrules the
        // calendar.
        picker.dpDatePicker()->setSelectedDate(QDate(2024, 4, 2));
        picker.save();
        // An assertion that ends the test, because reading the first entry of an empty vector is
        // undefined.
        ASSERT_EQ(delegate.dates.size(), 1u);
        if (c.reportsDate) {
            // The picked day is joined with the time of the starting value, 2 April with 9:30.
            EXPECT_EQ(delegate.dates[0], QDateTime(QDate(2024, 4, 2), QTime(9, 30)));
        } else {
            EXPECT_EQ(delegate.dates[0], std::nullopt);
        }
    }
}

TEST(SelectDateViewControllerTest, WithoutErasingThereIsNoEraseBox) {
    SelectDateViewController picker(kShown, false);
    RecordingDateDelegate delegate;
    picker.setDelegate(&delegate);
    // The picker is never shown, so isVisible would be false for any child. isHidden tells whether
    // the box itself was hidden explicitly.
    EXPECT_TRUE(picker.chkEraseDate()->isHidden());
    picker.save();
    ASSERT_EQ(delegate.dates.size(), 1u);
    EXPECT_EQ(delegate.dates[0], kShown);

    SelectDateViewController erasable(kShown);
    EXPECT_FALSE(erasable.chkEraseDate()->isHidden());
    EXPECT_EQ(erasable.chkEraseDate()->checkState(), Qt::Unchecked);
}

TEST(SelectDateViewControllerTest, OpensOnTheCurrentMomentWithoutADate) {
    // A second of slack on either side keeps the bounds valid even if the picker drops fractions
    // of a second.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    SelectDateViewController picker(std::nullopt);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    EXPECT_GE(picker.dateValue(), before);
    EXPECT_LE(picker.dateValue(), after);
}

TEST(SelectDateViewControllerTest, CancelAndAMissingDelegate) {
    SelectDateViewController picker(kShown);
    picker.save();  // no delegate: nothing happens
    picker.cancel();
    RecordingDateDelegate delegate;
    picker.setDelegate(&delegate);
    // One cancel is counted, not two: the call made before the delegate was set is lost and not
    // delivered later.
    picker.cancel();
    EXPECT_EQ(delegate.cancels, 1);
    EXPECT_TRUE(delegate.dates.empty());
}

TEST(SelectDateViewControllerTest, ADarkPaletteGivesTheWindowColour) {
    QPalette light;
    light.setColor(QPalette::Window, QColor(236, 236, 236));
    // A light palette gives plain white instead of its own window colour of 236, while the dark
    // one below gives its window colour unchanged.
    EXPECT_EQ(SelectDateViewController::backgroundColorForPalette(light), QColor(Qt::white));
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(40, 40, 44));
    EXPECT_EQ(SelectDateViewController::backgroundColorForPalette(dark), QColor(40, 40, 44));
}

}  // namespace
}  // namespace brannock
