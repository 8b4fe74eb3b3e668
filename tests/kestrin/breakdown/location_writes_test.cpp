// The locations views' writes on real files: a new location's owner and department, one field
// stored and announced by its kind, the delete asked again at the moment it runs, and the copy of
// a new location with its files into the saved locations, all or nothing.

#include "kestrin/breakdown/location_writes.h"

#include "kestrin/breakdown/breakdown_changes.h"
#include "kestrin/calendar/calendar_changes.h"
#include "kestrin/notes/attachment_from_file.h"
#include "kestrin/strips/location_record.h"
#include "support/announcement_log.h"
#include "support/files/master_file.h"
#include "support/files/strips_fixture.h"
#include "support/log_capture.h"
#include "support/signal_recorder.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

using namespace kestrin;

// Both participants get Grip as their permissions department, so that setting can't explain the
// different results below. The file owner's location is stored without a department, while Ville's
// is stored under Grip.
TEST(LocationWritesTest, ANewLocationIsKeptToTheDepartmentOfAUserWhoIsNotTheFileOwner) {
    StripsFixture f;
    const QString grip = f.addDepartment(QStringLiteral("Grip"), 1);
    const QString member = f.addParticipant(QStringLiteral("Ville"), QStringLiteral("K"), grip);
    const auto user = getRecordForUUID<Participant>(f.production(), member);
    user->setPermissionsDepartmentUUID(grip);
    f.owner->setPermissionsDepartmentUUID(grip);

    const auto byOwner = addLocationForParticipant(f.production(), *f.owner);
    const auto byMember = addLocationForParticipant(f.production(), *user);
    ASSERT_TRUE(byOwner && byMember);
    // The empty department is stored as an empty string and not as NULL, because in SQL a
    // comparison with '' never matches NULL and the count would then be 0.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblLocation WHERE DepartmentUUID = '' AND "
                      "LocationOwnerUUID = ?",
                      {f.owner->participantUUID()}),
              1);
    // Department and owner are tested in one row, so a location with Grip but the wrong owner does
    // not count.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblLocation WHERE DepartmentUUID = ? AND "
                      "LocationOwnerUUID = ?",
                      {grip, member}),
              1);
    // Cached with one use for the caller, every weekday available.
    EXPECT_EQ(getRecordForUUID<Location>(f.production(), byMember->key()), byMember);
    // The look-up on the line above has already returned this same object, so a count still at 1
    // also shows that getRecordForUUID adds no use of its own.
    EXPECT_EQ(byMember->userCount(), 1);
    EXPECT_EQ(byMember->sundayFlag(), 1);
}

