// Locations and saved locations on real files: the address texts, the copies between the two that
// keep one UUID, availability by weekday, the locations of a shoot day and of a board, the in-use
// test, the delete with attachments, notes and availability dates, and the production's currency
// by its locations' countries.

#include "kestrin/breakdown/dood_calculation.h"
#include "kestrin/breakdown/location_repository.h"
#include "kestrin/breakdown/master_location_record.h"
#include "kestrin/strips/location_record.h"

#include "breakdown_fixture.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/records/attachment.h"
#include "kestrin/records/entity_availability_date.h"
#include "kestrin/records/note.h"
#include "kestrin/records/scene_location.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>
#include <utility>

namespace tarvo::test {
namespace {

using namespace kestrin;

const QString kUnitedStates = QStringLiteral("d221e942-dbac-4108-a39f-33b902a2a49a");

LocationPtr mainStreet() {
    auto location = std::make_shared<Location>();
    location->setLocationName(QStringLiteral("Diner"));
    location->setAddress1(QStringLiteral("1 Main St"));
    location->setCity(QStringLiteral("Springfield"));
    location->setState(QStringLiteral("IL"));
    location->setPostalCode(QStringLiteral("62701"));
    location->setMasterCountryUUID(kUnitedStates);
    return location;
}

TEST(LocationTextsTest, AUnitedStatesAddressInEveryForm) {
    const auto location = mainStreet();
    EXPECT_EQ(addressBlock(*location),
              QStringLiteral("1 Main St\nSpringfield, IL  62701\nUNITED STATES"));
    EXPECT_EQ(addressBlockNoCountry(*location),
              QStringLiteral("1 Main St\nSpringfield, IL  62701"));
    EXPECT_EQ(locationWithAddress(*location),
              QStringLiteral("Diner, 1 Main St, Springfield, IL  62701 UNITED STATES"));
    EXPECT_EQ(oneLineAddressOnly(*location), QStringLiteral("1 Main St, Springfield, IL  62701"));
    EXPECT_EQ(addressForGeoCode(*location), QStringLiteral("1 Main St Springfield, IL  62701"));

    auto saved = std::make_shared<MasterLocation>();
    copyLocation(*saved, *location);
    EXPECT_EQ(addressBlock(*saved), addressBlock(*location));
}

TEST(LocationTextsTest, GeocodingTextForEachLocalityForm) {
    const struct {
        const char* city;
        const char* state;
        const char* postalCode;
        const char* withLine;
        const char* withoutLine;
    } cases[] = {
        {"Springfield", "IL", "62701", "1 Main St Springfield, IL  62701", "Springfield IL  62701"},
        {"Springfield", "IL", "", "1 Main St Springfield, IL", "Springfield, IL"},
        {"Springfield", "", "62701", "1 Main St Springfield", "Springfield"},
        {"", "IL", "62701", "1 Main St IL  62701", "IL  62701"},
        {"", "IL", "", "1 Main St, IL", "IL"},
        {"", "", "62701", "1 Main St, 62701", "62701"},
        {"", "", "", "1 Main St", ""},
    };
    for (const auto& form : cases) {
        SCOPED_TRACE(form.withLine);
        auto location = std::make_shared<Location>();
        location->setCity(QString::fromLatin1(form.city));
        location->setState(QString::fromLatin1(form.state));
        location->setPostalCode(QString::fromLatin1(form.postalCode));
        EXPECT_EQ(addressForGeoCode(*location), QString::fromLatin1(form.withoutLine));
        location->setAddress1(QStringLiteral("1 Main St"));
        location->setMasterCountryUUID(QStringLiteral("no-such-country"));
        EXPECT_EQ(addressForGeoCode(*location), QString::fromLatin1(form.withLine));
        EXPECT_FALSE(addressBlock(*location).endsWith(QLatin1Char('\n')));
    }
}

TEST(LocationCopyTest, SavingToTheLibraryAndBackKeepsEverySharedColumnAndTheUUID) {
    auto location = mainStreet();
    location->setLocationUUID(QStringLiteral("loc-1"));
    location->setPermitInstructions(QStringLiteral("Call the city"));
    location->setNearestHospitalName(QStringLiteral("St. Anne"));
    location->setParkingAddress(QStringLiteral("2 Back Lane"));
    location->setSundayFlag(0);
    location->setDepartmentUUID(QStringLiteral("props"));
    location->setRecurringFlag(1);

    auto saved = std::make_shared<MasterLocation>();
    copyLocation(*saved, *location);
    EXPECT_EQ(saved->masterLocationUUID(), QStringLiteral("loc-1"));
    EXPECT_EQ(saved->permitInstructions(), QStringLiteral("Call the city"));
    EXPECT_EQ(saved->nearestHospitalName(), QStringLiteral("St. Anne"));
    EXPECT_EQ(saved->parkingAddress(), QStringLiteral("2 Back Lane"));
    EXPECT_EQ(saved->sundayFlag(), 0);
    EXPECT_EQ(saved->mondayFlag(), 1);
    EXPECT_TRUE(saved->tarvoSystemUserUUID().isEmpty());

    auto back = std::make_shared<Location>();
    back->setDepartmentUUID(QStringLiteral("wardrobe"));
    back->setLocationOwnerUUID(QStringLiteral("someone"));
    back->clearDirtyFlags();
    copyMasterLocation(*back, *saved);
    EXPECT_EQ(back->locationUUID(), QStringLiteral("loc-1"));
    EXPECT_EQ(back->parkingAddress(), QStringLiteral("2 Back Lane"));
    EXPECT_EQ(back->sundayFlag(), 0);
    EXPECT_EQ(back->departmentUUID(), QStringLiteral("wardrobe"));
    EXPECT_EQ(back->locationOwnerUUID(), QStringLiteral("someone"));
    EXPECT_EQ(back->recurringFlag(), 0);
    EXPECT_FALSE(back->departmentUUIDIsDirty());
    EXPECT_TRUE(back->parkingAddressIsDirty());

    EXPECT_EQ(sortByLocationName(*location, *back), 0);
}

class LocationRepositoryTest : public ::testing::Test {
protected:
    QString addLocation(const QString& name) {
        auto location = std::make_shared<Location>();
        location->setLocationName(name);
        EXPECT_TRUE(location->insertIntoDatabase(f.production(), true));
        return location->key();
    }
    StripPtr stripAt(const QString& locationUUID, const QString& setUUID = QString()) {
        auto strip = f.addStrip(QStringLiteral("S"));
        strip->setLocationUUID(locationUUID);
        strip->setSceneLocationUUID(setUUID);
        EXPECT_TRUE(strip->save());
        return strip;
    }
    BreakdownFixture f;
};

TEST_F(LocationRepositoryTest, NewRecordsStartAvailableOnEveryWeekdayAndAreStoredSo) {
    auto location = std::make_shared<Location>();
    EXPECT_FALSE(location->isDirty());
    ASSERT_TRUE(location->insertIntoDatabase(f.production(), true));
    EXPECT_EQ(f.file().queryText("SELECT SundayFlag || MondayFlag || TuesdayFlag || WednesdayFlag "
                                 "|| ThursdayFlag || FridayFlag || SaturdayFlag || "
                                 "PermitRequiredFlag || RecurringFlag FROM tblLocation WHERE "
                                 "LocationUUID = ?",
                                 {location->key()}),
              QStringLiteral("111111100"));
    const auto saved = std::make_shared<MasterLocation>();
    for (const qint64 flag :
         {saved->sundayFlag(), saved->mondayFlag(), saved->tuesdayFlag(), saved->wednesdayFlag(),
          saved->thursdayFlag(), saved->fridayFlag(), saved->saturdayFlag()}) {
        EXPECT_EQ(flag, 1);
    }
    EXPECT_EQ(saved->permitRequiredFlag(), 0);
}

TEST_F(LocationRepositoryTest, AvailabilityByTheWeekdayOfTheDate) {
    auto location = std::make_shared<Location>();
    location->setSundayFlag(0);
    ASSERT_TRUE(location->insertIntoDatabase(f.production(), true));
    QString message = QStringLiteral("Mill");

    EXPECT_FALSE(dateIsAvailableForLocationUUID(f.production(), QStringLiteral("03/09/2025"),
                                                location->key(), message));
    EXPECT_EQ(message, QStringLiteral("Mill\nNot available on %1")
                           .arg(localizedWeekdayFromDate(QStringLiteral("03/09/2025"))));
    for (const QString& date : {QStringLiteral("03/10/2025"), QString(), QStringLiteral("13/45")}) {
        QString unchanged;
        EXPECT_TRUE(
            dateIsAvailableForLocationUUID(f.production(), date, location->key(), unchanged));
        EXPECT_TRUE(unchanged.isEmpty());
    }
    QString none;
    EXPECT_TRUE(dateIsAvailableForLocationUUID(f.production(), QStringLiteral("03/09/2025"),
                                               QStringLiteral("missing"), none));
}

TEST_F(LocationRepositoryTest, TheLocationsOfADayInStripOrderEachOnce) {
    const QString a = addLocation(QStringLiteral("A"));
    const QString b = addLocation(QStringLiteral("B"));
    const QString day = f.addDay(f.boardA, 1);
    f.place(stripAt(a)->key(), day, 1);
    f.place(stripAt(b)->key(), day, 2);
    f.place(stripAt(a)->key(), day, 3);
    f.place(stripAt(QString())->key(), day, 4);

    RecordList<Location> list;
    retainLocationsForStripBoardDayUUID(f.production(), list, day);
    EXPECT_EQ(keysOf(list), (QStringList{a, b}));
    for (const auto& location : list) {
        EXPECT_EQ(location->userCount(), 1);
    }
    releaseRecords(f.production(), list, false);
    EXPECT_FALSE(recordForUUID<Location>(f.production(), a));
}

TEST_F(LocationRepositoryTest, TheLocationsAndSetsOfABoard) {
    const QString a = addLocation(QStringLiteral("A"));
    const QString set = f.addSet(QStringLiteral("KITCHEN"));
    const QString day = f.addDay(f.boardA, 1);
    f.place(stripAt(a, set)->key(), day, 1);
    const QString banner = f.addStrip(QStringLiteral("Banner"), 2)->key();
    f.place(banner, day, 2);

    RecordList<Record> list;
    retainLocationSetsForStripBoardUUID(f.production(), list, f.boardA);
    EXPECT_EQ(keysOf(list), (QStringList{a}));
    f.place(stripAt(QString(), set)->key(), day, 3);
    retainLocationSetsForStripBoardUUID(f.production(), list, f.boardA);
    EXPECT_EQ(keysOf(list), (QStringList{a, set}));
    ASSERT_TRUE(std::dynamic_pointer_cast<SceneLocation>(list[1]));
    releaseRecords(f.production(), list, false);
}

// The locations Day-Out-of-Days takes the board's locations and sets from the one read of its
// placements that codes their days: the same list as the board's own finder, whatever is deleted
// or on another board, and each location's days from the same rows.
TEST_F(LocationRepositoryTest, TheBoardsReadOfItsPlacementsListsItsLocationsAndSetsAsItsFinder) {
    const QString first = addLocation(QStringLiteral("FIRST BY SORT ORDER"));
    const QString later = addLocation(QStringLiteral("LATER BY SORT ORDER"));
    const QString onDeletedStrip = addLocation(QStringLiteral("ON A DELETED STRIP"));
    const QString onDeletedPlacement = addLocation(QStringLiteral("ON A DELETED PLACEMENT"));
    const QString onOtherBoard = addLocation(QStringLiteral("ON ANOTHER BOARD"));
    const QString deletedLocation = addLocation(QStringLiteral("DELETED"));
    const QString onDeletedDay = addLocation(QStringLiteral("ON A DELETED DAY"));
    const QString set = f.addSet(QStringLiteral("KITCHEN"));
    const QString day1 = f.addDay(f.boardA, 1);
    const QString day2 = f.addDay(f.boardA, 2);
    const QString deletedDay = f.addDay(f.boardA, 3);
    f.file().execute("UPDATE tblStripBoardDay SET DeletedFlag = 1 WHERE StripBoardDayUUID = ?",
                     {deletedDay});
    f.place(stripAt(later)->key(), day1, 2);
    f.place(stripAt(first)->key(), day2, 1);
    f.place(stripAt(QString(), set)->key(), day2, 3);
    const QString deletedStrip = stripAt(onDeletedStrip)->key();
    f.place(deletedStrip, day1, 1);
    f.file().execute("UPDATE tblStrip SET DeletedFlag = 1 WHERE StripUUID = ?", {deletedStrip});
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET DeletedFlag = 1 WHERE StripBoardDayStripUUID = ?",
        {f.place(stripAt(onDeletedPlacement)->key(), day1, 4)});
    f.place(stripAt(onOtherBoard)->key(), f.addDay(f.boardB, 1), 1);
    f.place(stripAt(deletedLocation)->key(), day2, 5);
    f.file().execute("UPDATE tblLocation SET DeletedFlag = 1 WHERE LocationUUID = ?",
                     {deletedLocation});
    f.place(stripAt(onDeletedDay)->key(), deletedDay, 6);
    // A placement of a strip without a row.
    const QString onMissingStrip = addLocation(QStringLiteral("ON A MISSING STRIP"));
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET StripUUID = 'gone' WHERE StripBoardDayStripUUID = ?",
        {f.place(stripAt(onMissingStrip)->key(), day1, 7)});

