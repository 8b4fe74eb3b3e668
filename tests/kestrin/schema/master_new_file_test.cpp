// A new master file on disk: its tables against the catalogue, the version and marker settings,
// the built-in departments, titles, groups, links, settings and lists with their fixed keys, the
// table count of the first and second open, and reopening that changes no row.

#include "kestrin/schema/catalogue.h"
#include "kestrin/schema/master_setting_keys.h"
#include "master_test_support.h"

#include <gtest/gtest.h>
#include <QFileInfo>

namespace {

using namespace tarvo::test::master;

// Opens and closes a new master file before each test, then reads the closed file through a
// separate RawFile connection and compares it with literal values. Most tests are tables of SQL
// and expected results, run through count() for numbers, scalar() for a single value as text, or
// setting() for the value stored under a key. The first and the second open leave different sets
// of tables, so tests that need the full set call openAndClose() once more before they read. Where
// a test opens the file again after reading it, the RawFile sits in an inner scope that ends
// first.
class MasterNewFileTest : public testing::Test {
protected:
    // A fatal assertion inside openAndClose() only returns from that function. The wrapper makes
    // it a fatal failure of SetUp as well, and googletest then skips the test body instead of
    // reading a file that isn't there.
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(home.openAndClose()); }

    MasterHome home;
};

TEST_F(MasterNewFileTest, IsMadeInTheDataFolderOfDocumentsAndRemembered) {
    EXPECT_EQ(home.location(),
              home.documents() + QStringLiteral("/Tarvo Data/Tarvo MasterPreferences.db"));
    EXPECT_TRUE(QFileInfo::exists(home.location()));
    // No file with the ".partial" suffix may remain beside the master file once the open is done.
    EXPECT_FALSE(QFileInfo::exists(home.location() + QStringLiteral(".partial")));
}

TEST_F(MasterNewFileTest, HoldsTheVersionAndTheCreationMarker) {
    RawFile db(home.location());
    // Setting values are text, so the version is compared as a string and not as a number.
    EXPECT_EQ(setting(db, kestrin::TRMasterDatabaseVersion), QStringLiteral("21"));
    EXPECT_EQ(setting(db, kestrin::TRKQRefreshedMasterDatabase), QStringLiteral("Y"));
    EXPECT_EQ(setting(db, kestrin::TRKQRefreshedMasterDepartmentGroupDepartments),
              QStringLiteral("N"));
    // The row's key is a fixed literal, not one generated for each file.
    EXPECT_EQ(scalar(db,
                     "SELECT MasterSettingUUID FROM tblMasterSetting WHERE "
                     "SettingKey='tarvoMasterDatabaseVersion'"),
              QStringLiteral("5f489ad8-8407-4097-a484-a4bfc4051019"));
    // Nothing of the open reaches the change log.
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblDataChangeLog"), 0);
    EXPECT_EQ(count(db, "SELECT COUNT(*) FROM tblMasterData"), 1);
    // In LIKE each underscore stands for exactly one character, so any date passes but the time
    // must be midnight: "2001-02-03 00:00:00" matches and "2001-02-03 00:00:01" does not. Together
    // with the count of 1 above, this shows that the only row meets all the conditions.
    EXPECT_EQ(count(db,
                    "SELECT COUNT(*) FROM tblMasterData WHERE "
                    "LastDataSharingBatchIDDownloaded=0 AND LastTableVersion=1 AND "
                    "PublishedUTCDateTime LIKE '____-__-__ 00:00:00'"),
              1);
}

