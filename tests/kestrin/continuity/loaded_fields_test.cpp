// The fields every load reads with the row: a shot's rowid and a camera's camera type title, read
// alike whether one record is loaded or a list read in one statement, and never written back; the
// report definitions and camera types take their rowid from a load alone.

#include "kestrin/continuity/camera_repository.h"
#include "kestrin/continuity/shot_repository.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/row_retain.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/camera_type.h"
#include "kestrin/records/clip.h"
#include "kestrin/records/master_camera_type.h"
#include "kestrin/records/master_oskelar_report.h"
#include "kestrin/records/master_oskelar_report_group.h"
#include "kestrin/records/master_oskelar_report_group_report.h"
#include "kestrin/records/master_oskelar_report_style.h"
#include "kestrin/records/master_oskelar_report_style_field.h"
#include "kestrin/records/oskelar_report.h"
#include "kestrin/records/oskelar_report_group.h"
#include "kestrin/records/oskelar_report_group_report.h"
#include "kestrin/records/oskelar_report_style.h"
#include "kestrin/records/oskelar_report_style_field.h"

#include "continuity_rows.h"
#include "support/files/master_file.h"
#include "support/statement_count.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrin {
namespace {

using tarvo::test::ContinuityFile;

// Selects the key alone, through the alias c. The test that uses it shows that the other camera
// fields and the joined type title still arrive in one statement when the table isn't called by
// its own name.
const FinderText kCamerasOfShotThroughAlias(
    "SELECT c.CameraUUID FROM tblCamera c WHERE c.ShotUUID = ? AND c.DeletedFlag = 0");

class LoadedFields : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(file.isOpen());
        // Rows first, so that the shots' rowids are not 1, 2, 3 in key order.
        file.shot({"shot-b", "12", "Regular", "day-1"});
        file.shot({"shot-a", "13", "Regular", "day-1"});
        // In SQLite a new row normally takes the largest rowid plus one. In a table that starts
        // empty, shot-b first gets 1 and shot-a 2; after the delete and the new insert shot-b has
        // 3. Key order and rowid order then differ, so a rowid given by position in a list would
        // be caught.
        file.execute("DELETE FROM tblShot WHERE ShotUUID = 'shot-b'");
        file.shot({"shot-b", "12", "Regular", "day-1"});
        file.cameraType("type-a", "A camera", 1);
        // The last argument marks this type deleted. camera-gone points at it to show that the
        // title is read without regard to the type's flag.
        file.cameraType("type-gone", "Retired", 2, 1);
        file.camera("camera-a", "shot-a", "type-a");
        file.camera("camera-gone", "shot-a", "type-gone");
        // No type row has this key. The camera must still load, so a missing type may not drop the
        // camera's own row from the result.
        file.camera("camera-none", "shot-a", "no-such-type");
    }

    // Asks the table directly, so the expected value doesn't pass through the record loading under
    // test.
    qint64 rowidOf(const char* shot) {
        return file.queryInteger("SELECT rowid FROM tblShot WHERE ShotUUID = ?",
                                 {QString::fromLatin1(shot)});
    }

    ContinuityFile file;
};

TEST_F(LoadedFields, AShotKnowsItsRowidAloneAndInAList) {
    const ShotPtr alone = getRecordForUUID<Shot>(file.production(), QStringLiteral("shot-b"));
    ASSERT_TRUE(alone);
    EXPECT_EQ(alone->rowID(), rowidOf("shot-b"));
    // 0 is what a record holds before any load, so this rules out a match in which both sides are
    // merely 0.
    EXPECT_NE(alone->rowID(), 0);

    RetainedRecords<Shot> shots(file.production());
    retainShotsForStripBoardDayUUID(file.production(), shots.list(), QStringLiteral("day-1"));
    ASSERT_EQ(shots.size(), 2u);
    for (const ShotPtr& shot : shots) {
        // Each shot is checked against its own row by key, so the order of the list doesn't
        // matter.
        EXPECT_EQ(shot->rowID(), rowidOf(shot->shotUUID().toLatin1().constData()))
            << shot->shotUUID().toStdString();
    }
    EXPECT_EQ(Shot().rowID(), 0);
}