// Names and the country reference announce the record by its key. A weekday of a production
// location announces a change of availability without a key, and a weekday of a saved location
// announces nothing, nor does the permit flag of either kind.
TEST(LocationWritesTest, AColumnIsStoredAndAnnouncedByItsKind) {
    StripsFixture f;
    MasterFile master;
    const auto location = addLocationForParticipant(f.production(), *f.owner);
    const auto saved = addMasterLocationForUser(master.masterData(), QStringLiteral("u1"));
    ASSERT_TRUE(location && saved);
    // RecordPtr lets locations and saved locations share one table of cases. The type given to
    // value matters too: an int is read back through integerAt and a string through textAt, so a
    // flag must be written here as a number.
    const struct {
        RecordPtr record;
        const char* column;
        QVariant value;
        QString announced;  // empty: nothing; a signal with the record's key
    } cases[] = {
        {location, "LocationName", QStringLiteral("Office"), "locationChanged " + location->key()},
        {location, "MasterCountryUUID", QStringLiteral("c1"), "locationChanged " + location->key()},
        {location, "MondayFlag", 0, QStringLiteral("availabilityChanged")},
        {location, "PermitRequiredFlag", 1, QString()},
        {saved, "LocationName", QStringLiteral("Barn"), "masterLocationChanged " + saved->key()},
        {saved, "PermitRequiredFlag", 1, QString()},
        {saved, "MasterCountryUUID", QStringLiteral("c2"), "masterLocationChanged " + saved->key()},
        {saved, "FridayFlag", 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.column);
        // A new log for each case keeps the announcements of earlier cases out of order(), which
        // is compared as a whole below.
        tarvo::test::AnnouncementLog log;
        // Each file announces its own records' changes, and only those.
        for (DatabaseObject* owner : {static_cast<DatabaseObject*>(&f.production()),
                                      static_cast<DatabaseObject*>(&master.masterData())}) {
            // Both files are followed for all three signals, also those they should not send. A
            // signal from the wrong file gets a label that no case expects, such as "production
            // masterLocationChanged", so it fails the comparison and shows where it came from.
            auto& changes = owner->changes<BreakdownChanges>();
            log.follow(changes, &BreakdownChanges::locationChanged,
                       owner == &f.production() ? QStringLiteral("locationChanged")
                                                : QStringLiteral("masterData locationChanged"));
            log.follow(changes, &BreakdownChanges::masterLocationChanged,
                       owner == &f.production() ? QStringLiteral("production masterLocationChanged")
                                                : QStringLiteral("masterLocationChanged"));
            log.follow(owner->changes<CalendarChanges>(), &CalendarChanges::availabilityChanged,
                       owner == &f.production() ? QStringLiteral("availabilityChanged")
                                                : QStringLiteral("masterData availabilityChanged"));
        }
        ASSERT_TRUE(changeLocationColumn(c.record, c.column, c.value));
        if (!c.announced.isEmpty()) {
            // The whole list is compared, so a second announcement fails the case just as a
            // missing one does.
            EXPECT_EQ(log.order(), QStringList{c.announced});
        } else {
            EXPECT_TRUE(log.order().isEmpty());
        }
        // The column's position is asked of the record's own table, since the same name, such as
        // LocationName, occurs in both tables and need not stand at the same place.
        const qint64 at = c.record->table().columnNumberForColumnName(std::string_view(c.column));
        const bool integer = c.value.typeId() == QMetaType::Int;
        // The value is checked on a record loaded by key, because c.record was itself just changed
        // and would not prove what was stored. The cast also picks the file: a Location comes from
        // the production, anything else from the master file. Both branches become a RecordPtr so
        // that the conditional has one type.
        auto again =
            std::dynamic_pointer_cast<Location>(c.record)
                ? RecordPtr(loadRecord<Location>(f.production(), c.record->key()))
                : RecordPtr(loadRecord<MasterLocation>(master.masterData(), c.record->key()));
        // The int of a flag case is widened to a long long before the comparison, so for
        // MondayFlag a 0 read from the record meets a 0 of the wide type. Text is compared as it
        // is.
        EXPECT_EQ(integer ? QVariant(again->integerAt(int(at))) : QVariant(again->textAt(int(at))),
                  integer ? QVariant(c.value.toLongLong()) : c.value);
    }
    // Not a column of the record, its key, or a record of another kind: nothing.
    EXPECT_FALSE(changeLocationColumn(location, "Title", QStringLiteral("x")));
    EXPECT_FALSE(changeLocationColumn(location, "LocationUUID", QStringLiteral("x")));
    EXPECT_FALSE(changeLocationColumn(f.owner, "FirstName", QStringLiteral("x")));
}

