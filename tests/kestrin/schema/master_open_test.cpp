// Opening the master file: the publication stamp keeps its UTC time through a save, a file that
// is there already is never replaced, the folder question can be cancelled, a creation that
// stopped half-way leaves nothing that opens as a master file, and a damaged file, or one holding
// a trigger or view, is kept aside, never written, before a new one is made, also when an earlier
// open's checked stamp is kept.

#include "kestrin/schema/master_open.h"
#include "kestrin/core/database_file_check.h"
#include "kestrin/core/master_data.h"
#include "kestrin/schema/master_setting_keys.h"
#include "master_test_support.h"
#include "support/file_hash.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

using namespace tarvo::test::master;

// The date is read as a UTC day and a save writes it back as midnight of that day, so 23:30 on 5
// March comes back as 03/05/2024 and is stored as 2024-03-05 00:00:00.
TEST(MasterOpenTest, PublishedStampKeepsItsUtcDayAtMidnightThroughASave) {
    MasterHome home;
    home.openAndClose();
    {
        RawFile db(home.location());
        // 23:30 lies half an hour before the day changes, so a conversion to local time in a zone
        // ahead of UTC would turn the date into 6 March and show up in the next check.
        exec(db, "UPDATE tblMasterData SET PublishedUTCDateTime='2024-03-05 23:30:00'");
    }
    auto masterData = home.open();
    ASSERT_TRUE(masterData);
    EXPECT_EQ(masterData->publishedDate(), QStringLiteral("03/05/2024"));
    // Changing a field other than the date makes the save prove two things at once: the new batch
    // ID is stored, and the untouched publication day survives although its time of day is cut to
    // midnight.
    masterData->setLastDataSharingBatchIDDownloaded(5);
    EXPECT_TRUE(masterData->save());
    {
        // masterData still has the file open, so this second connection sees what the save has
        // committed rather than what the object holds in memory.
        RawFile db(home.location());
        EXPECT_EQ(scalar(db,
                         "SELECT PublishedUTCDateTime||'|'||LastDataSharingBatchIDDownloaded "
                         "FROM tblMasterData"),
                  QStringLiteral("2024-03-05 00:00:00|5"));
    }
    // A day given as month/day/year text takes the same path back to storage: 04/01/2024 must
    // become midnight UTC of 1 April, where a local midnight ahead of UTC would be stored as 31
    // March.
    masterData->setPublishedDate(QStringLiteral("04/01/2024"));
    EXPECT_TRUE(masterData->save());
    RawFile db(home.location());
    EXPECT_EQ(scalar(db, "SELECT PublishedUTCDateTime FROM tblMasterData"),
              QStringLiteral("2024-04-01 00:00:00"));
}

// The folder question settles where the master file lies before anything is created there, so a
// file found in the answered folder has to be opened with its contents.
TEST(MasterOpenTest, AFileInTheChosenFolderIsOpenedNotReplaced) {
    MasterHome home;
    const QString chosen = home.path(QStringLiteral("Local"));
    QDir().mkpath(chosen);
    // A master file made earlier in the folder the user will choose.
    home.setStoredLocation(chosen + QStringLiteral("/Tarvo MasterPreferences.db"));
    home.openAndClose();
    {
        RawFile db(home.location());
        // A4 marks this file. A newly made one holds LETTER for the paper size, so reading A4 at
        // the end shows that the earlier file was opened and not replaced.
        exec(db, "UPDATE tblMasterSetting SET SettingValue='A4' WHERE SettingKey='tarvoPaperSize'");
    }
    // Without the stored location the open no longer knows about the chosen folder and has to
    // reach it through the question.
    home.setStoredLocation(QString());

    int questions = 0;
    // The third argument asks for a folder and the fourth tells whether a folder is to be refused.
    // A refused answer leads to another question instead of a failed open.
    auto masterData = kestrin::openMasterData(
        kUser, home.fileLocation(),
        [&]() -> std::optional<QString> {
            ++questions;
            // The first answer is a folder the check below refuses, the second is the one holding
            // the earlier file, which gives the two questions expected.
            return questions == 1 ? home.path(QStringLiteral("Cloud")) : chosen;
        },
        [](const QString& folder) {
            // Besides the Cloud answer, a folder ending in "Tarvo Data" is refused. The chosen
            // folder ends in "Local" and passes.
            return folder.contains(QStringLiteral("Cloud")) ||
                   folder.endsWith(QStringLiteral("Tarvo Data"));
        });
    ASSERT_TRUE(masterData);
    EXPECT_EQ(questions, 2);
    // location() is worked out from the stored location, so this holds because the open handed the
    // settled path back through the callback of fileLocation().
    EXPECT_EQ(home.location(), chosen + QStringLiteral("/Tarvo MasterPreferences.db"));
    // The object is closed before the file is read with plain SQL, and a close that fails ends the
    // test here.
    ASSERT_EQ(masterData->closeDatabase(), SQLITE_OK);
    RawFile db(chosen + QStringLiteral("/Tarvo MasterPreferences.db"));
    EXPECT_EQ(setting(db, kestrin::TRPaperSize), QStringLiteral("A4"));
}