TEST_F(MasterNewFileTest, HoldsEveryBuiltInRow) {
    RawFile db(home.location());
    struct Case {
        const char* sql;
        qint64 expected;
    };
    // Some rows work in pairs. 123 settings with 123 distinct keys means no key is there twice.
    // The queries that expect 0 look for rows breaking a rule and would pass on an empty table
    // too, so the plain count beside them matters. Of the 287 group links, 270 are the sum of the
    // links listed per group in GroupsHoldTheirLinksInOrder, and the other 17 are those its
    // SortOrder<50 leaves out. The user column of tblMasterDispositionType is spelt
    // TarvodSystemUserUUID, and the query has to use that spelling.
    const Case cases[] = {
        {"SELECT COUNT(*) FROM tblMasterSetting", 123},
        {"SELECT COUNT(DISTINCT SettingKey) FROM tblMasterSetting", 123},
        {"SELECT COUNT(*) FROM tblMasterDepartment", 39},
        {"SELECT COUNT(*) FROM tblMasterDepartmentParticipantTitle", 189},
        {"SELECT COUNT(*) FROM tblMasterDepartmentGroup", 19},
        {"SELECT COUNT(*) FROM tblMasterDepartmentGroupDepartment", 270 + 17},
        {"SELECT COUNT(*) FROM tblMasterDepartmentGroupDepartment WHERE MasterDepartmentUUID=''",
         0},
        {"SELECT COUNT(*) FROM tblMasterDepartmentGroupRole", 0},
        {"SELECT COUNT(*) FROM tblMasterCharacterType", 6},
        {"SELECT COUNT(*) FROM tblMasterIntExt", 3},
        {"SELECT COUNT(*) FROM tblMasterDayNight", 4},
        // The upgrade's "PU" and the seeding's own: both kept.
        {"SELECT COUNT(*) FROM tblMasterReportPickup", 4},
        {"SELECT COUNT(*) FROM tblMasterReportPickup WHERE Title='PU'", 2},
        {"SELECT COUNT(*) FROM tblMasterOnSiteItem", 3},
        {"SELECT COUNT(*) FROM tblMasterStripType", 21},
        {"SELECT COUNT(*) FROM tblMasterStripType WHERE Alpha<>0", 0},
        {"SELECT COUNT(*) FROM tblMasterCostType", 5},
        {"SELECT COUNT(*) FROM tblMasterDispositionType", 3},
        {"SELECT COUNT(*) FROM tblMasterNoteColorCode", 3},
        // Green, blue and red, opaque, in that order.
        {"SELECT COUNT(*) FROM tblMasterNoteColorCode WHERE Alpha=255 AND DeletedFlag=0 AND "
         "((SortOrder=1 AND Red=0 AND Green=255 AND Blue=0) OR (SortOrder=2 AND Red=0 AND "
         "Green=0 AND Blue=255) OR (SortOrder=3 AND Red=255 AND Green=0 AND Blue=0))",
         3},
        {"SELECT COUNT(*) FROM tblMasterShotLook", 12},
        {"SELECT COUNT(*) FROM tblMasterDefaultAttachment", 1},
        {"SELECT COUNT(*) FROM tblMasterDefaultNote", 1},
        {"SELECT COUNT(*) FROM tblMasterBanner", 0},
        {"SELECT COUNT(*) FROM tblMasterStripStyle", 0},
        {"SELECT COUNT(*) FROM tblMasterTransportationType", 0},
        // Every row belongs to the user the file was made for.
        {"SELECT COUNT(*) FROM tblMasterSetting WHERE TarvoSystemUserUUID<>"
         "'7c4a1e52-3b9d-4f61-8a0e-2d5c6b7e8f90'",
         0},
        {"SELECT COUNT(*) FROM tblMasterDispositionType WHERE TarvodSystemUserUUID="
         "'7c4a1e52-3b9d-4f61-8a0e-2d5c6b7e8f90'",
         3},
    };
    for (const Case& c : cases) {
        // EXPECT lets the loop go on after a mismatch, so one run reports every wrong count, each
        // with its SQL.
        EXPECT_EQ(count(db, c.sql), c.expected) << c.sql;
    }
}