// A change that can't be stored must not stay in memory either, or the views would show a name the
// file doesn't hold.
TEST(LocationWritesTest, AFailedWriteLeavesTheRecordAsStoredAndAnnouncesNothing) {
    StripsFixture f;
    const auto location = addLocationForParticipant(f.production(), *f.owner);
    ASSERT_TRUE(location && changeLocationColumn(location, "LocationName", QStringLiteral("Barn")));
    // The trigger comes after "Barn" is stored, since it refuses updates of any location from here
    // on. RAISE(ABORT) makes the UPDATE statement fail, which is the failure the next change
    // meets.
    f.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblLocation BEGIN SELECT RAISE(ABORT, 'no'); END");
    LogCapture log;
    // The recorder starts after the first, successful change, so the expected count of 0 concerns
    // the refused one alone.
    tarvo::test::SignalRecorder spy(f.production().changes<BreakdownChanges>(),
                                    &BreakdownChanges::locationChanged);
    EXPECT_FALSE(changeLocationColumn(location, "LocationName", QStringLiteral("Office")));
    // The record was asked to become "Office" and must be back at "Barn", the last stored name.
    EXPECT_EQ(location->locationName(), QStringLiteral("Barn"));
    EXPECT_EQ(spy.count(), 0);
}

TEST(LocationWritesTest, ADeleteIsRefusedWhenAStripOrTheCompanyUsesTheLocationAtThatMoment) {
    StripsFixture f;
    const QString free = f.addLocation(QStringLiteral("Barn"), QString(), QString());
    const QString onStrip = f.addLocation(QStringLiteral("Pier"), QString(), QString());
    const QString company = f.addLocation(QStringLiteral("Studio"), QString(), QString());
    // The company's location is named by the production and not by a strip, so it tests a second,
    // separate reason to refuse.
    f.production().setProductionCompanyLocationUUID(company);
    // The strip names it after the question would have been shown.
    const auto strip = f.addStrip(QStringLiteral("Strip 1"));
    strip->setLocationUUID(onStrip);
    // The strip has to be saved before the deletes below, so that its use of the location is on
    // file when they ask.
    ASSERT_TRUE(strip->save());

    EXPECT_EQ(deleteUnusedLocation(f.production(), onStrip), LocationDeletion::InUse);
    EXPECT_EQ(deleteUnusedLocation(f.production(), company), LocationDeletion::InUse);
    EXPECT_EQ(deleteUnusedLocation(f.production(), free), LocationDeletion::Deleted);
    // Pier and Studio remain. This counts the whole table, so it relies on the fixture starting
    // without live locations.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblLocation WHERE DeletedFlag = 0"), 2);
    // A delete marks the row and keeps it: Barn can still be found by its key, with its flag at 1.
    EXPECT_EQ(f.count("SELECT DeletedFlag FROM tblLocation WHERE LocationUUID = ?", {free}), 1);
}

// Each test starts with the location "Harbour" in "Turku" in the production, with two attached
// files, and a master file to copy into. A failed ASSERT in SetUp keeps the test body from
// running, so the tests use location and attachments without checking them again.
class SavedCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        location = addLocationForParticipant(f.production(), *f.owner);
        ASSERT_TRUE(location);
        ASSERT_TRUE(changeLocationColumn(location, "LocationName", QStringLiteral("Harbour")));
        ASSERT_TRUE(changeLocationColumn(location, "City", QStringLiteral("Turku")));
        for (const char* name : {"map.png", "permit.pdf"}) {
            // The three zero bytes in the middle catch code that treats a file as a C string.
            // "map.png" gives 7 + 3 + 3 = 13 bytes, and a copy that stopped at the first zero
            // would keep 7.
            const QString path = folder.writeFile(QString::fromLatin1(name),
                                                  QByteArray(name) + QByteArray(3, '\0') + "end");
            auto attachment = addAttachmentToEntityUUID(f.production(), location->key(),
                                                        QString::fromLatin1(name), path, true);
            ASSERT_TRUE(attachment);
            attachments.push_back(attachment);
        }
    }
    // Binds the location's key to the statement's single placeholder, so it suits queries about
    // the copied location. A count over a whole table goes to master directly.
    qint64 masterCount(const char* sql) { return master.queryInteger(sql, {location->key()}); }

    // Members are destroyed in reverse order, so the location and attachments declared below let
    // go of their records while the files are still open. Keep the files first.
    StripsFixture f;
    MasterFile master;
    TempFolder folder;
    LocationPtr location;
    RecordList<Attachment> attachments;
};

