// The texts of the strip editor's crew row on a real production file: "Name - Title" from the
// membership of the board's unit in the section's department, the contacts and the notify
// method's text.

#include "app/crew_views/strip_participant_texts.h"
#include "crew_strips_fixture.h"

namespace tarvo {
namespace {

using StripParticipantTextsTest = test::CrewStripsTest;

TEST_F(StripParticipantTextsTest, NameTitleContactsAndNotifyMethod) {
    struct Case {
        qint64 method;
        const char* text;
    };
    // Method 7 has no text of its own and must come back as an empty string, not as the text of
    // another method.
    for (const Case& c :
         {Case{1, "Paper"}, Case{2, "Email"}, Case{3, "Scheduling App"}, Case{7, ""}}) {
        EXPECT_EQ(notifyMethodText(c.method), QString::fromUtf8(c.text));
    }
    // The strip gets one section, for the camera department; its UUID is looked up by the
    // department's.
    const auto placed = addPlacedStrip(addGroup({}), {camera});
    const QString person = f.addParticipant(QStringLiteral("Anna"), QStringLiteral("Smith"));
    const QString membership = f.addMembership(person, f.mainUnitUUID, camera);
    // The title belongs to the department and the membership only points to it, so it takes both
    // this row and the update below to give Anna a title.
    f.file().execute(
        "INSERT INTO tblDepartmentParticipantTitle (DepartmentParticipantTitleUUID, DeletedFlag, "
        "DepartmentUUID, Title) VALUES ('op', 0, ?, 'Operator')",
        {camera});
    f.file().execute(
        "UPDATE tblUnitParticipant SET DepartmentParticipantTitleUUID = 'op' WHERE "
        "UnitParticipantUUID = ?",
        {membership});
    // DataMethod 2 is the number that the table above turns into "Email".
    f.file().execute(
        "UPDATE tblParticipant SET DataMethod = 2, EmailAddress = 'anna@example.com' "
        "WHERE ParticipantUUID = ?",
        {person});
    // The crew row names the board, the section and the person but no membership, so the title has
    // to be found through the unit and the department.
    const QString crewRow = f.addCrew(f.boardA, placed.sections.value(camera), person);

    const auto board = kestrin::getRecordForUUID<kestrin::StripBoard>(f.production(), f.boardA);
    const auto section = kestrin::getRecordForUUID<kestrin::StripDepartment>(
        f.production(), placed.sections.value(camera));
    const auto booking = kestrin::getRecordForUUID<kestrin::StripBoardStripDepartmentParticipant>(
        f.production(), crewRow);
    // The records are dereferenced below, so a missing one has to end the test here.
    ASSERT_TRUE(board && section && booking);
    const StripParticipantTexts texts =
        stripParticipantTexts(f.production(), *booking, *board, *section);
    EXPECT_EQ(texts.nameTitle, QStringLiteral("Anna Smith - Operator"));
    EXPECT_EQ(texts.email, QStringLiteral("anna@example.com"));
    EXPECT_EQ(texts.method, QStringLiteral("Email"));

    // Without a title of the membership the name stands alone.
    f.file().execute(
        "UPDATE tblUnitParticipant SET DepartmentParticipantTitleUUID = '' WHERE "
        "UnitParticipantUUID = ?",
        {membership});
    // The SQL above changes the stored row but not a record object already loaded, so the same
    // empty title is set on that object too; otherwise "Operator" could still be read from it.
    if (const auto cached =
            kestrin::recordForUUID<kestrin::UnitParticipant>(f.production(), membership)) {
        cached->setDepartmentParticipantTitleUUID(QString());
    }
    // The separator goes together with the title: "Anna Smith", not "Anna Smith - ".
    EXPECT_EQ(stripParticipantTexts(f.production(), *booking, *board, *section).nameTitle,
              QStringLiteral("Anna Smith"));
}

}  // namespace
}  // namespace tarvo
