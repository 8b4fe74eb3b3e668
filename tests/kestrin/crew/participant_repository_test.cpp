// The participant repository on a real file: the delete guard, the revival of a removed
// participant, the file creator, the call sheet's and the reports' participant lists, and the
// record text in which a participant row travels to the peers.

#include "kestrin/crew/participant_repository.h"

#include "crew_fixture.h"
#include "kestrin/core/record_text.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/crew/participant_invitations.h"
#include "kestrin/crew/participant_lookups.h"
#include "support/files/record_keys.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::keysOf;

// One guest passes through the refusals in turn: addressee of a comment, poster of a comment, then
// current user. Between them the guard must answer yes again, so that a later refusal can't be the
// leftover of an earlier one.
TEST(ParticipantRepository, TheDeleteGuard) {
    tarvo::test::CrewFile crew;
    const QString guest = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    EXPECT_TRUE(isOKToDeleteParticipantUUID(crew.production(), guest));

    // The poster or addressee of a live forum comment is not deletable; once the comment is
    // deleted it is.
    const struct {
        const char* comment;
        // The placeholder stands in a different column in the two statements. In the first the
        // guest is the addressee and 'someone' the poster, in the second the other way round, so a
        // guard that looked at just one of the columns would fail one of the two rounds.
        const char* insert;
    } comments[] = {
        {"comment-1",
         "INSERT INTO tblObjectForum (ObjectForumUUID, PostedByUUID, DirectedToUUID) "
         "VALUES ('comment-1', 'someone', ?)"},
        {"comment-2",
         "INSERT INTO tblObjectForum (ObjectForumUUID, PostedByUUID, DirectedToUUID) "
         "VALUES ('comment-2', ?, 'someone')"},
    };
    for (const auto& c : comments) {
        // Both rounds run the same lines, so the trace puts the comment's key into a failure
        // message to tell which column was being tried.
        SCOPED_TRACE(c.comment);
        crew.file().execute(c.insert, {guest});
        EXPECT_FALSE(isOKToDeleteParticipantUUID(crew.production(), guest));
        crew.markDeleted("tblObjectForum", "ObjectForumUUID", QString::fromLatin1(c.comment));
        // Without this return to yes, comment-1 could still be blocking the guest in the second
        // round, and the test of the poster column would pass for the wrong reason.
        EXPECT_TRUE(isOKToDeleteParticipantUUID(crew.production(), guest));
    }

    // The file creator and the current user never are.
    EXPECT_FALSE(isOKToDeleteParticipantUUID(crew.production(), crew.ownerUUID()));
    // The guest left the loop deletable. Its row gets the account key first, and then that same
    // key is made the current user's, so the refusal below can come from nothing but the guest
    // being the current user.
    crew.file().execute(
        "UPDATE tblParticipant SET TarvoSystemUserUUID = 'guest-1' WHERE "
        "ParticipantUUID = ?",
        {guest});
    setCurrentUserForTarvoSystemUserUUID(crew.production(), QStringLiteral("guest-1"));
    EXPECT_FALSE(isOKToDeleteParticipantUUID(crew.production(), guest));
}

// The guest is set up as in the delete guard test, where it was deletable at once. Here the forum
// table is dropped before the question, so the refusal comes from the failed lookup: an error
// counts as a no, which at worst keeps a participant that could have gone.
TEST(ParticipantRepository, AGuardThatCannotAskKeepsTheParticipant) {
    tarvo::test::CrewFile crew;
    const QString guest = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    crew.file().execute("DROP TABLE tblObjectForum");
    EXPECT_FALSE(isOKToDeleteParticipantUUID(crew.production(), guest));
}

// The participant is soft-deleted, so its row is still in the table and can be brought back under
// the same key. The lookup for deleted participants has to say yes before the restore and no after
// it.
TEST(ParticipantRepository, RestoringARemovedParticipantIsLoggedForPeers) {
    tarvo::test::CrewFile crew;
    const QString guest = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    crew.markDeleted("tblParticipant", "ParticipantUUID", guest);
    // The file is published before the restore, since it is the restore's change that must show in
    // the change log read below.
    crew.publish();
    EXPECT_TRUE(deletedParticipantExistsForParticipantUUID(crew.production(), guest));
    EXPECT_TRUE(restoreParticipantUUID(crew.production(), guest));
    EXPECT_FALSE(deletedParticipantExistsForParticipantUUID(crew.production(), guest));
    // Exactly one update row is wanted for this key and column. A restore that changed the flag
    // without logging it would give 0 and the peers would go on treating the participant as
    // removed; one that logged twice would give 2.
    EXPECT_EQ(crew.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'U' AND "
                         "RecordUUID = ? AND ColumnName = 'DeletedFlag'",
                         {guest}),
              1);
    // A key with no row is reported as a failure, so a caller can tell "nothing to restore" from a
    // restore that took place.
    EXPECT_FALSE(restoreParticipantUUID(crew.production(), QStringLiteral("no-such-key")));
}

