// The strip editor's crew row on a real production file: "Name - Title" from the membership of
// the board's unit in the section's department, the notify method's text, a refill on any name
// change, and the edit button asking the delegate.

#include "app/crew_views/strip_participant_cell_view.h"
#include "crew_strips_fixture.h"
#include "kestrin/crew/crew_changes.h"

#include <QLabel>
#include <QPushButton>

namespace tarvo {
namespace {

class EditRequest : public StripParticipantCellDelegate {
public:
    void stripParticipantCellWantsToEditParticipant(StripParticipantCellView*) override { ++asked; }
    int asked = 0;
};

using StripParticipantCellTest = test::CrewStripsTest;

TEST_F(StripParticipantCellTest, RowTextsAndRefill) {
    struct Case {
        qint64 method;
        const char* text;
    };
    for (const Case& c :
         {Case{1, "Paper"}, Case{2, "Email"}, Case{3, "Scheduling App"}, Case{7, ""}}) {
        EXPECT_EQ(notifyMethodText(c.method), QString::fromUtf8(c.text));
    }
    const auto placed = addPlacedStrip(addGroup({}), {camera});
    const QString person = f.addParticipant(QStringLiteral("Anna"), QStringLiteral("Smith"));
    const QString membership = f.addMembership(person, f.mainUnitUUID, camera);
    f.file().execute(
        "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, DeletedFlag, "
        "DepartmentUUID, Title) VALUES ('op', 0, ?, 'Operator')",
        {camera});
    f.file().execute(
        "UPDATE tblUnitParticipant SET DepartmentParticipantTitleUUID = 'op' WHERE "
        "UnitParticipantUUID = ?",
        {membership});
    f.file().execute(
        "UPDATE tblParticipant SET DataMethod = 2, EmailAddress = 'anna@example.com' "
        "WHERE ParticipantUUID = ?",
        {person});
    const QString crewRow = f.addCrew(f.boardA, placed.sections.value(camera), person);

    EditRequest delegate;
    StripParticipantCellView cell(f.production());
    cell.setStripBoard(kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA));
    cell.setStripDepartment(kestrin::getRecordForUUID<kestrin::StripDepartment>(
        f.production(), placed.sections.value(camera)));
    cell.setDelegate(&delegate);
    cell.setStripBoardStripDepartmentParticipant(
        kestrin::getRecordForUUID<kestrin::StripBoardStripDepartmentParticipant>(f.production(),
                                                                                 crewRow));
    EXPECT_EQ(cell.lblNameTitle()->text(), QStringLiteral("Anna Smith - Operator"));
    EXPECT_EQ(cell.lblMethod()->text(), QStringLiteral("Email"));

    // Any participant's rename fills the row again.
    if (const auto cached = kestrin::recordForUUID<kestrin::Participant>(f.production(), person)) {
        cached->setLastName(QStringLiteral("Smythe"));
    }
    f.file().execute("UPDATE tblParticipant SET LastName = 'Smythe' WHERE ParticipantUUID = ?",
                     {person});
    Q_EMIT f.production().changes<kestrin::CrewChanges>().participantNameChanged(QString());
    EXPECT_EQ(cell.lblNameTitle()->text(), QStringLiteral("Anna Smythe - Operator"));
    cell.cmdEditParticipant()->click();
    EXPECT_EQ(delegate.asked, 1);
    cell.setStripBoardStripDepartmentParticipant(nullptr);
    EXPECT_EQ(cell.lblNameTitle()->text(), QStringLiteral("Anna Smythe - Operator"));
}

}  // namespace
}  // namespace tarvo
