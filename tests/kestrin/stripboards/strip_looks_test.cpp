// What draws a strip, on a real production file and master database: fill colours by INT/EXT and
// DAY/NIGHT pair, strip types, strip shots, and strip styles with their fields and master twins.

#include "board_fixture.h"
#include "kestrin/core/connection.h"
#include "kestrin/core/master_data.h"
#include "kestrin/stripboards/strip_shot_repository.h"
#include "kestrin/stripboards/strip_strip_color_repository.h"
#include "kestrin/stripboards/strip_style_repository.h"
#include "kestrin/stripboards/strip_type_repository.h"
#include "support/files/catalogue_files.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::BoardFixture;

// A master database with every master table, in a temporary folder.
class LooksMasterFile {
public:
    // Builds the master tables in a file inside the temporary folder, then hands the open handle
    // to m_master, through which the tests insert and query. The tables are created before the
    // handle is passed on, so a test's first insert finds them.
    LooksMasterFile() {
        sqlite3* database = tarvo::test::openDatabase(m_folder.filePath("master.db"));
        tarvo::test::createTables(database, DatabaseKind::Master);
        m_master.setDatabase(database);
    }
    // The body of a destructor runs before the members are destroyed, so the database is closed
    // while its folder still exists.
    ~LooksMasterFile() { m_master.closeDatabase(); }
    MasterData& master() { return m_master; }

    // Makes a record, gives it the key, lets the caller's setup fill in the rest and inserts it.
    // The key is set before setup runs, so setup may read it. A failed insert is reported without
    // stopping the test, and the record is returned even then.
    template <class R, class Setup>
    std::shared_ptr<R> add(const QString& key, Setup setup) {
        auto record = std::make_shared<R>();
        record->setKey(key);
        setup(*record);
        EXPECT_TRUE(record->insertIntoDatabase(m_master, false));
        return record;
    }

private:
    // Declared before m_master and therefore destroyed after it: the folder outlives the object
    // that works on the file inside it.
    tarvo::test::TempFolder m_folder;
    MasterData m_master;
};

// Green and blue keep the values of a new record. The tests tell rows of the same pair apart by
// red alone, so each row added needs its own red.
void setColor(StripStripColor& color, const char* intExt, const char* dayNight, qint64 red) {
    color.setIntExtUUID(intExt);
    color.setDayNightUUID(dayNight);
    color.setRed(red);
    color.setAlpha(255);
}

TEST(StripFillColors, APairWithoutALiveRowIsOpaqueWhiteAndTheFirstRowWins) {
    BoardFixture f;
    // Taken first because the check at the end counts the whole table: it expects three more rows
    // than the production held at the start, whatever that number was.
    const qint64 rowsBefore = f.count("SELECT COUNT(*) FROM tblStripStripColor");
    // A pair that has no row gives a record with an empty key, not a null pointer, so a caller can
    // read a colour from the result without asking first whether one was stored.
    auto none = getStripStripColorForIntExtUUIDForDayNightUUID(f.production(), "INT", "DAY");
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->key().isEmpty());
    // With components of at most 255, the sum 1020 is reached only when all four are 255, that is
    // opaque white.
    EXPECT_EQ(none->red() + none->green() + none->blue() + none->alpha(), 4 * 255);

    // Two rows share the pair INT and DAY, and a third differs only in the case of "int". The
    // lookup gives red 10, from the row inserted first.
    f.add<StripStripColor>("first", [](StripStripColor& c) { setColor(c, "INT", "DAY", 10); });
    f.add<StripStripColor>("second", [](StripStripColor& c) { setColor(c, "INT", "DAY", 20); });
    f.add<StripStripColor>("case", [](StripStripColor& c) { setColor(c, "int", "DAY", 30); });
    EXPECT_EQ(getStripStripColorForIntExtUUIDForDayNightUUID(f.production(), "INT", "DAY")->red(),
              10);
    // With "first" deleted the lookup moves on to "second" and gives 20.
    ASSERT_TRUE(getRecordForUUID<StripStripColor>(f.production(), "first")
                    ->deleteFromDatabaseWithGroupUUID(QString()));
    EXPECT_EQ(getStripStripColorForIntExtUUIDForDayNightUUID(f.production(), "INT", "DAY")->red(),
              20);
    // Deleting marks a row and leaves it in the table: all three rows added still count, so a
    // query for live rows has to leave out the marked ones itself.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStripColor"), rowsBefore + 3);
}