TEST_F(SavedCopyTest, TheCopyKeepsTheKeysAndByteIdenticalFiles) {
    ASSERT_EQ(copyLocationToSavedLocations(master.masterData(), *location, attachments,
                                           QStringLiteral("u1")),
              SavedCopy::Copied);
    // In SQLite, || gives NULL as soon as one part is NULL, so the match also shows that all three
    // columns were filled.
    EXPECT_EQ(master.queryText("SELECT LocationName || '/' || City || '/' || TarvoSystemUserUUID "
                               "FROM tblMasterLocation WHERE MasterLocationUUID = ?",
                               {location->key()}),
              QStringLiteral("Harbour/Turku/u1"));
    for (const auto& attachment : attachments) {
        SCOPED_TRACE(attachment->description().toStdString());
        // hex() compares the bytes themselves; "map.png" must give 6D61702E706E67000000656E64 in
        // both files. The ending "/0/1" stands for a PrivateFlag of 0 and a Thumbnail that is
        // NULL.
        EXPECT_EQ(master.queryText("SELECT hex(FileObject) || '/' || EntityUUID || '/' || "
                                   "PrivateFlag || '/' || (Thumbnail IS NULL) FROM "
                                   "tblMasterAttachment WHERE MasterAttachmentUUID = ?",
                                   {attachment->key()}),
                  f.file().queryText("SELECT hex(FileObject) FROM tblAttachment WHERE "
                                     "AttachmentUUID = ?",
                                     {attachment->key()}) +
                      "/" + location->key() + "/0/1");
    }
}

TEST_F(SavedCopyTest, ANameTakenApartFromCaseCopiesNothing) {
    const auto other = addMasterLocationForUser(master.masterData(), QStringLiteral("u1"));
    // The other saved location has a key of its own, so the copy can be refused for nothing but
    // its name.
    ASSERT_TRUE(other && changeLocationColumn(other, "LocationName", QStringLiteral("HARBOUR")));
    EXPECT_EQ(copyLocationToSavedLocations(master.masterData(), *location, attachments,
                                           QStringLiteral("u1")),
              SavedCopy::NameTaken);
    // Asked by key, because the other location's row is in this table and a plain count would find
    // it.
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterLocation WHERE MasterLocationUUID = ?"),
              0);
    EXPECT_EQ(master.queryInteger("SELECT COUNT(*) FROM tblMasterAttachment"), 0);
}

// The clash is on the last attachment, so the location and the first file would go in without
// trouble if they were written in turn. They must not remain when the second one fails.
TEST_F(SavedCopyTest, AnAttachmentKeyHeldAlreadyWritesNothingAndKeepsThatRowsFile) {
    // A saved attachment under the second key, on another saved location, with its own file.
    master.execute(
        "INSERT INTO tblMasterAttachment (MasterAttachmentUUID, EntityUUID, "
        "Description, DeletedFlag, FileObject) VALUES (?, 'elsewhere', 'theirs', 0, "
        "x'0102')",
        {attachments.back()->key()});
    LogCapture log;
    EXPECT_EQ(copyLocationToSavedLocations(master.masterData(), *location, attachments,
                                           QStringLiteral("u1")),
              SavedCopy::Failed);
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterLocation WHERE MasterLocationUUID = ?"),
              0);
    // group_concat joins the rows with commas, so this exact text means one row is left, with its
    // own two bytes and its own entity. A first attachment left behind would lengthen it.
    EXPECT_EQ(master.queryText("SELECT group_concat(hex(FileObject) || '/' || EntityUUID) FROM "
                               "tblMasterAttachment"),
              QStringLiteral("0102/elsewhere"));
}

}  // namespace
}  // namespace tarvo::test
