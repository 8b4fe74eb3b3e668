// The continuity pick lists beyond their look-ups by title: which rows keep an entry in use, the
// copy of a master entry into a production under its key, zones and default take types, titles
// by key, the master lists' any-entry tests, and the data-sharing records of a list without a
// table number.

#include "kestrin/continuity/continuity_type_copies.h"
#include "kestrin/continuity/continuity_type_lookups.h"
#include "kestrin/continuity/continuity_type_orders.h"
#include "kestrin/continuity/continuity_type_use.h"
#include "kestrin/continuity/master_continuity_type_lookups.h"
#include "kestrin/core/merge_sort.h"
#include "kestrin/core/record_text.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/master_oskelar_report_group.h"
#include "kestrin/settings/production_setting_keys.h"

#include "continuity_rows.h"
#include "support/files/master_file.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <functional>

namespace kestrin {
namespace {

using tarvo::test::ContinuityFile;
using tarvo::test::LogCapture;
using tarvo::test::MasterFile;

struct UseCase {
    const char* list;
    std::function<bool(Production&, const QString&)> inUse;
    // A row naming the entry "entry" with the deleted flag bound as the one parameter.
    const char* namingRow;
    bool deletedRowKeepsInUse;
};

const UseCase kUseCases[] = {
    {"ISO", &isoTypeInUseforUUID,
     "INSERT INTO tblCameraSetting (CameraSettingUUID, ISOTypeUUID, DeletedFlag) VALUES "
     "(lower(hex(randomblob(8))), 'entry', ?)",
     false},
    {"f/T-stop", &fOrTStopTypeInUseforUUID,
     "INSERT INTO tblCameraSetting (CameraSettingUUID, FOrTStopTypeUUID, DeletedFlag) VALUES "
     "(lower(hex(randomblob(8))), 'entry', ?)",
     false},
    {"shot look", &shotLookTypeInUseforUUID,
     "INSERT INTO tblCameraSetting (CameraSettingUUID, ShotLookTypeUUID, DeletedFlag) VALUES "
     "(lower(hex(randomblob(8))), 'entry', ?)",
     false},
    {"frame rate", &frameRateTypeInUseforUUID,
     "INSERT INTO tblCameraSetting (CameraSettingUUID, FrameRateTypeUUID, DeletedFlag) VALUES "
     "(lower(hex(randomblob(8))), 'entry', ?)",
     false},
    {"shutter angle", &shutterAngleTypeInUseforUUID,
     "INSERT INTO tblCameraSetting (CameraSettingUUID, ShutterAngleTypeUUID, DeletedFlag) VALUES "
     "(lower(hex(randomblob(8))), 'entry', ?)",
     false},
    {"colour temperature", &colorTemperatureTypeInUseforUUID,
     "INSERT INTO tblCameraSetting (CameraSettingUUID, ColorTemperatureTypeUUID, DeletedFlag) "
     "VALUES (lower(hex(randomblob(8))), 'entry', ?)",
     false},
    {"camera type", &cameraTypeInUseForUUID,
     "INSERT INTO tblCamera (CameraUUID, CameraTypeUUID, DeletedFlag) VALUES "
     "(lower(hex(randomblob(8))), 'entry', ?)",
     true},
    {"camera mode", &cameraModeTypeInUseforUUID,
     "INSERT INTO tblCamera (CameraUUID, CameraModeTypeUUID, DeletedFlag) VALUES "
     "(lower(hex(randomblob(8))), 'entry', ?)",
     false},
    {"film stock", &filmStockTypeInUseforUUID,
     "INSERT INTO tblCameraRoll (CameraRollUUID, FilmStockTypeUUID, DeletedFlag) VALUES "
     "(lower(hex(randomblob(8))), 'entry', ?)",
     false},
    {"select type", &selectTypeInUseforUUID,
     "INSERT INTO tblClip (ClipUUID, SelectTypeUUID, DeletedFlag) VALUES "
     "(lower(hex(randomblob(8))), 'entry', ?)",
     false},
};

TEST(ContinuityPickListUse, EachListCountsTheRowsThatNameItLiveOrAsItsPartSays) {
    for (const UseCase& c : kUseCases) {
        SCOPED_TRACE(c.list);
        ContinuityFile file;
        ASSERT_TRUE(file.isOpen());
        Production& production = file.production();
        EXPECT_FALSE(c.inUse(production, QStringLiteral("entry")));
        file.execute(c.namingRow, {QStringLiteral("1")});
        // A camera type whose only camera is deleted still draws that camera's lines.
        EXPECT_EQ(c.inUse(production, QStringLiteral("entry")), c.deletedRowKeepsInUse);
        EXPECT_FALSE(c.inUse(production, QStringLiteral("it's")));
        file.execute(c.namingRow, {QStringLiteral("0")});
        EXPECT_TRUE(c.inUse(production, QStringLiteral("entry")));
        EXPECT_FALSE(c.inUse(production, QStringLiteral("other")));
    }
}

TEST(ContinuityPickListUse, ACountThatCannotBeTakenKeepsTheEntry) {
    tarvo::test::ProductionFile file;  // no continuity tables: nothing can be counted
    ASSERT_TRUE(file.isOpen());
    LogCapture log;
    for (const UseCase& c : kUseCases) {
        EXPECT_TRUE(c.inUse(file.production(), QStringLiteral("entry"))) << c.list;
    }
    EXPECT_TRUE(log.contains(QStringLiteral("Error")));
}

TEST(ContinuityPickListCopies, AMasterEntryBecomesTheProductionRowUnderItsKeyAndStaysClean) {
    ContinuityFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    MasterShutterAngleType master;
    master.setMasterShutterAngleTypeUUID(QStringLiteral("OSKELAR0-0000-0060-94c3-4d5f896b19e9"));
    master.setTarvoSystemUserUUID(QStringLiteral("someone"));
    master.setTitle(QStringLiteral("180"));
    master.setSortOrder(1);
    master.setDeletedFlag(1);

    auto angle = std::make_shared<ShutterAngleType>();
    copyFromMasterShutterAngleType(*angle, master);
    EXPECT_FALSE(angle->isDirty());
    for (int column = 0; column < 5; ++column) {
        EXPECT_FALSE(angle->isColumnDirty(column)) << column;
    }
    EXPECT_EQ(angle->deletedFlag(), 0);
    angle->setProductionUUID(production.productionUUID());
    ASSERT_TRUE(angle->insertIntoDatabase(production, false));
    EXPECT_EQ(file.queryText("SELECT ShutterAngleTypeUUID || ',' || DeletedFlag || ',' || "
                             "ProductionUUID || ',' || Title || ',' || SortOrder FROM "
                             "tblShutterAngleType"),
              QStringLiteral("OSKELAR0-0000-0060-94c3-4d5f896b19e9,0,%1,180,1")
                  .arg(production.productionUUID()));

    // Into a loaded clean record the copy writes nothing on save.
    const auto loaded = getRecordForUUID<ShutterAngleType>(
        production, QStringLiteral("OSKELAR0-0000-0060-94c3-4d5f896b19e9"));
    ASSERT_TRUE(loaded);
    master.setTitle(QStringLiteral("172.8"));
    copyFromMasterShutterAngleType(*loaded, master);
    EXPECT_FALSE(loaded->isDirty());
    EXPECT_TRUE(loaded->save());
    EXPECT_EQ(file.queryText("SELECT Title FROM tblShutterAngleType"), QStringLiteral("180"));

    // A shot look takes its zone; a camera its colour and style.
    MasterShotLookType look;
    look.setMasterShotLookTypeUUID(QStringLiteral("look"));
    look.setZone(3);
    look.setSortOrder(7);
    ShotLookType copiedLook;
    copyFromMasterShotLookType(copiedLook, look);
    EXPECT_EQ(copiedLook.zone(), 3);
    EXPECT_EQ(copiedLook.sortOrder(), 7);
    MasterCameraType camera;
    camera.setMasterCameraTypeUUID(QStringLiteral("A"));
    camera.setLineColor(QStringLiteral("255|0|0|255"));
    camera.setLineStyle(2);
    CameraType copiedCamera;
    copyFromMasterCameraType(copiedCamera, camera);
    EXPECT_EQ(copiedCamera.key(), QStringLiteral("A"));
    EXPECT_EQ(copiedCamera.lineColor(), QStringLiteral("255|0|0|255"));
    EXPECT_EQ(copiedCamera.lineStyle(), 2);
    EXPECT_FALSE(copiedCamera.isDirty());
}

TEST(ContinuityPickListLookUps, ZonesDefaultTakeTypesAndTitlesByKey) {
    ContinuityFile file;
    ASSERT_TRUE(file.isOpen());
    Production& production = file.production();
    EXPECT_EQ(firstZoneForShootLooks(production), 5);
    file.execute(
        "INSERT INTO tblShotLookType (ShotLookTypeUUID, Title, Zone, SortOrder, DeletedFlag) "
        "VALUES ('seven', 'wide', 7, 1, 0), ('three', 'cu', 3, 2, 0), ('gone', 'ecu', 1, 3, 1)");
    EXPECT_EQ(firstZoneForShootLooks(production), 3);
    EXPECT_EQ(zoneForShotLookTypeUUID(production, QStringLiteral("seven")), 7);
    EXPECT_EQ(zoneForShotLookTypeUUID(production, QStringLiteral("gone")), 0);
    EXPECT_EQ(zoneForShotLookTypeUUID(production, QStringLiteral("none")), 0);
    EXPECT_EQ(titleForShotLookTypeUUID(production, QStringLiteral("three")), QStringLiteral("cu"));
    EXPECT_EQ(titleForShotLookTypeUUID(production, QStringLiteral("gone")), QString());
    EXPECT_EQ(titleForShotLookTypeUUID(production, QStringLiteral("none")), QString());

    EXPECT_EQ(defaultPickUpTakeTypeUUID(production), QString());
    file.setting(OSKELARPickupTakeTypeUUID, QString::fromLatin1(kPickupTakeTypeUUID));
    EXPECT_EQ(defaultPickUpTakeTypeUUID(production), QString::fromLatin1(kPickupTakeTypeUUID));
}

TEST(ContinuityPickListLookUps, MasterListsTellWhetherTheyHaveALiveEntry) {
    MasterFile file;
    MasterData& master = file.masterData();
    const std::function<bool(MasterData&)> tests[] = {
        &anyMasterFrameRates,    &anyMasterShutterAngleTypes, &anyMasterTakeTypes,
        &anyMasterShotLookTypes, &anyMasterCameraTypes,       &anyMasterCameraModeTypes,
        &anyMasterSelectTypes};
    const char* tables[] = {"tblMasterFrameRateType", "tblMasterShutterAngleType",
                            "tblMasterTakeType",      "tblMasterShotLookType",
                            "tblMasterCameraType",    "tblMasterCameraModeType",
                            "tblMasterSelectType"};
    for (size_t at = 0; at < std::size(tables); ++at) {
        SCOPED_TRACE(tables[at]);
        const QString table = QString::fromLatin1(tables[at]);
        const auto insert = [&](const char* key, const char* deleted) {
            file.execute(QStringLiteral("INSERT INTO %1 (%2UUID, DeletedFlag) VALUES (?, ?)")
                             .arg(table, table.mid(3))
                             .toUtf8()
                             .constData(),
                         {QString::fromLatin1(key), QString::fromLatin1(deleted)});
        };
        EXPECT_FALSE(tests[at](master));
        insert("deleted", "1");
        EXPECT_FALSE(tests[at](master));
        insert("live", "0");
        EXPECT_TRUE(tests[at](master));
    }
    file.execute(
        "INSERT INTO tblMasterTakeType (MasterTakeTypeUUID, Title) VALUES ('regular', 'Regular')");
    EXPECT_EQ(titleForMasterTypeTypeUUID(master, QStringLiteral("regular")),
              QStringLiteral("Regular"));
    EXPECT_EQ(titleForMasterShutterAngleTypeUUID(master, QStringLiteral("none")), QString());
}

TEST(ContinuityPickListOrders, SortOrdersNeverCompareTheSameAndTitlesIgnoreCase) {
    FrameRateType low;
    FrameRateType high;
    low.setSortOrder(-1);
    high.setSortOrder(0);
    EXPECT_EQ(sortBySortOrder(low, high), -1);
    EXPECT_EQ(sortBySortOrder(high, low), 1);
    EXPECT_EQ(sortBySortOrder(high, high), 1);
    low.setTitle(QStringLiteral("ramp"));
    high.setTitle(QStringLiteral("RAMP"));
    EXPECT_EQ(sortByTitle(low, high), 0);
    low.setTitle(QStringLiteral("180"));
    high.setTitle(QStringLiteral("45"));
    EXPECT_EQ(sortByTitle(low, high), -1);  // digits as characters
}

TEST(ContinuityPickListColumns, ANumberOutsideTheColumnListNamesNoColumn) {
    const TableDef& camera = CameraType::tableDef();
    const TableDef& masterCamera = MasterCameraType::tableDef();
    EXPECT_EQ(camera.columnNumberForColumnName(QStringLiteral("LineColor")), 5);
    EXPECT_EQ(masterCamera.columnNumberForColumnName(QStringLiteral("LineColor")), 4);
    for (const qint64 number : {qint64(-1), qint64(7), kColumnNotFound}) {
        EXPECT_EQ(camera.columnNameForColumnNumber(number), QString()) << number;
        EXPECT_EQ(camera.dataTypeForColumnNumber(number), ColumnType::None) << number;
    }
    EXPECT_EQ(camera.columnNumberForColumnName(QStringLiteral("Zone")), kColumnNotFound);
}

TEST(ContinuityPickListSharing, AListWithoutATableNumberWritesNoRecordsAndSaysSo) {
    MasterFile file;
    file.execute(
        "INSERT INTO tblMasterShutterAngleType (MasterShutterAngleTypeUUID, Title) VALUES "
        "('a', '180')");
    file.execute(
        "INSERT INTO tblMasterOskelarReportGroup (MasterOskelarReportGroupUUID, Title) VALUES "
        "('g', 'End of Day Reports')");
    LogCapture log;
    EXPECT_EQ(initialDataSharingRecords(file.masterData(), MasterShutterAngleType::tableDef(),
                                        QStringLiteral("@#")),
              QString());
    EXPECT_EQ(log.count(QStringLiteral("tblMasterShutterAngleType")), 1);
    const QString groups = initialDataSharingRecords(
        file.masterData(), MasterOskelarReportGroup::tableDef(), QStringLiteral("@#"));
    EXPECT_FALSE(groups.isEmpty());
    EXPECT_EQ(MasterOskelarReportGroup::tableDef().number, 36);
}

}  // namespace
}  // namespace kestrin
