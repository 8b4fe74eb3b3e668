// Tests of the time picker: the stored "HH:mm:ss" form through the short time style and back,
// the typed forms it accepts, and what save and cancel do to the opener's field.

#include "app/shell/dialogs/select_time_view_controller.h"

#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/select_time_view_delegate.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>

namespace tarvo {
namespace {

// Records what the picker reports, so a test can tell a save, a cancel and a refusal apart by the
// two counts. The field pointer is only kept for comparison and is not owned.
class RecordingTimeDelegate : public SelectTimeViewDelegate {
public:
    void selectTimeViewWantsToCancel(SelectTimeViewController*) override { ++cancels; }
    void selectTimeViewSelectedTimeForTextField(SelectTimeViewController*,
                                                QLineEdit* field) override {
        ++saves;
        savedField = field;
    }
    int cancels = 0;
    int saves = 0;
    QLineEdit* savedField = nullptr;
};

TEST(SelectTimeConversionsTest, StoredTimesRoundTripThroughTheShortStyle) {
    // The list takes in midnight, noon and times on both sides of noon, where a twelve-hour form
    // is easiest to get wrong. The seconds are all 00 because the way back from the short style
    // gives whole minutes.
    for (const char* stored :
         {"00:00:00", "07:30:00", "12:00:00", "12:45:00", "19:05:00", "23:59:00"}) {
        SCOPED_TRACE(stored);
        const QString shown = SelectTimeViewController::shortTimeFromStoredTime(stored);
        EXPECT_FALSE(shown.isEmpty());
        // The shown text is never compared with a literal, only converted back, so the test holds
        // however the short style writes a time.
        EXPECT_EQ(SelectTimeViewController::storedTimeFromShortTime(shown),
                  QString::fromLatin1(stored));
        EXPECT_EQ(SelectTimeViewController::timeFromText(shown),
                  SelectTimeViewController::timeFromStoredTime(stored));
    }
    // Empty text, an hour above 23 in an otherwise well-formed time, and a word all give an empty
    // string in both directions, not midnight.
    for (const char* nothing : {"", "25:00:00", "noon"}) {
        EXPECT_TRUE(SelectTimeViewController::shortTimeFromStoredTime(nothing).isEmpty());
        EXPECT_TRUE(SelectTimeViewController::storedTimeFromShortTime(nothing).isEmpty());
    }
}

TEST(SelectTimeConversionsTest, TypedTimesReadInTwelveAndTwentyFourHourForms) {
    struct Case {
        const char* text;
        QTime expected;  // invalid: reads as no time
    };
    // An hour alone gets zero minutes, so "7 PM" reads as 19:00. The AM or PM mark may be in lower
    // case and may follow the hour without a space, and a leading zero is accepted.
    for (const Case& c :
         {Case{"7:30 PM", QTime(19, 30)}, Case{"19:30", QTime(19, 30)}, Case{"7 PM", QTime(19, 0)},
          Case{"7pm", QTime(19, 0)}, Case{"07:15 am", QTime(7, 15)}, Case{"abc", QTime()},
          Case{"", QTime()}}) {
        SCOPED_TRACE(c.text);
        const std::optional<QTime> read = SelectTimeViewController::timeFromText(c.text);
        // A default QTime is invalid and so marks the cases that expect no result. Midnight would
        // not be confused with it, since QTime(0, 0) is valid.
        if (c.expected.isValid()) {
            ASSERT_TRUE(read.has_value());
            EXPECT_EQ(*read, c.expected);
        } else {
            EXPECT_FALSE(read.has_value());
        }
    }
}

TEST(SelectTimeViewControllerTest, OpensOnTheGivenTimeOrTheCurrentOne) {
    QLineEdit field;
    SelectTimeViewController given(QTime(6, 45), &field);
    EXPECT_EQ(given.dpDatePicker()->time(), QTime(6, 45));
    EXPECT_EQ(given.tfTime()->text(), SelectTimeViewController::shortTimeString(QTime(6, 45)));

    // The clock is read before the picker is made, so the picker's own reading may be slightly
    // later; two seconds are allowed for that.
    const QTime before = QTime::currentTime();
    SelectTimeViewController now(std::nullopt, &field);
    const QTime shown = now.dpDatePicker()->time();
    EXPECT_LE(std::abs(before.secsTo(shown)), 2);
    // Both sides are cut to minutes because the text reads back without the seconds that the time
    // editor may hold.
    EXPECT_EQ(SelectTimeViewController::timeFromText(now.tfTime()->text())->toString("HH:mm"),
              shown.toString("HH:mm"));
}

TEST(SelectTimeViewControllerTest, SavingWritesTheTypedTimeIntoTheOpenersField) {
    QLineEdit field(QStringLiteral("old"));
    SelectTimeViewController picker(QTime(9, 0), &field);
    RecordingTimeDelegate delegate;
    picker.setDelegate(&delegate);
    // Only the text is changed after opening at 9:00. Finding 18:20 in both the opener's field and
    // the time editor after the save shows that the typed text wins over the opening time.
    picker.tfTime()->setText(QStringLiteral("18:20"));
    picker.save();
    // The field receives the short style of the time, not necessarily the characters typed;
    // getting "18:20:00" for storage takes the further conversion checked below.
    EXPECT_EQ(field.text(), SelectTimeViewController::shortTimeString(QTime(18, 20)));
    EXPECT_EQ(picker.dpDatePicker()->time(), QTime(18, 20));
    EXPECT_EQ(delegate.saves, 1);
    EXPECT_EQ(delegate.savedField, &field);
    EXPECT_EQ(SelectTimeViewController::storedTimeFromShortTime(field.text()),
              QStringLiteral("18:20:00"));
}

TEST(SelectTimeViewControllerTest, AnUnreadableTimeIsRefusedAlsoWhenErasing) {
    // The erase box makes no difference here: unreadable text stops the save before the field is
    // emptied or the delegate is told.
    for (bool erase : {false, true}) {
        SCOPED_TRACE(erase);
        QWidget window;
        window.show();
        // The window owns the field and is declared before the picker, so it is destroyed after it
        // and the picker's field pointer stays valid throughout.
        auto* field = new QLineEdit(QStringLiteral("8:00 AM"), &window);
        SelectTimeViewController picker(QTime(8, 0), field);
        RecordingTimeDelegate delegate;
        picker.setDelegate(&delegate);
        picker.chkEraseTime()->setChecked(erase);
        picker.tfTime()->setText(QStringLiteral("lunch"));
        picker.save();
        EXPECT_EQ(field->text(), QStringLiteral("8:00 AM"));
        EXPECT_EQ(delegate.saves, 0);
        ASSERT_NE(picker.popover(), nullptr);
        auto* alert = qobject_cast<AlertViewController*>(picker.popover()->contentWidget());
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->alertName(), QStringLiteral("messageOnly"));
        EXPECT_EQ(alert->title(), QStringLiteral("Time"));
        EXPECT_EQ(alert->message(), QStringLiteral("You have entered an invalid time."));
        EXPECT_EQ(alert->buttonCaption(1), QStringLiteral("OK"));
        alert->button(1)->click();
        EXPECT_EQ(picker.popover(), nullptr);
        // No event loop runs in this test, so deletions queued with deleteLater are carried out
        // here, while the picker and the window still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST(SelectTimeViewControllerTest, EraseEmptiesTheFieldAndStillReportsIt) {
    QLineEdit field(QStringLiteral("8:00 AM"));
    SelectTimeViewController picker(QTime(8, 0), &field);
    RecordingTimeDelegate delegate;
    picker.setDelegate(&delegate);
    // The picker's text is still the readable 8:00 it opened with, so the save goes ahead. Erasing
    // is reported through the same delegate call as an ordinary save, and the opener learns of it
    // from the empty field.
    picker.chkEraseTime()->setChecked(true);
    picker.save();
    EXPECT_TRUE(field.text().isEmpty());
    EXPECT_EQ(delegate.saves, 1);
}

TEST(SelectTimeViewControllerTest, CancelLeavesTheFieldAsItWas) {
    QLineEdit field(QStringLiteral("8:00 AM"));
    // The picker opens on 10:00 while the field says 8:00 AM, so a stray write by cancel would
    // show. Cancel clears only the picker's own text.
    SelectTimeViewController picker(QTime(10, 0), &field);
    RecordingTimeDelegate delegate;
    picker.setDelegate(&delegate);
    picker.cancel();
    EXPECT_EQ(field.text(), QStringLiteral("8:00 AM"));
    EXPECT_TRUE(picker.tfTime()->text().isEmpty());
    EXPECT_EQ(delegate.cancels, 1);
    EXPECT_EQ(delegate.saves, 0);
}

}  // namespace
}  // namespace tarvo