// The owner flags are deliberately set against the facts: Ann gets 1 and the real creator 0. The
// lookups must still name the creator, which shows that FileOwnerFlag doesn't decide the answer.
TEST(ParticipantRepository, FileCreatorAndOwner) {
    tarvo::test::CrewFile crew;
    const QString owner = crew.ownerUUID();
    const QString other = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    crew.file().execute("UPDATE tblParticipant SET FileOwnerFlag = 1 WHERE ParticipantUUID = ?",
                        {other});
    crew.file().execute("UPDATE tblParticipant SET FileOwnerFlag = 0 WHERE ParticipantUUID = ?",
                        {owner});
    // The next line dereferences the result, so an empty one has to stop the test here instead of
    // crashing it.
    ASSERT_TRUE(getFileOwner(crew.production()));
    EXPECT_EQ(getFileOwner(crew.production())->participantUUID(), owner);
    const auto creator = retainFileCreator(crew.production());
    ASSERT_TRUE(creator);
    // The record is handed over with a single use, which belongs to this test, although
    // getFileOwner has been called twice before it.
    EXPECT_EQ(creator->userCount(), 1);
    // The creator was retained on its own and not through a RetainedRecords list, so its use is
    // given back by hand. It is wrapped in a one-element list because releaseRecords takes a list.
    releaseRecords(crew.production(), RecordList<Participant>{creator}, false);
    EXPECT_TRUE(hasScriptManager(crew.production()));

    // With the creator soft-deleted both lookups come back empty. Ann is still live and still
    // carries the owner flag, yet she isn't offered as a substitute, so callers must be ready for
    // a file without an owner.
    crew.markDeleted("tblParticipant", "ParticipantUUID", owner);
    EXPECT_FALSE(retainFileCreator(crew.production()));
    EXPECT_FALSE(getFileOwner(crew.production()));
}

// Three scheduled rows on one day must come out as one participant. Ann's two live rows, call-1
// and call-2, collapse into one entry, and Bo's call-3 drops out because the scheduled row is
// deleted.
TEST(ParticipantRepository, ACallSheetGoesOnlyToLiveScheduledCrew) {
    tarvo::test::CrewFile crew;
    const QString kept = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    // Bo's own participant row stays live throughout this test. What is removed is his place on
    // the day, so the filter has to look at the scheduled row's DeletedFlag.
    const QString removed = crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Ek"));
    const char* insert =
        "INSERT INTO tblScheduledParticipant (ScheduledParticipantUUID, StripBoardDayUUID, "
        "ParticipantUUID, DeletedFlag) VALUES (?, 'day-1', ?, ?)";
    crew.file().execute(insert, {QStringLiteral("call-1"), kept, QStringLiteral("0")});
    crew.file().execute(insert, {QStringLiteral("call-2"), kept, QStringLiteral("0")});
    crew.file().execute(insert, {QStringLiteral("call-3"), removed, QStringLiteral("1")});
    RetainedRecords<Participant> list(crew.production());
    retainParticipantsScheduledForCallSheetForStripBoardDayUUID(crew.production(), list.list(),
                                                                QStringLiteral("day-1"));
    EXPECT_EQ(keysOf(list.list()), QStringList({kept}));
}