TEST(StripFillColors, AMasterColourCopiesUnderItsOwnKeys) {
    BoardFixture f;
    LooksMasterFile m;
    const auto master = m.add<MasterStripStripColor>("m-color", [](MasterStripStripColor& c) {
        c.setMasterIntExtUUID("m-int");
        c.setMasterDayNightUUID("m-day");
        c.setRed(1);
        c.setGreen(2);
        c.setBlue(3);
        c.setAlpha(4);
    });
    EXPECT_EQ(
        getMasterStripStripColorForIntExtUUIDForDayNightUUID(m.master(), "m-int", "m-day")->green(),
        2);
    // The master lookup has the same fallback: for an unknown pair it still returns a record, with
    // alpha 255.
    EXPECT_EQ(getMasterStripStripColorForIntExtUUIDForDayNightUUID(m.master(), "x", "y")->alpha(),
              255);

    // The copy takes over the master's key along with the colour, which is why the record is then
    // loaded as "m-color". The master's INT/EXT and DAY/NIGHT keys land in the production's own
    // columns unchanged.
    auto copy = newStripStripColor();
    copyFromMasterStripStripColor(*copy, *master);
    ASSERT_TRUE(copy->insertIntoDatabase(f.production(), false));
    const auto stored = loadRecord<StripStripColor>(f.production(), "m-color");
    EXPECT_EQ(stored->intExtUUID(), "m-int");
    EXPECT_EQ(stored->dayNightUUID(), "m-day");
    EXPECT_EQ(stored->blue(), 3);
    EXPECT_EQ(stored->alpha(), 4);
}

TEST(StripTypes, TitlesMatchWithoutCaseAndDeletedEntriesDoNotCount) {
    BoardFixture f;
    LooksMasterFile m;
    EXPECT_EQ(newStripType()->alpha(), 255);
    const qint64 highest = maxStripTypeSortOrder(f.production());  // the seeded list's
    // Five above the highest order found, so the copy made below is sure to become the new
    // maximum. Blue is left unset and is expected to come through as 0.
    const auto master = m.add<MasterStripType>("m-hire", [&](MasterStripType& type) {
        type.setTitle("Hire Van");
        type.setSortOrder(highest + 5);
        type.setRed(255);
        type.setGreen(255);
        type.setAlpha(255);
    });
    // The production's key is set by the caller before the copy, and the copy leaves it in place;
    // the check on the stored record relies on both.
    auto copy = newStripType();
    copy->setProductionUUID(f.production().productionUUID());
    copyFromMasterStripType(*copy, *master);
    ASSERT_TRUE(copy->insertIntoDatabase(f.production(), false));
    const auto stored = loadRecord<StripType>(f.production(), "m-hire");
    EXPECT_EQ(stored->title(), "Hire Van");
    EXPECT_EQ(stored->green(), 255);
    EXPECT_EQ(stored->blue(), 0);
    EXPECT_EQ(stored->productionUUID(), f.production().productionUUID());

    EXPECT_TRUE(stripTypeExistsForTitle(f.production(), "hire van"));
    EXPECT_EQ(maxStripTypeSortOrder(f.production()), highest + 5);
    EXPECT_FALSE(stripTypeInUseForStripTypeUUID(f.production(), "m-hire"));
    // Once the entry is deleted its title is free again and the maximum falls back to the value
    // read at the start. The master's entry, in its own file, still counts there.
    ASSERT_TRUE(stored->deleteFromDatabaseWithGroupUUID(QString()));
    EXPECT_FALSE(stripTypeExistsForTitle(f.production(), "HIRE VAN"));
    EXPECT_EQ(maxStripTypeSortOrder(f.production()), highest);
    EXPECT_EQ(maxMasterStripTypeSortOrder(m.master()), highest + 5);
}