    RecordList<Record> byFinder;
    retainLocationSetsForStripBoardUUID(f.production(), byFinder, f.boardA);
    EXPECT_EQ(keysOf(byFinder), (QStringList{first, later, set, onDeletedDay}));
    const auto stripBoard = getRecordForUUID<StripBoard>(f.production(), f.boardA);
    ASSERT_TRUE(stripBoard);
    const DoodBoard board = DoodBoard::forStripBoard(f.production(), *stripBoard);
    RecordList<Record> byBoard;
    retainLocationSetsForDoodBoard(f.production(), byBoard, board);
    EXPECT_EQ(keysOf(byBoard), keysOf(byFinder));
    EXPECT_EQ(QStringList(board.daysOfLocationUUID(f.production(), first).keys()),
              QStringList{day2});
    EXPECT_EQ(QStringList(board.daysOfSceneLocationUUID(f.production(), set).keys()),
              QStringList{day2});
    for (const QString& none : {onDeletedStrip, onDeletedPlacement, onOtherBoard, onMissingStrip}) {
        EXPECT_TRUE(board.daysOfLocationUUID(f.production(), none).isEmpty());
    }
    // The other board's read lists its own placements alone.
    const auto otherStripBoard = getRecordForUUID<StripBoard>(f.production(), f.boardB);
    ASSERT_TRUE(otherStripBoard);
    const DoodBoard other = DoodBoard::forStripBoard(f.production(), *otherStripBoard);
    RecordList<Record> byOther;
    retainLocationSetsForDoodBoard(f.production(), byOther, other);
    EXPECT_EQ(keysOf(byOther), QStringList{onOtherBoard});
    releaseRecords(f.production(), byFinder, false);
    releaseRecords(f.production(), byBoard, false);
    releaseRecords(f.production(), byOther, false);
}