// Four people cover the cases: Ann has a title above the line, Bo one below it, Cy one that is
// soft-deleted, and the file's owner has none. Cy must appear in neither list.
TEST(ParticipantRepository, LinesOfTheCrew) {
    tarvo::test::CrewFile crew;
    // In this test the name production holds a department's key; the production itself is reached
    // through crew.production().
    const QString production = crew.addDepartment(QStringLiteral("Producers"), 1);
    const QString camera = crew.addDepartment(QStringLiteral("Lenses"), 2);
    // The last argument puts a title above the line. The other titles leave it out and so fall
    // below the line.
    const QString producer = crew.addTitle(production, QStringLiteral("Line Producer"), 1, true);
    const QString operatorTitle = crew.addTitle(camera, QStringLiteral("Operator"), 1);
    const QString deletedTitle = crew.addTitle(camera, QStringLiteral("Loader"), 2);
    // The title is deleted before Cy is given it, so Cy's row names a title that exists but isn't
    // live. That is a different case from the owner's, who names none and is counted below the
    // line.
    crew.markDeleted("tblDepartmentParticipantTitle", "DepartmentParticipantTitleUUID",
                     deletedTitle);
    const QString ann = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const QString bo = crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Ek"));
    const QString cy = crew.addParticipant(QStringLiteral("Cy"), QStringLiteral("Berg"));
    const char* setTitle =
        "UPDATE tblParticipant SET DepartmentParticipantTitleUUID = ? WHERE ParticipantUUID = ?";
    crew.file().execute(setTitle, {producer, ann});
    crew.file().execute(setTitle, {operatorTitle, bo});
    crew.file().execute(setTitle, {deletedTitle, cy});

    RetainedRecords<Participant> above(crew.production());
    retainAboveTheLineParticipants(crew.production(), above.list());
    EXPECT_EQ(keysOf(above.list()), QStringList({ann}));
    RetainedRecords<Participant> below(crew.production());
    retainBelowTheLineParticipants(crew.production(), below.list());
    // The participants without a title first (the owner), then Bo; Cy's title is deleted.
    EXPECT_EQ(keysOf(below.list()), QStringList({crew.ownerUUID(), bo}));

    // Two live titles are already held by live people, but neither is flagged for the report
    // header yet, so the text is empty.
    EXPECT_EQ(progressReportParticipants(crew.production()), QString());
    // One title from above the line and one from below it are flagged together, because the report
    // header takes both sides.
    crew.file().execute(
        "UPDATE tblDepartmentParticipantTitle SET "
        "OskelarIncludeInReportHeaderFlag = 1 WHERE DepartmentParticipantTitleUUID "
        "IN (?, ?)",
        {producer, operatorTitle});
    // An entry is the person's full name, a comma and the title; entries are joined by " * " with
    // no separator after the last one.
    EXPECT_EQ(progressReportParticipants(crew.production()),
              QStringLiteral("Ann Lee, Line Producer * Bo Ek, Operator"));
}

// Both people get the same sharing status, and then one of them is soft-deleted. Whatever the
// lists leave out is therefore left out because of the deletion and not because of the status.
TEST(ParticipantRepository, InvitationLists) {
    tarvo::test::CrewFile crew;
    const QString pending = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const QString deleted = crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Ek"));
    crew.file().execute(
        "UPDATE tblParticipant SET DataSharingStatus = 1 WHERE ParticipantUUID "
        "IN (?, ?)",
        {pending, deleted});
    crew.markDeleted("tblParticipant", "ParticipantUUID", deleted);
    EXPECT_TRUE(anyUninvitedParticipants(crew.production()));
    RetainedRecords<Participant> toInvite(crew.production());
    retainUninvitedParticipants(crew.production(), toInvite.list(), false);
    EXPECT_EQ(keysOf(toInvite.list()), QStringList({pending}));
    // The same status puts Ann in this list as well as in the one of people to invite. The two
    // lists overlap, so code that handles both must not take them as separate groups.
    RetainedRecords<Participant> sharing(crew.production());
    retainDataSharingParticipants(crew.production(), sharing.list());
    EXPECT_EQ(keysOf(sharing.list()), QStringList({pending}));

    // Only an actor waiting for an invitation still answers yes.
    crew.file().execute("UPDATE tblParticipant SET DataSharingStatus = 0");
    // The answer has to turn to no first, with no participant waiting. Otherwise the yes after the
    // actor is added could still come from a participant.
    EXPECT_FALSE(anyUninvitedParticipants(crew.production()));
    // Just the key and the status are given. The actor needs no participant row to count, so the
    // question covers two tables.
    crew.file().execute("INSERT INTO tblActor (ActorUUID, DataSharingStatus) VALUES ('a', 5)");
    EXPECT_TRUE(anyUninvitedParticipants(crew.production()));
}