// An empty answer means the question was cancelled. It is not taken as a wish to give up: the open
// asks until it gets a folder that passes the check.
TEST(MasterOpenTest, ACancelledFolderQuestionIsAskedAgain) {
    MasterHome home;
    const QString local = home.path(QStringLiteral("Local"));
    int questions = 0;
    auto masterData = kestrin::openMasterData(
        kUser, home.fileLocation(),
        [&]() -> std::optional<QString> {
            ++questions;
            // Questions one and two are cancelled and the third is answered, so the counter must
            // end at exactly 3. A callback that kept returning nothing would keep this open
            // asking.
            if (questions < 3) {
                return std::nullopt;
            }
            return local;
        },
        [](const QString& folder) { return !folder.contains(QStringLiteral("Local")); });
    // The check above refuses folders without "Local" in their path, so the open can't settle
    // quietly on another folder while the question is being cancelled.
    ASSERT_TRUE(masterData);
    EXPECT_EQ(questions, 3);
    EXPECT_EQ(home.location(), local + QStringLiteral("/Tarvo MasterPreferences.db"));
    EXPECT_TRUE(QFileInfo::exists(home.location()));
}

// With the check refusing every folder and an empty function in place of the question, there is no
// way to settle a place: the open returns null and must not leave a file at the default location
// either.
TEST(MasterOpenTest, ACloudFolderWithNobodyToAskGivesNoFile) {
    MasterHome home;
    auto masterData = kestrin::openMasterData(kUser, home.fileLocation(), {},
                                              [](const QString&) { return true; });
    EXPECT_FALSE(masterData);
    EXPECT_FALSE(QFileInfo::exists(home.location()));
}

// What an interrupted creation leaves is a file under the partial name only; the next open
// discards it and makes the file whole.
TEST(MasterOpenTest, AnInterruptedCreationIsMadeAgainWhole) {
    MasterHome home;
    const QString partial = home.location() + QStringLiteral(".partial");
    // SQLite creates a missing file but not a missing folder, so the folder has to be there before
    // the partial file is written.
    QDir().mkpath(QFileInfo(partial).absolutePath());
    {
        RawFile db(partial);
        // Two tables with nothing but their keys are far from a whole master file. Were this file
        // taken over instead of discarded, the row counts below could not be reached.
        exec(db,
             "CREATE TABLE tblMasterData (MasterDataUUID varchar(36) primary key);"
             "CREATE TABLE tblMasterSetting (MasterSettingUUID varchar(36) primary key);");
    }
    home.openAndClose();
    EXPECT_FALSE(QFileInfo::exists(partial));
    RawFile db(home.location());
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterSetting"), 123);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterDepartment"), 39);
    // A file made from nothing carries Y here, whereas one brought up from an old version carries
    // N, so this also shows that the file was created and not upgraded.
    EXPECT_EQ(setting(db, kestrin::TRKQRefreshedMasterDatabase), QStringLiteral("Y"));
}

