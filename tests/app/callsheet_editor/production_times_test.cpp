// The production-times pane on a real file: a typed wrap time reaches the crew who wrap with that
// department, a picked one stays on the day; penalties move the crew who had the day's count;
// nonsense is refused with the "Time" alert.

#include "app/callsheet_editor/production_times_view_controller.h"
#include "app/callsheet_panels/call_sheet_time_field.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/scheduled_participant.h"
#include "support/locale_guard.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QLineEdit>

namespace tarvo {
namespace {

using Field = ProductionTimes::Field;

class TimesFixture : public test::CallSheetEditorFixture {
public:
    TimesFixture() {
        day = addDay(1, 1);
        // The wrap types matter together with those of the titles below: camera has 3 and grip has
        // 10.
        file().execute(
            "INSERT INTO tblDepartment (DepartmentUUID, Title, SortOrder, "
            "DefaultWrapTimeType) VALUES ('camera', 'Camera', 1, 3), ('grip', "
            "'Grip', 2, 10)");
        // The titles cover the ways a wrap type is settled. The operator's own 3 matches camera's;
        // the loader's 10 leaves it to the department, which gives camera's 3; the boom's 2 is a
        // different type although the title is in camera; the key grip has 10 in a department that
        // also has 10.
        file().execute(
            "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
            "DepartmentUUID, Title, DefaultWrapTimeType) VALUES ('operator', 'camera', "
            "'Operator', 3), ('loader', 'camera', 'Loader', 10), ('boom', 'camera', 'Boom', 2), "
            "('key-grip', 'grip', 'Key Grip', 10)");
        file().execute(
            "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
            "DepartmentUUID) VALUES ('sd-camera', ?, 'camera'), ('sd-grip', ?, 'grip')",
            {day->key(), day->key()});
        // The last number is the person's meal penalties. Two people start at 1 and the others at
        // 0 and 3, so a change of the day's count from 1 can be told from a change to everyone.
        addCrew("ann", "sd-camera", "operator", 1);
        addCrew("bo", "sd-camera", "loader", 0);
        addCrew("cy", "sd-camera", "boom", 1);
        addCrew("di", "sd-grip", "key-grip", 3);
    }
    void addCrew(const char* name, const char* department, const char* title, int penalties) {
        // One short name serves as the key of both the scheduled person and the participant, so
        // person("ann") finds the row again.
        const QString key = QLatin1String(name);
        file().execute(
            "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, "
            "StripBoardDayUUID, ParticipantUUID, MealPenalties) VALUES (?, ?, ?, ?)",
            {key, day->key(), key, QString::number(penalties)});
        // This second row ties the person to a scheduled department and a title. The wrap type is
        // reached through it, as the scheduled person's row names neither.
        file().execute(
            "INSERT INTO tblScheduledDepartmentParticipant (ScheduledDepartmentParticipantUUID, "
            "ScheduledDepartmentUUID, ScheduledParticipantUUID, DepartmentParticipantTitleUUID) "
            "VALUES (?, ?, ?, ?)",
            {QStringLiteral("sdp-") + key, QLatin1String(department), key, QLatin1String(title)});
    }
    kestrin::ScheduledParticipantPtr person(const char* name) {
        // The person is loaded by key at every call, so a check made after a change does not look
        // at a record the test took earlier.
        return kestrin::loadRecord<kestrin::ScheduledParticipant>(production(),
                                                                  QLatin1String(name));
    }
    kestrin::StripBoardDayPtr day;
};

TEST(ProductionTimesTest, ATypedWrapTimeReachesTheCrewWhoWrapWithThatDepartmentAPickedOneNot) {
    // The time is typed with "PM", so the locale has to be one that writes times this way.
    test::LocaleGuard locale("en_US");
    TimesFixture fixture;
    test::TestPaneHost host(&fixture.production());
    ProductionTimesViewController pane;
    pane.setCallSheetViewController(&host);
    pane.setStripBoardDay(fixture.day);
    QLineEdit* camera = pane.field(Field::CameraWrap);
    camera->setText(QStringLiteral("7:45 PM"));
    pane.controlTextDidEndEditing(camera);
    // The day stores the time in 24-hour form with seconds, so 7:45 PM becomes 19:45:00.
    EXPECT_EQ(fixture.day->cameraWrapTime(), QStringLiteral("19:45:00"));
    EXPECT_EQ(fixture.person("ann")->timeOut(), QStringLiteral("19:45:00"));
    // bo's title has type 10 and camera has 3, so bo wraps with camera. di also has 10, but grip's
    // own 10 does not lead to camera, and di's time stays empty.
    EXPECT_EQ(fixture.person("bo")->timeOut(), QStringLiteral("19:45:00"));
    EXPECT_EQ(fixture.person("cy")->timeOut(), QString());
    EXPECT_EQ(fixture.person("di")->timeOut(), QString());

    // Picked, a wrap time is written to the day alone.
    QLineEdit* sound = pane.field(Field::SoundWrap);
    // The stored form is turned into the field's own text first, because the pane reads the time
    // back from the field.
    sound->setText(CallSheetTimeField::shownTime(QStringLiteral("20:10:00")));
    // This is the call that ends a pick; the first argument can be null here because the time is
    // taken from the field.
    pane.selectTimeViewSelectedTimeForTextField(nullptr, sound);
    EXPECT_EQ(fixture.day->soundWrapTime(), QStringLiteral("20:10:00"));
    EXPECT_EQ(fixture.person("cy")->timeOut(), QString());
    camera->setText(CallSheetTimeField::shownTime(QStringLiteral("21:00:00")));
    pane.selectTimeViewSelectedTimeForTextField(nullptr, camera);
    EXPECT_EQ(fixture.day->cameraWrapTime(), QStringLiteral("21:00:00"));
    // The day has moved on to 21:00 while ann keeps the 19:45 from the typed entry, which shows
    // that the pick did not spread.
    EXPECT_EQ(fixture.person("ann")->timeOut(), QStringLiteral("19:45:00"));

    // Clearing the field goes through the typed path, yet it empties the day's time alone: ann's
    // 19:45 is not wiped.
    camera->setText(QString());
    pane.controlTextDidEndEditing(camera);
    EXPECT_EQ(fixture.day->cameraWrapTime(), QString());
    EXPECT_EQ(fixture.person("ann")->timeOut(), QStringLiteral("19:45:00"));
}

TEST(ProductionTimesTest, NonsenseIsRefusedAndPenaltiesMoveOnlyTheDaysCount) {
    TimesFixture fixture;
    // The day starts at 1, the same count as ann and cy, and is saved before the pane gets it.
    fixture.day->setMealPenalties(1);
    ASSERT_TRUE(fixture.day->save());
    test::TestPaneHost host(&fixture.production());
    QWidget window;
    // The pane is created on the heap because its parent window deletes it.
    auto* pane = new ProductionTimesViewController(&window);
    window.show();
    pane->setCallSheetViewController(&host);
    pane->setStripBoardDay(fixture.day);
    QLineEdit* first = pane->field(Field::FirstShot);
    first->setText(QStringLiteral("soonish"));
    pane->controlTextDidEndEditing(first);
    // The refused text leaves the day's field empty; no part of it is stored.
    EXPECT_EQ(fixture.day->firstShotTime(), QString());
    // The test must stop here without a popover, as the next statement goes through the pointer.
    ASSERT_NE(pane->popover(), nullptr);
    qobject_cast<AlertViewController*>(pane->popover()->contentWidget())
        ->alertPanelButtonClicked(1);

    // The index is the number of penalties. Going from 1 to 2 takes along those who had exactly 1,
    // ann and cy; bo with 0 and di with 3 have counts of their own and keep them.
    pane->cmbLunchPenalties()->setCurrentIndex(2);
    EXPECT_EQ(fixture.day->mealPenalties(), 2);
    EXPECT_EQ(fixture.person("ann")->mealPenalties(), 2);
    EXPECT_EQ(fixture.person("cy")->mealPenalties(), 2);
    EXPECT_EQ(fixture.person("bo")->mealPenalties(), 0);
    EXPECT_EQ(fixture.person("di")->mealPenalties(), 3);

    host.manager = false;
    // The day is handed over again after the role changes, so the pane is filled for a user who is
    // not a manager.
    pane->setStripBoardDay(fixture.day);
    pane->cmbLunchPenalties()->setCurrentIndex(4);
    // The box jumps back from 4 to the day's count, so it does not show a number that was never
    // stored.
    EXPECT_EQ(pane->cmbLunchPenalties()->currentIndex(), 2);
    EXPECT_EQ(fixture.day->mealPenalties(), 2);
    pane->cleanHouse();
    // Cleaning up must also let go of the crew the pane had loaded for the day.
    EXPECT_TRUE(pane->times().crew().empty());
}

}  // namespace
}  // namespace tarvo
