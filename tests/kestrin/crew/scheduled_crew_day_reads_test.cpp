// The crew pane's day read at once: the notes of the day's departments and lines (public or
// the reader's own, none of another day or a deleted department), and its titles.

#include "kestrin/crew/scheduled_crew_day_reads.h"
#include "kestrin/crew/scheduled_additional_crew_repository.h"
#include "kestrin/crew/scheduled_department_participant_repository.h"
#include "support/files/crew_call_day.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Six notes are written and three may come back: the public one on the department, the one on the
// line and the reader's own private one. The others fail on one point each: another owner's
// private note, a deleted department, another day.
TEST(ScheduledCrewNotes, TheDaysDepartmentAndLineNotesThatTheReaderMaySee) {
    tarvo::test::CrewCallDay fixture;
    const QString camera = fixture.addCodedDepartment("Camera", 1, 2);
    const QString block = fixture.addBlock(camera, 10);
    const QString line = fixture.addLine(block, fixture.addTitle("Loader", 1), 10);
    const QString gone = fixture.addBlock(camera, 10);
    // The same department is scheduled a second time on a second day of the same board, so the day
    // is what sets its note apart.
    const QString otherDay = fixture.addBlock(camera, 10, 0, fixture.addDay(fixture.boardA, 2));
    // The note is added first and then loaded to set its private flag and owner. Both must be
    // saved, since the read under test goes to the file.
    const auto note = [&](const QString& entity, const char* text, qint64 privateFlag,
                          const char* owner) {
        const QString key = fixture.addNote(entity, QString::fromLatin1(text), 1);
        auto stored = fixture.stored<Note>(key);
        EXPECT_TRUE(stored->setPrivateFlag(privateFlag));
        EXPECT_TRUE(stored->setNoteOwnerUUID(QString::fromLatin1(owner)));
        EXPECT_TRUE(stored->save());
    };
    note(block, "public", 0, "someone");
    note(line, "line", 0, "someone");
    // These two notes differ in text and owner alone. "me" is the reader passed to the call below,
    // so the first is shown and the second is not.
    note(block, "mine", 1, "me");
    note(block, "theirs", 1, "someone");
    note(gone, "of a deleted block", 0, "someone");
    note(otherDay, "of another day", 0, "someone");
    // The department is deleted after its note was written, and the note itself stays live. It has
    // to drop out because of what it belongs to.
    auto deleted = fixture.stored<ScheduledDepartment>(gone);
    ASSERT_TRUE(deleted->setDeletedFlag(1));
    ASSERT_TRUE(deleted->save());

    RecordList<Note> notes;
    retainScheduledCrewNotesForStripBoardDayUUIDNoteOwnerUUID(fixture.production(), notes,
                                                              fixture.day, "me");
    QStringList texts;
    for (const auto& each : notes) {
        texts << each->note();
    }
    // The texts are sorted, so the order in which the notes arrive isn't part of the test.
    texts.sort();
    EXPECT_EQ(texts, QStringList({"line", "mine", "public"}));
    // This is a plain list and not a RetainedRecords, so the notes retained into it are released
    // by hand.
    releaseRecords(fixture.production(), notes, false);
}

// One title comes from a crew member's assignment and one from an additional crew line. The title
// named Unused exists in the file but is held by neither, so it must not be read.
TEST(ScheduledCrewNotes, TheTitlesOfTheDaysCrewAndLinesOnly) {
    tarvo::test::CrewCallDay fixture;
    const QString block = fixture.addBlock(fixture.addCodedDepartment("Camera", 1, 2), 10);
    const QString focus = fixture.addTitle("Focus Puller", 1);
    const QString loader = fixture.addTitle("Loader", 2);
    fixture.addTitle("Unused", 3);
    const QString ann = fixture.addParticipant("Ann", "Archer");
    fixture.addParticipant("Ben", "Baker");
    const QString cat = fixture.addParticipant("Cat", "Cole");
    fixture.assign(block, fixture.addCall(ann, 10), focus);
    // Cat has a call on another day and no title, and Ben has no call at all. Neither may add
    // anything to the result.
    fixture.addCall(cat, 10, 0, fixture.addDay(fixture.boardA, 2));
    fixture.addLine(block, loader, 10);

    // The assignments and the lines of the day are read first, because the title read takes these
    // two lists and not a day. What they don't hold can't reach the titles.
    RetainedRecords<ScheduledDepartmentParticipant> assignments(fixture.production());
    retainScheduledDepartmentParticipantsForStripBoardDayUUID(fixture.production(),
                                                              assignments.list(), fixture.day);
    RetainedRecords<ScheduledDepartmentAdditionalCrew> lines(fixture.production());
    retainScheduledDepartmentAdditionalCrewsForStripBoardDayUUID(fixture.production(), lines.list(),
                                                                 fixture.day);
    RecordList<DepartmentParticipantTitle> titles;
    retainDepartmentParticipantTitlesOf(fixture.production(), titles, assignments.list(),
                                        lines.list());
    QStringList named;
    for (const auto& title : titles) {
        named << title->title();
    }
    named.sort();
    EXPECT_EQ(named, QStringList({"Focus Puller", "Loader"}));
    releaseRecords(fixture.production(), titles, false);
}

}  // namespace
}  // namespace kestrin