// Two participants accepted today and one yesterday, and the text must name the three alike. A
// query limited to today's date would lose Cy, whose key is the last one expected.
TEST(ParticipantRepository, AcceptedButNotSharingWhateverTheDayOfAcceptance) {
    tarvo::test::CrewFile crew;
    const QString today = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const QString later = crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Ek"));
    const QString yesterday = crew.addParticipant(QStringLiteral("Cy"), QStringLiteral("Berg"));
    // The date is taken in UTC, and the zeros in the pattern are plain characters that QDate
    // copies as they stand. The stored value is therefore midnight, for example "2024-03-07
    // 00:00:00".
    const QString stamp =
        QDateTime::currentDateTimeUtc().date().toString(QStringLiteral("yyyy-MM-dd 00:00:00"));
    const QString before = QDateTime::currentDateTimeUtc().date().addDays(-1).toString(
        QStringLiteral("yyyy-MM-dd 00:00:00"));
    const char* accept =
        "UPDATE tblParticipant SET DataSharingStatus = 99, "
        "InvitationAcceptedDate = ? WHERE ParticipantUUID = ?";
    crew.file().execute(accept, {stamp, today});
    crew.file().execute(accept, {stamp, later});
    // The text expected below puts a bar after each key, the last one included. Splitting it on
    // the bar therefore gives an empty piece at the end.
    crew.file().execute(accept, {before, yesterday});
    // An acceptance not reported on its day stays listed until a report succeeds.
    EXPECT_EQ(acceptedButNotSharingParticipantUUIDs(crew.production()),
              today + u'|' + later + u'|' + yesterday + u'|');
    // An acceptance date alone doesn't take a person off this list: the three rows have one and
    // are still counted as invited.
    RetainedRecords<Participant> invited(crew.production());
    retainInvitedNotAcceptedParticipants(crew.production(), invited.list());
    EXPECT_TRUE(invited.list().size() == 3);
}

// The lookups differ in how they treat upper and lower case, and a caller has to pass each the
// form it expects. The account key is stored here as ABC-12 so that the difference shows.
TEST(ParticipantRepository, LookupsByAccountAndAddress) {
    tarvo::test::CrewFile crew;
    const QString upper =
        crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("ABC-12"));
    // This lookup finds the row by the lower-case form of the key and not by the text as stored,
    // so abc-12 succeeds where ABC-12 fails.
    EXPECT_FALSE(getParticipantForTarvoSystemUserUUID(crew.production(), QStringLiteral("ABC-12")));
    ASSERT_TRUE(getParticipantForTarvoSystemUserUUID(crew.production(), QStringLiteral("abc-12")));
    // The yes-or-no check works the other way: it wants the key exactly as stored, so the two
    // answers are the reverse of those above.
    EXPECT_TRUE(isParticipantForTarvoSystemUserUUID(crew.production(), QStringLiteral("ABC-12")));
    EXPECT_FALSE(isParticipantForTarvoSystemUserUUID(crew.production(), QStringLiteral("abc-12")));
    // The stored address mixes upper and lower case and so does the one asked for, in other
    // places. A match therefore needs both sides to be compared without regard to case.
    crew.file().execute(
        "UPDATE tblParticipant SET EmailAddress = 'Ann@Example.org' WHERE ParticipantUUID = ?",
        {upper});
    const auto byMail =
        getParticipantForEmailAddress(crew.production(), QStringLiteral("ANN@example.ORG"));
    ASSERT_TRUE(byMail);
    EXPECT_EQ(byMail->participantUUID(), upper);
}

// The unit's people: each person with a live membership once (two memberships, one person), not a
// removed member, a removed person or another unit's member.
TEST(ParticipantRepository, TheUnitsPeopleAreItsLiveMembers) {
    // Five people stand for the cases: Ann with two memberships, Bo with one, Cy with a deleted
    // one, Di deleted herself, and Ed in the other unit.
    tarvo::test::CrewFile crew;
    const QString unit = crew.addUnit(QStringLiteral("Second"), 2);
    const QString other = crew.addUnit(QStringLiteral("Third"), 3);
    const QString camera = crew.addDepartment(QStringLiteral("Camera"), 1);
    const QString grip = crew.addDepartment(QStringLiteral("Grip"), 2);
    const QString ann = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    const QString bo = crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Ek"));
    const QString cy = crew.addParticipant(QStringLiteral("Cy"), QStringLiteral("Berg"));
    const QString di = crew.addParticipant(QStringLiteral("Di"), QStringLiteral("Oja"));
    const QString ed = crew.addParticipant(QStringLiteral("Ed"), QStringLiteral("Aho"));
    crew.addMembership(ann, unit, camera);
    crew.addMembership(ann, unit, grip);
    crew.addMembership(bo, unit, grip);
    // addMembership returns the new row's key, which goes straight into the delete. Cy himself
    // stays live and just the membership is gone.
    crew.markDeleted("tblUnitParticipant", "UnitParticipantUUID",
                     crew.addMembership(cy, unit, camera));
    crew.addMembership(di, unit, camera);
    // The reverse of Cy's case: Di's membership stays live while her participant row is deleted.
    // Checking the membership's flag alone would let her through.
    crew.markDeleted("tblParticipant", "ParticipantUUID", di);
    crew.addMembership(ed, other, camera);

    RetainedRecords<Participant> people(crew.production());
    retainParticipantsForUnitUUID(crew.production(), people.list(), unit);
    // Both sides are sorted before they are compared, so the test fixes who is in the list and
    // leaves the order of the list open.
    QStringList keys = keysOf(people);
    keys.sort();
    QStringList expected{ann, bo};
    expected.sort();
    EXPECT_EQ(keys, expected);
}