TEST(StripShots, TheNextShotFollowsTheHighestLiveSortOrderOfAnyStrip) {
    BoardFixture f;
    // Without a shot the maximum is 0 and not an error.
    EXPECT_EQ(maxStripShotSortOrder(f.production()), 0);
    auto addShot = [&](const char* key, const char* strip, qint64 sortOrder) {
        return f.add<StripShot>(key, [&](StripShot& shot) {
            shot.setStripUUID(strip);
            shot.setSortOrder(sortOrder);
        });
    };
    // Live shots stand at 7 on strip A and 2 on strip B; the deleted one on B stood at 9. The
    // maximum is 7: it is taken across strips, and the 9 is passed over.
    addShot("a1", "A", 7);
    addShot("b1", "B", 2);
    EXPECT_TRUE(addShot("b2", "B", 9)->deleteFromDatabaseWithGroupUUID(QString()));
    EXPECT_EQ(maxStripShotSortOrder(f.production()), 7);
    // The list for one strip leaves out deleted shots too, so of B's two rows only b1 comes back.
    RetainedRecords<StripShot> shots(f.production());
    retainStripShotsForStripUUID(f.production(), shots.list(), "B");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0]->key(), "b1");
    // Where a printed report placed the shot: nothing until a report sets it.
    EXPECT_TRUE(shots[0]->reportRect().isNull());
    shots[0]->setReportRect(QRectF(36, 100, 540, 18));
    EXPECT_EQ(shots[0]->reportRect(), QRectF(36, 100, 540, 18));
}

TEST(StripStyles, FieldsSortByTopThenLeftAndStylesFilterByKind) {
    BoardFixture f;
    // Type 1 is what kSceneBasedStripStyle selects below. The style of type 2 and the deleted one
    // of type 1 must both stay out of that list.
    f.add<StripStyle>("scene", [](StripStyle& style) { style.setStripStyleType(1); });
    f.add<StripStyle>("other", [](StripStyle& style) { style.setStripStyleType(2); });
    const auto gone =
        f.add<StripStyle>("gone", [](StripStyle& style) { style.setStripStyleType(1); });
    EXPECT_TRUE(gone->deleteFromDatabaseWithGroupUUID(QString()));
    RetainedRecords<StripStyle> sceneStyles(f.production());
    retainStripStylesForStripStyleType(f.production(), sceneStyles.list(), kSceneBasedStripStyle);
    ASSERT_EQ(sceneStyles.size(), 1u);
    EXPECT_EQ(sceneStyles[0]->key(), "scene");

    struct Place {
        const char* key;
        qint64 top;
        qint64 left;
    };
    // Inserted out of order on purpose. By top first, "up" at -4 leads in spite of its left of 50;
    // "f5" and "f10" share top 0 and are parted by left; "f20" comes last although its left is 0.
    for (const Place& place :
         {Place{"f10", 0, 10}, Place{"f20", 20, 0}, Place{"f5", 0, 5}, Place{"up", -4, 50}}) {
        f.add<StripStyleField>(place.key, [&](StripStyleField& field) {
            field.setStripStyleUUID("scene");
            field.setPositionTop(place.top);
            field.setPositionLeft(place.left);
        });
    }
    RetainedRecords<StripStyleField> fields(f.production());
    retainStripStyleFieldsForStripStyleUUID(f.production(), fields.list(), "scene");
    sortStripStyleFieldListByTopLeft(fields.list());
    QStringList order;
    for (const auto& field : fields) {
        order.append(field->key());
    }
    EXPECT_EQ(order, (QStringList{"up", "f5", "f10", "f20"}));
    // Two fields at the same place compare as 1, not 0, so the result can't be used to recognise
    // equal positions.
    EXPECT_EQ(sortByTopLeft(*fields[1], *fields[1]), 1);
}