// A failed read of the strips' places or of the board's placements is logged, and the board lists
// no locations, sets or days rather than those read before it failed.
TEST_F(LocationRepositoryTest, ABoardWhosePlacesCantBeReadListsNoLocations) {
    const QString location = addLocation(QStringLiteral("PLACED"));
    const QString day = f.addDay(f.boardA, 1);
    f.place(stripAt(location)->key(), day, 1);
    const auto stripBoard = getRecordForUUID<StripBoard>(f.production(), f.boardA);
    ASSERT_TRUE(stripBoard);
    for (const auto& [table, column] : {std::pair{"tblStripBoardDayStrip", "SortOrder"},
                                        std::pair{"tblStrip", "SceneLocationUUID"}}) {
        SCOPED_TRACE(column);
        const QString rename = QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3");
        f.file().execute(rename.arg(table, column, QStringLiteral("Renamed")).toUtf8().constData());
        const LogCapture log;
        const DoodBoard board = DoodBoard::forStripBoard(f.production(), *stripBoard);
        EXPECT_TRUE(board.daysOfLocationUUID(f.production(), location).isEmpty());
        EXPECT_TRUE(board.locationSetPlacements(f.production()).empty());
        EXPECT_TRUE(log.contains(QStringLiteral("Error: ")));
        f.file().execute(rename.arg(table, QStringLiteral("Renamed"), column).toUtf8().constData());
    }
}

