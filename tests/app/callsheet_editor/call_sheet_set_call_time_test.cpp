// The department call-time sheet: own call without a time, an offered time kept by Set without a
// pick, the "Please select a time." alert, and ticking own call clearing the pick.

#include "app/callsheet_editor/call_sheet_set_call_time_view_controller.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "support/locale_guard.h"

#include <gtest/gtest.h>
#include <QCheckBox>
#include <QLineEdit>

namespace tarvo {
namespace {

// Logs the sheet's answers in order. An own-call save is noted as "own" and its time is ignored,
// so one list can hold both kinds.
struct Answers : CallSheetSetCallTimeViewDelegate {
    void callSheetSetCallTimeViewWantsToCancel(QWidget*) override { ++cancels; }
    void callSheetSetCallTimeViewWantsToSave(QWidget*, bool ownCall,
                                             const QString& selectedTime) override {
        saves.push_back(ownCall ? QStringLiteral("own") : selectedTime);
    }
    int cancels = 0;
    QStringList saves;
};

class CallSheetSetCallTimeTest : public ::testing::TestWithParam<const char*> {};

// Runs once per locale, since the field shows localized text while the answers use the stored
// "HH:mm:ss" form.
TEST_P(CallSheetSetCallTimeTest, OwnCallOrTheOfferedTimeOrAPickedOne) {
    // Set before any sheet is built, because the sheet fills its time field on construction.
    test::LocaleGuard locale(GetParam());
    Answers answers;
    CallSheetSetCallTimeViewController none(QStringLiteral("Grip"), QString());
    none.setDelegate(&answers);
    // Without an offered time the sheet starts with own call ticked, so Set saves at once.
    EXPECT_TRUE(none.ownCall());
    none.setTime();

    CallSheetSetCallTimeViewController offered(QStringLiteral("Grip"), QStringLiteral("06:30:00"));
    offered.setDelegate(&answers);
    EXPECT_FALSE(offered.ownCall());
    EXPECT_EQ(offered.tfTime()->text(), CallSheetTimeField::shownTime(QStringLiteral("06:30:00")));
    offered.setTime();
    EXPECT_EQ(answers.saves, QStringList({"own", "06:30:00"}));

    // Stands in for the picker: the shown text goes into the field, then the callback makes the
    // sheet read it back as "07:15:00".
    offered.tfTime()->setText(CallSheetTimeField::shownTime(QStringLiteral("07:15:00")));
    offered.selectTimeViewSelectedTimeForTextField(nullptr, offered.tfTime());
    EXPECT_EQ(offered.selectedTime(), QStringLiteral("07:15:00"));
    offered.ownCallChanged(true);
    EXPECT_EQ(offered.selectedTime(), QString());
    EXPECT_EQ(offered.tfTime()->text(), QString());

    // Unticked again, the offered time shows as the picker reads it back and is the answer.
    offered.ownCallChanged(false);
    EXPECT_EQ(offered.tfTime()->text(), CallSheetTimeField::shownTime(QStringLiteral("06:30:00")));
    EXPECT_EQ(CallSheetTimeField::storedTime(offered.tfTime()->text()), QStringLiteral("06:30:00"));
    offered.setTime();
    EXPECT_EQ(answers.saves.back(), QStringLiteral("06:30:00"));
}

// The alert takes the place of a save, and the sheet stays usable after it.
TEST_P(CallSheetSetCallTimeTest, AnEmptyTimeWithoutOwnCallAsksForOne) {
    test::LocaleGuard locale(GetParam());
    Answers answers;
    QWidget window;
    // The window is the parent and deletes the sheet, so the test does not.
    auto* sheet =
        new CallSheetSetCallTimeViewController(QStringLiteral("Grip"), QString(), &window);
    window.show();
    sheet->setDelegate(&answers);
    // With no offered time own call starts ticked, and Set would save "own" instead of asking.
    sheet->ownCallChanged(false);
    sheet->tfTime()->clear();
    sheet->setTime();
    EXPECT_TRUE(answers.saves.isEmpty());
    ASSERT_NE(sheet->popover(), nullptr);
    auto* alert = qobject_cast<AlertViewController*>(sheet->popover()->contentWidget());
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->message(), QStringLiteral("Please select a time."));
    // Pressing the alert's button must also remove the popover from the sheet.
    alert->alertPanelButtonClicked(1);
    EXPECT_EQ(sheet->popover(), nullptr);
    sheet->cancel();
    EXPECT_EQ(answers.cancels, 1);
}

// The two locales write times differently, 12-hour with AM/PM and 24-hour, so both tests cover
// each form.
INSTANTIATE_TEST_SUITE_P(Locales, CallSheetSetCallTimeTest, ::testing::Values("en_US", "de_DE"));

}  // namespace
}  // namespace tarvo