TEST_F(LoadedFields, ACameraReadsItsTypeTitleInTheStatementThatReadsIt) {
    struct Case {
        const char* camera;
        const char* title;
    };
    // A deleted type still names the camera; a missing one gives the empty title.
    const Case cases[] = {
        {"camera-a", "A camera"}, {"camera-gone", "Retired"}, {"camera-none", ""}};
    for (const Case& c : cases) {
        // Read before the counter below is made, so that this query isn't counted with the load.
        const qint64 rowid = file.queryInteger("SELECT rowid FROM tblCamera WHERE CameraUUID = ?",
                                               {QString::fromLatin1(c.camera)});
        // Made anew in each round, so every camera is held to one statement of its own.
        tarvo::test::StatementCount statements(file.database());
        const CameraPtr camera =
            getRecordForUUID<Camera>(file.production(), QString::fromLatin1(c.camera));
        // A count of 1 shows that the title comes with the camera's row and not from a second
        // lookup of the type.
        EXPECT_EQ(statements.count(), 1) << c.camera;
        ASSERT_TRUE(camera) << c.camera;
        EXPECT_EQ(camera->cameraTypeTitle(), QString::fromUtf8(c.title)) << c.camera;
        // QString compares a null and an empty string as equal, so the check above can't tell them
        // apart for camera-none. A loaded camera has an empty but non-null title; null is left to
        // cameras that were never loaded, as the last check of this test shows.
        EXPECT_FALSE(camera->cameraTypeTitle().isNull()) << c.camera;
        EXPECT_EQ(camera->rowID(), rowid) << c.camera;
    }
    EXPECT_TRUE(Camera().cameraTypeTitle().isNull());
}

TEST_F(LoadedFields, CamerasReadInOneQueryThroughATableAliasHaveTheirTitles) {
    RetainedRecords<Camera> cameras(file.production());
    tarvo::test::StatementCount statements(file.database());
    retainRecordsFromRows(file.production(), cameras.list(), kCamerasOfShotThroughAlias,
                          {QStringLiteral("shot-a")});
    // Three cameras in one statement: neither the records nor their titles may be fetched one by
    // one.
    EXPECT_EQ(statements.count(), 1);
    ASSERT_EQ(cameras.size(), 3u);
    QStringList titles;
    for (const CameraPtr& camera : cameras) {
        titles << camera->cameraTypeTitle();
    }
    // The comparison is ordered and expects the titles in the order the cameras were inserted,
    // with the empty one of camera-none last.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("A camera"), QStringLiteral("Retired"),
                                   QStringLiteral("")}));
}

// A record of R inserted after another row keeps rowID 0; loaded by its key it reads its row's
// rowid.
template <class R, class File, class Owner>
void expectRowIDFromALoadAlone(File& file, Owner& owner) {
    // Table and key column names come from the record type itself, which lets one template serve
    // production and master tables.
    const TableDef& table = R::tableDef();
    SCOPED_TRACE(table.name);
    const std::string earlier = std::string("INSERT INTO ") + table.name + " (" +
                                table.keyColumn() + ") VALUES ('earlier')";
    // This row takes a rowid first, so the record inserted next gets at least 2. Its stored rowid
    // can then be mistaken neither for the unset 0 nor for a first row's 1.
    file.execute(earlier.c_str());
    const auto record = std::make_shared<R>();
    UnitOfWork unit(owner);
    ASSERT_TRUE(unit.insert(record));
    ASSERT_TRUE(unit.commit());
    // The commit has written the row, yet the record in memory isn't told its rowid. Code that
    // needs the rowid must load the record.
    EXPECT_EQ(record->rowID(), 0);
    const std::string rowid =
        std::string("SELECT rowid FROM ") + table.name + " WHERE " + table.keyColumn() + " = ?";
    const qint64 stored = file.queryInteger(rowid.c_str(), {record->key()});
    EXPECT_GT(stored, 1);
    // The record still in hand says 0 while the load by the same key gives the stored value, so
    // the rowid can only have come from reading the row.
    EXPECT_EQ(loadRecord<R>(owner, record->key())->rowID(), stored);
}

// The same for a production table and its master twin.
template <class R, class MasterR>
void expectTwinRowIDsFromALoadAlone(ContinuityFile& production, tarvo::test::MasterFile& master) {
    // Each call takes the file for direct SQL and the owner for the unit of work and the load.
    // Both must be of the same database, or the stored rowid would be looked up in the wrong one.
    expectRowIDFromALoadAlone<R>(production, production.production());
    expectRowIDFromALoadAlone<MasterR>(master, master.masterData());
}

TEST(LoadedRowIDs, ReportDefinitionsAndCameraTypesTakeTheirRowidFromALoadAlone) {
    ContinuityFile production;
    tarvo::test::MasterFile master;
    // All the calls share these two files. Each names record types of its own, so the fixed key
    // 'earlier' is inserted once per table.
    expectTwinRowIDsFromALoadAlone<OskelarReport, MasterOskelarReport>(production, master);
    expectTwinRowIDsFromALoadAlone<OskelarReportGroup, MasterOskelarReportGroup>(production,
                                                                                 master);
    expectTwinRowIDsFromALoadAlone<OskelarReportGroupReport, MasterOskelarReportGroupReport>(
        production, master);
    expectTwinRowIDsFromALoadAlone<OskelarReportStyle, MasterOskelarReportStyle>(production,
                                                                                 master);
    expectTwinRowIDsFromALoadAlone<OskelarReportStyleField, MasterOskelarReportStyleField>(
        production, master);
    expectTwinRowIDsFromALoadAlone<CameraType, MasterCameraType>(production, master);
    // Clip is checked in the production alone, without a master type beside it.
    expectRowIDFromALoadAlone<Clip>(production, production.production());
}

}  // namespace
}  // namespace kestrin