TEST_F(LocationRepositoryTest, InUseOnlyByLiveStripsAndInUseWhenItCantBeAsked) {
    const QString location = addLocation(QStringLiteral("A"));
    auto strip = stripAt(location);
    EXPECT_TRUE(locationInUseInStripForLocationUUID(f.production(), location));
    ASSERT_TRUE(strip->deleteFromDatabaseWithGroupUUID(QString()));
    EXPECT_FALSE(locationInUseInStripForLocationUUID(f.production(), location));

    f.file().execute("ALTER TABLE tblStrip RENAME TO tblStripAside");
    LogCapture log;
    EXPECT_TRUE(locationInUseInStripForLocationUUID(f.production(), location));
    EXPECT_TRUE(log.contains(QStringLiteral("Error: no such table: tblStrip")));
}

TEST_F(LocationRepositoryTest, TheDeleteTakesAttachmentsNotesAndDatesUnderOneGroup) {
    const QString location = addLocation(QStringLiteral("A"));
    QStringList hanging;
    for (int i = 0; i < 2; ++i) {
        Attachment attachment;
        attachment.setEntityUUID(location);
        ASSERT_TRUE(attachment.insertIntoDatabase(f.production(), true));
        hanging.append(attachment.key());
    }
    Note note;
    note.setEntityUUID(location);
    ASSERT_TRUE(note.insertIntoDatabase(f.production(), true));
    EntityAvailabilityDate date;
    date.setEntityUUID(location);
    ASSERT_TRUE(date.insertIntoDatabase(f.production(), true));
    // A view holds the location and its date while the delete runs.
    auto held = retainRecordForUUID<Location>(f.production(), location);
    auto heldDate = retainRecordForUUID<EntityAvailabilityDate>(f.production(), date.key());
    f.publish();

    ASSERT_TRUE(deleteLocationWithUUID(f.production(), location));

    EXPECT_EQ(f.deletedFlag("tblLocation", location), 1);
    EXPECT_EQ(f.deletedFlag("tblNote", note.key()), 1);
    EXPECT_EQ(f.deletedFlag("tblEntityAvailabilityDate", date.key()), 1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblAttachment WHERE DeletedFlag = 1"), 2);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 5);
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D' AND DeleteGroupUUID <> ''"),
              1);
    EXPECT_FALSE(recordForUUID<Location>(f.production(), location));
    EXPECT_FALSE(recordForUUID<EntityAvailabilityDate>(f.production(), date.key()));
}