// A file that fails its check is moved aside under a new name and a fresh one takes its place. The
// report tells the caller both what was wrong and where the old file went.
TEST(MasterOpenTest, ADamagedFileIsKeptAsideUnwrittenAndANewOneIsMade) {
    MasterHome home;
    home.openAndClose();
    {
        RawFile db(home.location());
        exec(db, "UPDATE tblMasterSetting SET SettingValue='A4' WHERE SettingKey='tarvoPaperSize'");
    }
    // Cut inside its last page, as an interrupted copy leaves a file.
    QFile file(home.location());
    // SQLite pages are at least 512 bytes and a power of two in size. 1500 is no multiple of 512,
    // so the file no longer ends on a page boundary.
    ASSERT_TRUE(file.resize(file.size() - 1500));
    // The hash is taken after the cut and before the open, so a single byte written to the file by
    // the open would make the later comparisons fail.
    const QByteArray damaged = tarvo::test::fileHash(home.location());

    kestrin::MasterOpenReport report;
    auto masterData = kestrin::openMasterData(kUser, home.fileLocation(), {}, {}, &report);
    ASSERT_TRUE(masterData);
    ASSERT_FALSE(report.damagedFileKeptAs.isEmpty());
    EXPECT_FALSE(report.damage.isEmpty());
    EXPECT_TRUE(report.damagedFileKeptAs.startsWith(home.location() + QStringLiteral(".damaged-")));
    // Compared here while the new file is open and once more after the close, since closing a
    // database can still write.
    EXPECT_EQ(tarvo::test::fileHash(report.damagedFileKeptAs), damaged);
    ASSERT_EQ(masterData->closeDatabase(), SQLITE_OK);
    EXPECT_EQ(tarvo::test::fileHash(report.damagedFileKeptAs), damaged);

    RawFile db(home.location());
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterSetting"), 123);
    // LETTER instead of the A4 set above shows that the new file starts from the built-in values
    // and takes nothing over from the damaged one.
    EXPECT_EQ(setting(db, kestrin::TRPaperSize), QStringLiteral("LETTER"));
}