// The permanent account replaces the temporary one on every row that holds it exactly.
TEST(ParticipantRepository, ATemporaryAccountBecomesThePermanentOne) {
    // Two accounts differ in nothing but their case. After the change from temp-1 to user-9 Ann's
    // row must hold the new key, while Bo's TEMP-1 stays as it was, or he would be given another
    // person's account.
    tarvo::test::CrewFile crew;
    const QString temporary =
        crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"), QStringLiteral("temp-1"));
    const QString otherCase =
        crew.addParticipant(QStringLiteral("Bo"), QStringLiteral("Ek"), QStringLiteral("TEMP-1"));
    updateTempTarvoSystemUserUUIDWithPermanentUUID(crew.production(), QStringLiteral("temp-1"),
                                                   QStringLiteral("user-9"));
    // The values are read from the table itself and not from loaded records, so the test sees what
    // was stored.
    const char* account =
        "SELECT TarvoSystemUserUUID FROM tblParticipant WHERE ParticipantUUID = ?";
    EXPECT_EQ(crew.file().queryText(account, {temporary}), QStringLiteral("user-9"));
    EXPECT_EQ(crew.file().queryText(account, {otherCase}), QStringLiteral("TEMP-1"));
}

// Fields 1 to 33 after the key: dates in their shown form (empty for none), the last field,
// CallSheetSortOrder, without a closing marker.
TEST(ParticipantRepository, RecordTextOfAParticipant) {
    tarvo::test::CrewFile crew;
    const QString key = crew.addParticipant(QStringLiteral("Ann"), QStringLiteral("Lee"));
    auto participant = loadRecord<Participant>(crew.production(), key);
    // The setter reports whether it took the date, and a refused date would make the later checks
    // of field 20 meaningless, so the test stops here if it fails.
    ASSERT_TRUE(participant->setInvitationSentDate(QStringLiteral("03/07/2024")));
    participant->setCallSheetSortOrder(4);
    // The text is asked for by key below, without this object being passed, so the changes have to
    // be in the file first.
    ASSERT_TRUE(participant->save());
    // The token goes into the markers: <v~!> stands between a field's number and its value, and
    // <c~!> between one field and the next.
    const QString token = QStringLiteral("~!");
    const std::optional<QString> text =
        dataSharingInsertFor(crew.production(), Participant::tableDef(), token, key);
    ASSERT_TRUE(text);
    // Read as pairs of number and value: field 1 is 0, field 2 the production's key, field 3 is
    // empty, field 4 is Ann and field 5 is Lee. An empty field keeps its number and markers, so
    // the fields after it don't shift.
    EXPECT_TRUE(text->startsWith(QStringLiteral("1<v~!>0<c~!>2<v~!>") +
                                 crew.production().productionUUID() +
                                 QStringLiteral("<c~!>3<v~!><c~!>4<v~!>Ann<c~!>5<v~!>Lee<c~!>")))
        << text->toStdString();
    EXPECT_TRUE(text->contains(QStringLiteral("<c~!>16<v~!><c~!>17<v~!><c~!>18<v~!>1<c~!>")));
    EXPECT_TRUE(text->contains(QStringLiteral("<c~!>20<v~!>03/07/2024<c~!>21<v~!><c~!>")));
    // The text ends with the value itself. A reader that looks for a closing marker after each
    // field would miss the 4 set above.
    EXPECT_TRUE(text->endsWith(QStringLiteral("<c~!>33<v~!>4"))) << text->toStdString();
    // One value marker for each of the 33 fields, empty ones included. A column added to or taken
    // from the row's text changes this count, and the numbers in the checks above may move with
    // it.
    EXPECT_EQ(text->count(QStringLiteral("<v~!>")), 33);
    // Asking for a single column gives the date in the same form as field 20 of the whole row, so
    // an insert and a later update carry it alike.
    EXPECT_EQ(columnValueFor(crew.production(), Participant::tableDef(),
                             QStringLiteral("InvitationSentDate"), key),
              QStringLiteral("03/07/2024"));
}

}  // namespace
}  // namespace kestrin
