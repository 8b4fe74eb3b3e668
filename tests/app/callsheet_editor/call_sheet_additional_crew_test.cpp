// Additional crew picked for a department's title: one row per person however they were picked,
// a saved participant whose key names a live person is that person, people already listed are
// passed over, and a failed write keeps nothing.

#include "app/callsheet_editor/call_sheet_additional_crew.h"
#include "app/callsheet_editor/call_sheet_view_controller.h"
#include "app/callsheet_panels/call_sheet_participants_view_controller.h"
#include "app/crew_views/unit_select_participants_view_controller.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/production.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_participant.h"
#include "kestrin/records/participant.h"

#include <gtest/gtest.h>
#include <QLabel>
#include <QPushButton>

namespace tarvo {
namespace {

// Seeds a day with a 07:00 crew call, the Electric department scheduled on it and two
// participants. The tests build picks as the picker would hold them and send them through
// addPicked(), or drive the call sheet window and its picker to the same end, then count the live
// additional crew rows in the file. The result carries both a success flag and the created rows,
// and the two have to be read separately.
class CrewFixture : public test::CallSheetEditorFixture {
public:
    CrewFixture() {
        day = addDay(1, 1);
        day->setCrewCallTime(QStringLiteral("07:00:00"));
        // EXPECT rather than ASSERT, because a fatal assertion returns from its function and
        // cannot be used in a constructor.
        EXPECT_TRUE(day->save());
        file().execute(
            "INSERT INTO tblDepartment (DepartmentUUID, Title) VALUES ('elec', "
            "'Electric')");
        file().execute(
            "INSERT INTO tblScheduledDepartment (ScheduledDepartmentUUID, StripBoardDayUUID, "
            "DepartmentUUID) VALUES ('sd-elec', ?, 'elec')",
            {day->key()});
        // The name serves as both key and first name, so tests can find a person's rows by it.
        for (const char* name : {"ann", "bo"}) {
            file().execute("INSERT INTO tblParticipant (ParticipantUUID, FirstName) VALUES (?, ?)",
                           {QLatin1String(name), QLatin1String(name)});
        }
    }
    SelectParticipantForUnitPtr pick(const char* name) {
        auto entry = std::make_shared<SelectParticipantForUnit>();
        entry->participantSource = SelectParticipantForUnit::kProductionParticipant;
        entry->participant =
            kestrin::getRecordForUUID<kestrin::Participant>(production(), QLatin1String(name));
        entry->selected = true;
        return entry;
    }
    // The entry carries a master participant with just a key and no production participant, so the
    // person can be matched by that key alone.
    SelectParticipantForUnitPtr pickSaved(const char* key) {
        auto entry = std::make_shared<SelectParticipantForUnit>();
        entry->participantSource = SelectParticipantForUnit::kSavedParticipant;
        entry->masterParticipant = std::make_shared<kestrin::MasterParticipant>();
        entry->masterParticipant->setMasterParticipantUUID(QLatin1String(key));
        entry->selected = true;
        return entry;
    }
    CallSheetAdditionalCrewWrites add(const std::vector<SelectParticipantForUnitPtr>& entries) {
        return CallSheetAdditionalCrew::addPicked(production(), nullptr, *day,
                                                  QStringLiteral("sd-elec"),
                                                  QStringLiteral("rigging"), entries);
    }
    qint64 rows() {
        return file().queryInteger(
            "SELECT COUNT(*) FROM tblScheduledDepartmentParticipant WHERE "
            "AdditionalCrewFlag = 1 AND DeletedFlag = 0");
    }
    kestrin::StripBoardDayPtr day;
};

TEST(CallSheetAdditionalCrewTest, EachPersonGetsOneRowAndOnePresenceWithTheDaysCall) {
    CrewFixture fixture;
    // "ann" picked as herself and as the saved participant of her key.
    const CallSheetAdditionalCrewWrites writes =
        fixture.add({fixture.pick("ann"), fixture.pickSaved("ann"), fixture.pick("bo")});
    // Three entries give two rows: both picks of "ann" fall together, and "bo" is the second.
    ASSERT_TRUE(writes.written);
    EXPECT_EQ(writes.created.size(), 2u);
    EXPECT_EQ(fixture.rows(), 2);
    // The saved pick resolved to the existing participant and did not insert her again.
    EXPECT_EQ(fixture.file().queryInteger("SELECT COUNT(*) FROM tblParticipant WHERE "
                                          "ParticipantUUID = 'ann'"),
              1);
    // The person's presence on the day takes the day's crew call, 07:00, stored with the
    // 1970-01-01 date that time columns carry.
    EXPECT_EQ(fixture.file().queryText("SELECT CallTime FROM tblScheduledParticipant WHERE "
                                       "ParticipantUUID = 'bo'"),
              QStringLiteral("1970-01-01 07:00:00"));
    EXPECT_EQ(CallSheetAdditionalCrew::unitTitle(QStringLiteral("Electric"),
                                                 QStringLiteral("Rigging Electric")),
              QStringLiteral("Electric - Rigging Electric"));

    // Picking them again adds nothing.
    const CallSheetAdditionalCrewWrites again = fixture.add({fixture.pick("bo")});
    // Passing over people already listed counts as success, so an empty `created` does not mean
    // failure; callers have to look at `written`.
    EXPECT_TRUE(again.written);
    EXPECT_TRUE(again.created.empty());
    EXPECT_EQ(fixture.rows(), 2);
}

TEST(CallSheetAdditionalCrewTest, AFailedWriteKeepsNothingAndReportsNoRow) {
    CrewFixture fixture;
    // The trigger lets Ann's row in and refuses Bo's. RAISE(ABORT) undoes just the failing
    // statement, so Ann's rows disappear only if the whole addition is rolled back.
    fixture.file().execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblScheduledDepartmentParticipant WHEN "
        "NEW.ScheduledParticipantUUID IN (SELECT ScheduledParticipantUUID FROM "
        "tblScheduledParticipant WHERE ParticipantUUID = 'bo') BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    const CallSheetAdditionalCrewWrites writes =
        fixture.add({fixture.pick("ann"), fixture.pick("bo")});
    EXPECT_FALSE(writes.written);
    EXPECT_TRUE(writes.created.empty());
    EXPECT_EQ(fixture.rows(), 0);
    // The presence rows go as well, not just the department rows that the trigger guards.
    EXPECT_EQ(fixture.file().queryInteger("SELECT COUNT(*) FROM tblScheduledParticipant"), 0);
}

TEST(CallSheetAdditionalCrewTest, TheWindowsPickerInAdditionalCrewModeSavesThePickedPeople) {
    CrewFixture fixture;
    // The picker's title is made from this title and the department's, which gives "Electric -
    // Rigging Electric".
    fixture.file().execute(
        "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, "
        "DepartmentUUID, Title) VALUES ('rigging', 'elec', 'Rigging Electric')");
    fixture.file().execute(
        "INSERT INTO tblScheduledDepartmentAdditionalCrew (ScheduledDepartmentAdditionalCrewUUID, "
        "ScheduledDepartmentUUID, DepartmentParticipantTitleUUID, Quantity) VALUES ('line', "
        "'sd-elec', 'rigging', 2)");
    CallSheetViewController window(fixture.production(), nullptr);
    window.setStripBoardDay(fixture.day);
    // The crew pane is looked up among the shown panes, so its tab has to be chosen first.
    window.tabSegmentChanged(2);  // "Cast/Crew"
    CallSheetParticipantsViewController* crew = nullptr;
    for (CallSheetPane* pane : window.shownPanes()) {
        // The cast gives null for panes of other classes, which leaves `crew` untouched by them.
        if (auto* shown = qobject_cast<CallSheetParticipantsViewController*>(pane)) {
            crew = shown;
        }
    }
    ASSERT_NE(crew, nullptr);
    // The title comes first here and the scheduled department second, the reverse of addPicked();
    // both are plain strings, so the compiler would not notice a swap.
    window.callSheetParticipantsWantsToAddParticipants(QStringLiteral("rigging"),
                                                       QStringLiteral("sd-elec"));
    UnitSelectParticipantsViewController* picker = window.additionalCrewPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->selection().selectingForAdditionalCrew());
    EXPECT_EQ(picker->windowTitle(), QStringLiteral("Electric - Rigging Electric"));
    // The entries are shared pointers, so setting `selected` through them changes the picker's own
    // picks. Every entry is assigned, which also clears a pick that might have been set
    // beforehand.
    for (const auto& entry : picker->selection().participants()) {
        const QString key = entry->participantUUID();
        entry->selected = key == QLatin1String("ann") || key == QLatin1String("bo");
    }
    // A write that fails keeps the picker open with its picks and says so: closed, it would pass
    // the failure off as done.
    fixture.file().execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblScheduledDepartmentParticipant BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    // The first click meets the trigger and the second one, after the trigger is dropped, does
    // not. The picks are not set again in between, so the second click shows that they outlived
    // the failure.
    picker->cmdSave()->click();
    EXPECT_EQ(fixture.rows(), 0);
    EXPECT_TRUE(picker->isVisible());
    EXPECT_EQ(picker->problemLabel()->text(), QStringLiteral("The crew could not be added."));
    fixture.file().execute("DROP TRIGGER refuse");
    // No department, title or role checks in this mode: the rows go to the call sheet as picked.
    picker->cmdSave()->click();
    EXPECT_EQ(fixture.rows(), 2);
    // Two, not four: the failed attempt left nothing in the window's list of added crew.
    ASSERT_EQ(window.addedAdditionalCrew().size(), 2u);
    EXPECT_EQ(window.addedAdditionalCrew()[0]->departmentParticipantTitleUUID(),
              QStringLiteral("rigging"));
    EXPECT_FALSE(picker->isVisible());
    // The crew pane shows the new rows at once.
    EXPECT_GE(crew->rows()->rowOfMember(
                  window.addedAdditionalCrew()[0]->scheduledDepartmentParticipantUUID()),
              0);
}

}  // namespace
}  // namespace tarvo