TEST(StripStyles, MasterStylesByTitleSkipDeletedOnesAndFindThoseHeldAlready) {
    LooksMasterFile m;
    auto addStyle = [&](const char* key, const char* title, qint64 type) {
        return m.add<MasterStripStyle>(key, [&](MasterStripStyle& style) {
            style.setTitle(title);
            style.setStripStyleType(type);
        });
    };
    // Three near matches: the one wanted, one with the same title but another type, and a deleted
    // one whose title differs in case. Searching for "plain" with type 1 must give the first
    // alone.
    addStyle("plain", "Plain", 1);
    addStyle("plain-2", "Plain", 2);
    EXPECT_TRUE(addStyle("gone", "PLAIN", 1)->deleteFromDatabaseWithGroupUUID(QString()));
    RetainedRecords<MasterStripStyle> held(m.master());
    retainMasterStripStylesForTitleForStripStyleType(m.master(), held.list(), "plain", 1);
    ASSERT_EQ(held.size(), 1u);
    EXPECT_EQ(held[0]->key(), "plain");
    // The first list still holds the record while this one is filled, and it must turn up here as
    // well. The title is given in capitals this time, with the same result.
    RetainedRecords<MasterStripStyle> again(m.master());
    retainMasterStripStylesForTitleForStripStyleType(m.master(), again.list(), "PLAIN", 1);
    EXPECT_EQ(again.size(), 1u);
}

TEST(StripStyles, AMasterStylesFieldsAreRemovedOutrightAndLoggedOnce) {
    LooksMasterFile m;
    auto addField = [&](const char* key) {
        return m.add<MasterStripStyleField>(key, [](MasterStripStyleField& field) {
            field.setMasterStripStyleUUID("style");
            field.setTextAlignment(2);
            field.setCanGrowVerticallyFlag(1);
        });
    };
    // One live field and one already marked as deleted, both rows of the same style and both still
    // in the table.
    const auto live = addField("live");
    EXPECT_TRUE(addField("gone")->deleteFromDatabaseWithGroupUUID(QString()));
    m.master().setPublishedDate("03/01/2024");
    sqlite3* db = m.master().database();
    const auto countLogged = [&] {
        return tarvo::test::queryValue(db,
                                       "SELECT COUNT(*) FROM tblDataChangeLog WHERE "
                                       "ChangeType = 'D'")
            .toLongLong();
    };
    // Counted after "gone" was deleted, so the difference measured below belongs to the bulk
    // removal alone.
    const qint64 loggedBefore = countLogged();
    // Unlike a single delete, this takes the rows out of the table, the one already marked
    // included. Two rows go but the log grows by one.
    ASSERT_TRUE(deleteAllMasterStripStyleFieldsForMasterStripStyleUUID(m.master(), "style"));
    EXPECT_EQ(
        tarvo::test::queryValue(db, "SELECT COUNT(*) FROM tblMasterStripStyleField").toLongLong(),
        0);
    EXPECT_EQ(countLogged(), loggedBefore + 1);

    // The row of `live` is gone from the file by now; the copy reads the record still held in
    // memory. The master style's key becomes the style key of the production field.
    StripStyleField copy;
    copyFromMasterStripStyleField(copy, *live);
    EXPECT_EQ(copy.key(), "live");
    EXPECT_EQ(copy.stripStyleUUID(), "style");
    EXPECT_EQ(copy.textAlignment(), 2);
    EXPECT_EQ(copy.canGrowVerticallyFlag(), 1);
}

TEST(StripStyles, AStyleCopiedFromTheMasterIsSavedWithItsCopiedValues) {
    BoardFixture f;
    // Never inserted anywhere: copying needs only the record in memory, not a master file.
    MasterStripStyle master;
    master.setKey("m-style");
    master.setTitle("Wide");
    master.setStripStyleType(2);
    master.setWidth(640);
    auto copy = std::make_shared<StripStyle>();
    copy->setProductionUUID(f.production().productionUUID());
    copyFromMasterStripStyle(*copy, master);
    EXPECT_EQ(copy->key(), "m-style");
    // Copied fields must count as changed before the insert. The reload further down then shows
    // that the title and width reached the file.
    EXPECT_TRUE(copy->titleIsDirty() && copy->widthIsDirty());
    ASSERT_TRUE(copy->insertIntoDatabase(f.production(), false));
    const auto stored = loadRecord<StripStyle>(f.production(), "m-style");
    EXPECT_EQ(stored->title(), "Wide");
    EXPECT_EQ(stored->width(), 640);
    EXPECT_EQ(stored->productionUUID(), f.production().productionUUID());
}

}  // namespace
}  // namespace kestrin
