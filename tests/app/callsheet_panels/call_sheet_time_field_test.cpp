// The call-sheet time field under a 12-hour and a 24-hour locale: typed and picked texts end in
// the same stored form, unreadable text is refused with the "Time" alert.

#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"
#include "tests/support/locale_guard.h"

#include <gtest/gtest.h>
#include <QLineEdit>

namespace tarvo {
namespace {

// Each test body runs once per LocaleCase, putting the locale in place through LocaleGuard before
// it touches the field. Only the shown text varies between cases; the expected stored form is
// 19:30:00 under both.
struct LocaleCase {
    const char* locale;
    const char* shown1930;
};

class CallSheetTimeFieldTest : public ::testing::TestWithParam<LocaleCase> {};

TEST_P(CallSheetTimeFieldTest, TypedTimesReadInEveryFormAndShowInTheShortStyle) {
    test::LocaleGuard locale(GetParam().locale);
    // Both spellings are tried under both locales, so de_DE has to accept "7:30 PM" and en_US
    // "19:30". The last entry checks that surrounding spaces are ignored.
    for (const char* typed : {"19:30", "7:30 PM", "7:30pm", " 19:30 "}) {
        const CallSheetTimeReading reading = CallSheetTimeField::read(QLatin1String(typed));
        ASSERT_TRUE(reading.isTime()) << typed;
        EXPECT_EQ(reading.stored, QStringLiteral("19:30:00")) << typed;
        EXPECT_EQ(reading.shown, QLatin1String(GetParam().shown1930)) << typed;
    }
    // Blank input is its own result, distinct from unreadable input: spaces alone read as empty,
    // while a word or an out-of-range 25:99 is invalid.
    EXPECT_TRUE(CallSheetTimeField::read(QStringLiteral("  ")).isEmpty());
    EXPECT_TRUE(CallSheetTimeField::read(QStringLiteral("soon")).isInvalid());
    EXPECT_TRUE(CallSheetTimeField::read(QStringLiteral("25:99")).isInvalid());
}

TEST_P(CallSheetTimeFieldTest, AShownTimeStoresAsWhatItShowsAndThePickerOpensThere) {
    test::LocaleGuard locale(GetParam().locale);
    const QString shown = CallSheetTimeField::shownTime(QStringLiteral("19:30:00"));
    EXPECT_EQ(shown, QLatin1String(GetParam().shown1930));
    // The round trip works because 19:30:00 has zero seconds; the shown text carries none, so
    // other seconds could not come back from it.
    EXPECT_EQ(CallSheetTimeField::storedTime(shown), QStringLiteral("19:30:00"));
    EXPECT_EQ(CallSheetTimeField::pickerTime(shown), QTime(19, 30));
    // Empty text gives no picker time at all, rather than a default such as midnight.
    EXPECT_FALSE(CallSheetTimeField::pickerTime(QString()).has_value());
    EXPECT_EQ(CallSheetTimeField::storedTime(QString()), QString());
    EXPECT_EQ(CallSheetTimeField::shownTime(QString()), QString());
}

TEST_P(CallSheetTimeFieldTest, EndingAnEditRewritesATimeAndAlertsOnNonsense) {
    test::LocaleGuard locale(GetParam().locale);
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.show();
    field->setText(QStringLiteral("19:30"));
    // Starts null so that a null slot after the valid edit shows that no alert was raised.
    Popover* slot = nullptr;
    EXPECT_TRUE(CallSheetTimeField::endEditing(field, nullptr, &slot).isTime());
    EXPECT_EQ(field->text(), QLatin1String(GetParam().shown1930));
    EXPECT_EQ(slot, nullptr);

    field->setText(QStringLiteral("late"));
    EXPECT_TRUE(CallSheetTimeField::endEditing(field, nullptr, &slot).isInvalid());
    // Refused text stays in the field as typed.
    EXPECT_EQ(field->text(), QStringLiteral("late"));
    ASSERT_NE(slot, nullptr);
    auto* alert = qobject_cast<AlertViewController*>(slot->contentWidget());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->title(), QStringLiteral("Time"));
    EXPECT_EQ(alert->message(), QStringLiteral("You have entered an invalid time."));
    EXPECT_EQ(alert->buttonCaption(1), QStringLiteral("OK"));
    EXPECT_EQ(alert->alertName(), AlertViewController::kMessageOnly);
    slot->close();
}

// A further locale needs its own short-style text for 19:30, and must also read every typed
// spelling above.
INSTANTIATE_TEST_SUITE_P(Locales, CallSheetTimeFieldTest,
                         ::testing::Values(LocaleCase{"en_US", "7:30 PM"},
                                           LocaleCase{"de_DE", "19:30"}));

}  // namespace
}  // namespace tarvo