TEST_F(MasterNewFileTest, DepartmentsAndTitlesCarryTheirFixedKeysAndRules) {
    RawFile db(home.location());
    struct Case {
        const char* sql;
        const char* expected;
    };
    // Joining columns with || checks a whole row in one comparison. "Production|PRO|1|1|2|3|0"
    // reads as title, flag, locked 1, sort order 1, call sheet time type 2, wrap time type 3,
    // breakdown flag 0. In SQLite a NULL in any part makes the whole result NULL, so a match also
    // proves that none of the columns is NULL. Flags may stand without a separator: "1110" is
    // three flags set and PrintSidesFlag clear. Counts are written as text here because scalar()
    // is compared with a string.
    const Case cases[] = {
        {"SELECT Title||'|'||Flag||'|'||SystemLockedFlag||'|'||SortOrder||'|'||CallSheetTimeType"
         "||'|'||DefaultWrapTimeType||'|'||IncludeInSceneBreakdownFlag FROM tblMasterDepartment "
         "WHERE MasterDepartmentUUID='fa94e722-3ea1-4543-9fbb-fc25f070516d'",
         "Production|PRO|1|1|2|3|0"},
        {"SELECT Flag FROM tblMasterDepartment WHERE Title='Grip'", ""},
        {"SELECT DefaultWrapTimeType FROM tblMasterDepartment WHERE Title='Vehicles'", "10"},
        {"SELECT CallSheetTimeType||'|'||IncludeInSceneBreakdownFlag FROM tblMasterDepartment "
         "WHERE MasterDepartmentUUID='dfb266a7-6d02-4706-add1-3b208c9b5110'",
         "4|0"},
        {"SELECT Title||'|'||SortOrder||'|'||SpecialDepartmentType FROM tblMasterDepartment "
         "WHERE MasterDepartmentUUID='fa94e722-0002-4543-9fbb-fc25f070516d'",
         "Non-Departmental Special Equipment|39|2"},
        {"SELECT COUNT(*) FROM tblMasterDepartmentParticipantTitle t JOIN tblMasterDepartment d "
         "ON d.MasterDepartmentUUID=t.MasterDepartmentUUID WHERE d.Title='Vehicles'",
         "0"},
        {"SELECT IncludeInCallSheetHeaderFlag||AboveTheLineFlag||OskelarIncludeInReportHeaderFlag"
         "||PrintSidesFlag||'|'||CallSheetTimeType||'|'||DefaultWrapTimeType FROM "
         "tblMasterDepartmentParticipantTitle WHERE "
         "MasterDepartmentParticipantTitleUUID='3dbbe934-0e4f-4c99-8c1f-655fe7193a64'",
         "1110|1|1"},
        {"SELECT Title||'|'||SortOrder FROM tblMasterDepartmentParticipantTitle WHERE "
         "MasterDepartmentParticipantTitleUUID='8789d36c-0001-496e-ad32-546ba3a000e0'",
         "Key 2nd AD|3"},
        {"SELECT Title FROM tblMasterDepartmentParticipantTitle WHERE "
         "MasterDepartmentParticipantTitleUUID='8d1315b3-0bb0-4f0e-855d-89b832434c0f'",
         "\"A\" Cam Operator"},
        // "UPM" and "Key PA" share sort order 5; the titles after them have 6 to 10.
        {"SELECT group_concat(SortOrder) FROM (SELECT t.SortOrder FROM "
         "tblMasterDepartmentParticipantTitle t WHERE t.MasterDepartmentUUID="
         "'fa94e722-3ea1-4543-9fbb-fc25f070516d' ORDER BY t.rowid)",
         "1,2,3,4,5,5,6,7,8,9,10"},
        {"SELECT COUNT(*) FROM tblMasterDepartmentParticipantTitle WHERE PrintSidesFlag=1", "32"},
        {"SELECT COUNT(*) FROM tblMasterDepartmentParticipantTitle WHERE Title='Producer'", "2"},
        {"SELECT SettingValue FROM tblMasterSetting WHERE "
         "MasterSettingUUID='c1bbde3e-9663-45c1-982c-3c38f5dc3b70'",
         "1ba4c530-a1f5-404b-9284-b946949a060a"},
        {"SELECT SettingValue FROM tblMasterSetting WHERE "
         "MasterSettingUUID='e9b0a122-70a0-43a8-af4b-f85181b69e27'",
         "5e21be6c-3d47-4d89-a96f-ec0f2d9b9aee"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(scalar(db, c.sql), QString::fromUtf8(c.expected)) << c.sql;
    }
}

TEST_F(MasterNewFileTest, GroupsHoldTheirLinksInOrder) {
    RawFile db(home.location());
    struct Case {
        const char* group;
        qint64 links;  // built-in links, the two non-departmental ones left out
    };
    // The links add up to 270, the first term of the link count in HoldsEveryBuiltInRow, and the
    // 19 groups match its group count. Changing the links of a group means changing both places.
    const Case cases[] = {
        {"To Shoot", 26},
        {"Travel", 0},
        {"Shoot w/Animals", 26},
        {"Shoot w/Firearms", 27},
        {"Shoot w/Stunts", 27},
        {"Shoot w/Aerial", 5},
        {"Stills", 19},
        {"Meeting", 29},
        {"Scout", 22},
        {"Camera Test", 20},
        {"Table Read", 7},
        {"Fitting", 6},
        {"Hair/Make Up Test", 5},
        {"Screening", 19},
        {"Rehearsal", 5},
        {"SPFX", 7},
        {"Storyboard", 6},
        {"VFX", 7},
        {"Stock", 7},
    };
    for (const Case& c : cases) {
        // The shared tail of both queries below. The title goes into the SQL between single
        // quotes, so a group title with an apostrophe would need escaping.
        const std::string where = std::string(
                                      " FROM tblMasterDepartmentGroupDepartment l JOIN "
                                      "tblMasterDepartmentGroup g ON "
                                      "g.MasterDepartmentGroupUUID="
                                      "l.MasterDepartmentGroupUUID WHERE g.Title='") +
                                  c.group + "' AND l.SortOrder<50";
        EXPECT_EQ(count(db, "SELECT COUNT(*)" + where), c.links) << c.group;
        // MAX over no rows is NULL, so "Travel" with its 0 links is only counted. For the others
        // the highest sort order must equal the number of links: 20 links in "Camera Test" end at
        // 20, and a numbering that started at 0 or skipped a place would fail.
        if (c.links > 0) {
            EXPECT_EQ(count(db, "SELECT MAX(l.SortOrder)" + where), c.links) << c.group;
        }
    }
    // Goes from the fixed key of one link to its department, so it covers both the link's key and
    // the department it points to.
    EXPECT_EQ(scalar(db,
                     "SELECT d.Title FROM tblMasterDepartmentGroupDepartment l JOIN "
                     "tblMasterDepartment d ON d.MasterDepartmentUUID=l.MasterDepartmentUUID "
                     "WHERE l.MasterDepartmentGroupDepartmentUUID="
                     "'e55ac5bc-2892-4af6-85dd-0ce644a50559'"),
              QStringLiteral("Camera"));
    // Position 18 of the 20 in "Camera Test" is looked up by name, because the count and the
    // highest number alone can't show that the departments stand in the right order.
    EXPECT_EQ(scalar(db,
                     "SELECT d.Title FROM tblMasterDepartmentGroupDepartment l JOIN "
                     "tblMasterDepartment d ON d.MasterDepartmentUUID=l.MasterDepartmentUUID "
                     "JOIN tblMasterDepartmentGroup g ON "
                     "g.MasterDepartmentGroupUUID=l.MasterDepartmentGroupUUID WHERE "
                     "g.Title='Camera Test' AND l.SortOrder=18"),
              QStringLiteral("Rigging Grip"));
    // The strip-type and default-group settings name built-in groups.
    EXPECT_EQ(setting(db, kestrin::TRDefaultDepartmentGroup),
              QStringLiteral("545d6357-b764-4bae-88ca-2b30184a4815"));
    EXPECT_EQ(setting(db, kestrin::TRTravelStripType),
              QStringLiteral("8f8ade81-69f3-41ee-a614-415d55857965"));
    EXPECT_EQ(setting(db, kestrin::TRFittingStripType),
              QStringLiteral("f96c60b6-77c9-4601-9ce4-e3f07b243da7"));
    EXPECT_EQ(setting(db, kestrin::TRDefaultNonSceneDepartmentGroup),
              QStringLiteral("393cb58d-fd33-4b38-a39e-f94aa73e5ad0"));
}

TEST_F(MasterNewFileTest, SettingsHaveTheirDefaultsAndFixedKeys) {
    RawFile db(home.location());
    struct Case {
        const char* key;
        const char* value;
        // nullptr where only the value is checked and not the key of the row.
        const char* uuid;
    };
    // Numbers are stored as text with their decimals, so "190.0" passes and "190" would not. Some
    // of the fixed keys hold letters that are not hexadecimal, such as "zzzz" or "OSKELAR0", so
    // keys must be compared as plain text and not parsed as UUIDs.
    const Case cases[] = {
        {"tarvDefaultStripBoardHoursPerDay", "8.0", nullptr},
        {"TRTransporationSaveToMaster", "Y", "OSKELAR0-2000-0015-94c3-4d5f896b19e9"},
        {"TRCallSheetCrewColorCodesSaveToMaster", "Y", "ee5fd7d8-zzzz-44a6-bfd2-e4c56c2dd976"},
        {"TRStartingEpisodeCharacterNumber", "30", "0ea27135-0300-46dc-94c3-4d5f896b19e9"},
        {"TRCallSheetLocationIncludeSubwayBus", "Y", "0ea27135-3333-4005-94c3-4d5f896b19e9"},
        {"TRScriptSupervisorTitleUUID", "355bd034-801e-48bd-8457-ff9b12cced88",
         "0ea27135-3333-4006-94c3-4d5f896b19e9"},
        {"tarvoDayBreakBackgroundColorRed", "190.0", "5acb03ad-a360-46ac-b6d8-5df8c94ef71a"},
        {"tarvoNonSceneTextColorAlpha", "255.0", "3411c3dc-0cc5-4eb8-b604-2edc836c7c75"},
        {"tarvoBannerBorderColorRed", "0.0", nullptr},
        {"tarvoPaperSize", "LETTER", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(setting(db, c.key), QString::fromUtf8(c.value)) << c.key;
        if (c.uuid) {
            EXPECT_EQ(scalar(db, std::string("SELECT MasterSettingUUID FROM tblMasterSetting "
                                             "WHERE SettingKey='") +
                                     c.key + "'"),
                      QString::fromUtf8(c.uuid))
                << c.key;
        }
    }
}

TEST_F(MasterNewFileTest, HasFiftyFourTablesThenFiftySix) {
    {
        // This connection lives in its own scope so that it is gone before the file is opened
        // again below.
        RawFile db(home.location());
        const QStringList tables = tableNames(db);
        EXPECT_EQ(tables.size(), 54);
        EXPECT_TRUE(tables.contains(QStringLiteral("tblMasterCharacterType")));
        EXPECT_FALSE(tables.contains(QStringLiteral("tblMasterLensHeightType")));
        EXPECT_FALSE(tables.contains(QStringLiteral("tblMasterCharacterDistanceType")));
        EXPECT_FALSE(tables.contains(QStringLiteral("tblMasterCountry")));
    }
    home.openAndClose();
    RawFile db(home.location());
    // The 54 tables of the first open and the two continuity tables added by the second; the same
    // number is checked against the catalogue in EveryTableMatchesTheCatalogue.
    EXPECT_EQ(tableNames(db).size(), 56);
}

TEST_F(MasterNewFileTest, ReopeningChangesNoRow) {
    home.openAndClose();  // the second open brings back the two dropped continuity tables
    // Row counts by table name, taken after the second open. Taken after the first, the map would
    // lack two tables and the comparison would fail for that reason alone. A built-in row seeded
    // again by the third open shows as a higher count, and an added or lost table as a different
    // set of names.
    std::map<QString, qint64> before;
    {
        RawFile db(home.location());
        before = rowCounts(db);
    }
    home.openAndClose();
    RawFile db(home.location());
    EXPECT_EQ(rowCounts(db), before);
}

// The file's columns, in file order, are the catalogue's: the created ones, then those the
// verification and the upgrade append.
TEST_F(MasterNewFileTest, EveryTableMatchesTheCatalogue) {
    // Without this second open the two continuity tables would be missing, and their column lists
    // could not match.
    home.openAndClose();
    RawFile db(home.location());
    int checked = 0;
    for (const kestrin::TableDef* table :
         kestrin::catalogue::tablesOf(kestrin::DatabaseKind::Master)) {
        // Tables marked Never are not made in the file, so there is nothing to compare.
        if (table->creation == kestrin::TableCreation::Never) {
            continue;
        }
        QStringList expected;
        for (const kestrin::ColumnDef& column : table->fileColumns) {
            expected << QString::fromLatin1(column.name);
        }
        // QStringList compares position by position, so a column in the wrong place fails just as
        // a missing or extra one does. A new column therefore has to be placed in fileColumns
        // where the file really gets it.
        EXPECT_EQ(columnNames(db, QString::fromLatin1(table->name)), expected) << table->name;
        for (const kestrin::IndexDef& index : table->indexes) {
            // Looks the index up by name alone; which columns it covers is not compared here.
            EXPECT_EQ(count(db, std::string("SELECT COUNT(*) FROM sqlite_master WHERE type='index' "
                                            "AND name='") +
                                    index.name + "'"),
                      1)
                << index.name;
        }
        ++checked;
    }
    // Keeps the loop from passing on an empty or shortened catalogue, and has to be raised when a
    // master table is added.
    EXPECT_EQ(checked, 56);
}

}  // namespace