// A trigger or view of the file's own is looked at before the open's first write, also in a file
// an earlier open checked: the file is kept aside as it was, its trigger never having fired.
TEST(MasterOpenTest, AFileWithSqlOfItsOwnIsKeptAsideUnwrittenAndANewOneIsMade) {
    // The trigger would empty the departments at the first update of a setting, which an ordinary
    // open may well make. The view changes nothing by itself but is refused all the same.
    const struct {
        const char* name;
        const char* sql;
    } cases[] = {
        {"a trigger",
         "CREATE TRIGGER wipe AFTER UPDATE ON tblMasterSetting BEGIN DELETE FROM "
         "tblMasterDepartment; END"},
        {"a view", "CREATE VIEW vDepartments AS SELECT * FROM tblMasterDepartment"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MasterHome home;
        home.openAndClose();
        // Taken while the file is still as the open left it, this stands for a stamp the caller
        // kept from an earlier check.
        const QString stamp = kestrin::databaseFileStamp(home.location());
        {
            RawFile db(home.location());
            exec(db, c.sql);
        }
        const QByteArray before = tarvo::test::fileHash(home.location());
        kestrin::MasterFileLocation location = home.fileLocation();
        // The kept stamp describes the file before the trigger or view was added. Handing it over
        // must not let the open skip the look at the file's own SQL.
        location.checkedStamp = stamp;
        kestrin::MasterOpenReport report;
        auto masterData = kestrin::openMasterData(kUser, location, {}, {}, &report);
        ASSERT_TRUE(masterData);
        EXPECT_TRUE(report.holdsForeignSchema);
        EXPECT_TRUE(report.damage.contains(QStringLiteral("holds SQL of its own")))
            << report.damage.toStdString();
        ASSERT_FALSE(report.damagedFileKeptAs.isEmpty());
        EXPECT_EQ(masterData->closeDatabase(), SQLITE_OK);
        // An equal hash means the trigger had no chance to run: a write to the settings would have
        // changed the file.
        EXPECT_EQ(tarvo::test::fileHash(report.damagedFileKeptAs), before);
        RawFile db(home.location());
        // All 39 departments are there in the new file, and the count after it shows that neither
        // trigger nor view was carried across.
        EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterDepartment"), 39);
        EXPECT_EQ(count(db, "SELECT COUNT(*) FROM sqlite_master WHERE type IN ('trigger', 'view')"),
                  0);
    }
}

TEST(MasterOpenTest, ASoundFileReportsNothing) {
    MasterHome home;
    home.openAndClose();
    kestrin::MasterOpenReport report;
    auto masterData = kestrin::openMasterData(kUser, home.fileLocation(), {}, {}, &report);
    ASSERT_TRUE(masterData);
    EXPECT_TRUE(report.damagedFileKeptAs.isEmpty());
    EXPECT_EQ(masterData->closeDatabase(), SQLITE_OK);
    // The folder itself is searched as well, so a file set aside without being reported would
    // still be noticed.
    EXPECT_EQ(QDir(QFileInfo(home.location()).absolutePath())
                  .entryList({QStringLiteral("*.damaged-*")}, QDir::Files)
                  .size(),
              0);
}

// The stamp an open reports, kept for the next open.
QString checkedStampOfAnOpen(MasterHome& home, const QString& kept = QString()) {
    kestrin::MasterFileLocation location = home.fileLocation();
    location.checkedStamp = kept;
    kestrin::MasterOpenReport report;
    auto masterData = kestrin::openMasterData(kUser, location, {}, {}, &report);
    // EXPECT and not ASSERT, because a fatal assertion needs a function returning void. The next
    // line therefore has to cope with a null pointer: it then compares SQLITE_OK with itself, and
    // the failed open is reported once.
    EXPECT_TRUE(masterData);
    EXPECT_EQ(masterData ? masterData->closeDatabase() : SQLITE_OK, SQLITE_OK);
    return report.checkedStamp;
}

TEST(MasterOpenTest, AnUnchangedFileKeepsItsStampAndAWriteGivesANewOne) {
    MasterHome home;
    home.openAndClose();
    const QString stamp = checkedStampOfAnOpen(home);
    ASSERT_FALSE(stamp.isEmpty());
    // The stamp was reported by an open that has since been closed, so equality also shows that
    // the close left the file as it was when stamped.
    EXPECT_EQ(stamp, kestrin::databaseFileStamp(home.location()));
    // Handing in a stamp that still fits gives the same one back, so a caller can keep it from
    // open to open while nobody writes to the file.
    EXPECT_EQ(checkedStampOfAnOpen(home, stamp), stamp);
    {
        RawFile db(home.location());
        exec(db, "UPDATE tblMasterSetting SET SettingValue='A4' WHERE SettingKey='tarvoPaperSize'");
    }
    EXPECT_NE(kestrin::databaseFileStamp(home.location()), stamp);
    // A journal beside the file: a write may have been cut off.
    QFile journal(home.location() + QStringLiteral("-journal"));
    // An empty file under the journal's name is enough: the stamp comes back empty, and so no kept
    // stamp can match it.
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.close();
    EXPECT_TRUE(kestrin::databaseFileStamp(home.location()).isEmpty());
}

TEST(MasterOpenTest, AFileDamagedAfterItsCheckIsStillKeptAside) {
    MasterHome home;
    home.openAndClose();
    const QString stamp = checkedStampOfAnOpen(home);
    ASSERT_FALSE(stamp.isEmpty());
    {
        RawFile db(home.location());
        // This write already makes the kept stamp outdated. The cut that follows then damages a
        // file which the earlier open had found sound.
        exec(db, "UPDATE tblMasterSetting SET SettingValue='A4' WHERE SettingKey='tarvoPaperSize'");
    }
    QFile file(home.location());
    // Cut in half, as an interrupted copy leaves a file.
    ASSERT_TRUE(file.resize(file.size() / 2));
    kestrin::MasterFileLocation location = home.fileLocation();
    // The open must notice that the stamp no longer fits and check the file again. Trusting it
    // would mean opening half a database.
    location.checkedStamp = stamp;
    kestrin::MasterOpenReport report;
    auto masterData = kestrin::openMasterData(kUser, location, {}, {}, &report);
    ASSERT_TRUE(masterData);
    EXPECT_FALSE(report.damagedFileKeptAs.isEmpty());
    EXPECT_FALSE(report.damage.isEmpty());
    EXPECT_EQ(masterData->closeDatabase(), SQLITE_OK);
}

}  // namespace