TEST_F(LocationRepositoryTest, RecurringLocationsLeaveOutDeletedOnes) {
    auto recurring = std::make_shared<Location>();
    recurring->setRecurringFlag(1);
    ASSERT_TRUE(recurring->insertIntoDatabase(f.production(), true));
    auto gone = std::make_shared<Location>();
    gone->setRecurringFlag(1);
    ASSERT_TRUE(gone->insertIntoDatabase(f.production(), true));
    ASSERT_TRUE(gone->deleteFromDatabaseWithGroupUUID(QString()));
    addLocation(QStringLiteral("Other"));

    RetainedRecords<Location> list(f.production());
    retainRecurringLocations(f.production(), list.list());
    EXPECT_EQ(keysOf(list.list()), (QStringList{recurring->key()}));
}

TEST_F(LocationRepositoryTest, TheCurrencyOfTheCountryMostLocationsName) {
    const QString germany = QStringLiteral("775c9f9b-58ff-4cbb-bf6d-55e144944607");
    const QString kingdom = QStringLiteral("c7c560a7-5b7b-4a96-835f-f1565f297159");
    const QString antarctica = QStringLiteral("6da9fba0-e51d-4ee5-bf24-607e33922d95");
    const QString neutralZone = QStringLiteral("b29493dc-8adf-4c00-98fb-54f995264e77");
    const QString japan = QStringLiteral("7f7c6264-0a37-4ed5-8739-39550e07a1bf");
    struct Case {
        const char* what;
        QStringList live;
        QStringList deleted;
        const char* currency;
    };
    const Case cases[] = {
        {"no location", {}, {}, ""},
        {"no country", {QString()}, {}, ""},
        {"one", {japan}, {}, "JPY"},
        {"most", {kUnitedStates, germany, germany}, {}, "EUR"},
        {"a tie by name", {kUnitedStates, kingdom}, {}, "GBP"},
        {"deleted ones don't count", {kUnitedStates}, {germany, germany}, "USD"},
        // Places without a currency, and keys of no country, are passed over.
        {"no currency", {antarctica, antarctica, neutralZone, neutralZone, kingdom}, {}, "GBP"},
        {"unknown keys",
         {QStringLiteral("no-such-country"), QStringLiteral("no-such-country")},
         {},
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        f.file().execute("DELETE FROM tblLocation");
        const auto add = [this](const QString& country) {
            auto location = std::make_shared<Location>();
            location->setMasterCountryUUID(country);
            EXPECT_TRUE(location->insertIntoDatabase(f.production(), true));
            return location;
        };
        for (const QString& country : c.live) {
            add(country);
        }
        for (const QString& country : c.deleted) {
            EXPECT_TRUE(add(country)->deleteFromDatabaseWithGroupUUID(QString()));
        }
        EXPECT_EQ(currencyCodeOfLocations(f.production()), QLatin1String(c.currency));
    }
}

TEST_F(LocationRepositoryTest, NoCurrencyWhenTheLocationsCantBeRead) {
    f.file().execute("DROP TABLE tblLocation");
    const LogCapture log;
    EXPECT_EQ(currencyCodeOfLocations(f.production()), QString());
    EXPECT_TRUE(log.contains(QStringLiteral("Error: no such table: tblLocation")));
}

}  // namespace
}  // namespace tarvo::test
