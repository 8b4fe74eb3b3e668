// The continuity pick lists' look-ups by title and highest sort orders, production and master, on
// real files: one table of lists drives the same cases through each, and the built-in entries are
// checked as the data the conversion names by key.

#include "kestrin/continuity/continuity_built_in_entries.h"
#include "kestrin/continuity/continuity_type_lookups.h"
#include "kestrin/continuity/master_continuity_type_lookups.h"
#include "kestrin/core/repository.h"
#include "kestrin/settings/production_setting_keys.h"

#include "continuity_rows.h"
#include "support/files/master_file.h"

#include <gtest/gtest.h>

#include <QSet>
#include <algorithm>
#include <functional>
#include <set>
#include <string_view>

namespace kestrin {
namespace {

using tarvo::test::ContinuityFile;
using tarvo::test::MasterFile;

// A list as its callers see it: the key of the entry found by title ("" for none) and the highest
// sort order.
template <class Owner>
struct ListUnderTest {
    // Also the source of the key column's name in addEntry() and the name listOf() searches by.
    const char* table;
    std::function<QString(Owner&, const QString&)> keyForTitle;
    std::function<qint64(Owner&)> maxSortOrder;  // empty for a list without one
};

// Wraps a typed look-up so that lists of different record types fit one table. R is deduced from
// the function passed in, which is why the tables below never name a record type.
template <class R, class Owner>
std::function<QString(Owner&, const QString&)> keyOf(std::shared_ptr<R> (*find)(Owner&,
                                                                                const QString&)) {
    // The function pointer is captured by value, so the wrapper stays usable after keyOf() has
    // returned.
    return [find](Owner& owner, const QString& title) {
        const auto found = find(owner, title);
        // No entry becomes a null QString, which compares equal to an empty one, so the expected
        // key "" stands for "not found".
        return found ? found->key() : QString();
    };
}

using ProductionList = ListUnderTest<Production>;
using MasterList = ListUnderTest<MasterData>;

// A list added here goes through the title and sort-order cases without further code. The take
// types have no function for the highest order, so their last member is an empty std::function.
const ProductionList kProductionLists[] = {
    {"tblSelectType", keyOf(&selectTypeForTitle), &maxSelectTypeSortOrder},
    {"tblISOType", keyOf(&isoTypeForTitle), &maxISOTypeSortOrder},
    {"tblCameraType", keyOf(&cameraTypeForTitle), &maxCameraTypeSortOrder},
    {"tblFOrTStopType", keyOf(&fOrTStopTypeForTitle), &maxFOrTStopTypeSortOrder},
    {"tblTakeType", keyOf(&takeTypeForTitle), {}},
    {"tblShotLookType", keyOf(&shotLookTypeForTitle), &maxShotLookTypeSortOrder},
    {"tblFrameRateType", keyOf(&frameRateTypeForTitle), &maxFrameRateTypeSortOrder},
    {"tblShutterAngleType", keyOf(&shutterAngleTypeForTitle), &maxShutterAngleTypeSortOrder},
    {"tblColorTemperatureType", keyOf(&colorTemperatureTypeForTitle),
     &maxColorTemperatureTypeSortOrder},
    {"tblCameraModeType", keyOf(&cameraModeTypeForTitle), &maxCameraModeTypeSortOrder},
    {"tblFilmStockType", keyOf(&filmStockTypeForTitle), &maxFilmStockTypeSortOrder},
};

// Every list here has a highest-order function, so none of them takes the early return in
// expectHighestSortOrders().
const MasterList kMasterLists[] = {
    {"tblMasterSelectType", keyOf(&masterSelectTypeForTitle), &maxMasterSelectTypeSortOrder},
    {"tblMasterISOType", keyOf(&masterISOTypeForTitle), &maxMasterISOTypeSortOrder},
    {"tblMasterCameraType", keyOf(&masterCameraTypeForTitle), &maxMasterCameraTypeSortOrder},
    {"tblMasterFOrTStopType", keyOf(&masterFOrTStopTypeForTitle), &maxMasterFOrTStopTypeSortOrder},
    {"tblMasterShotLookType", keyOf(&masterShotLookTypeForTitle), &maxMasterShotLookTypeSortOrder},
    {"tblMasterFrameRateType", keyOf(&masterFrameRateTypeForTitle),
     &maxMasterFrameRateTypeSortOrder},
    {"tblMasterShutterAngleType", keyOf(&masterShutterAngleTypeForTitle),
     &maxMasterShutterAngleTypeSortOrder},
    {"tblMasterColorTemperatureType", keyOf(&masterColorTemperatureTypeForTitle),
     &maxMasterColorTemperatureTypeSortOrder},
    {"tblMasterCameraModeType", keyOf(&masterCameraModeTypeForTitle),
     &maxMasterCameraModeTypeSortOrder},
    {"tblMasterFilmStockType", keyOf(&masterFilmStockTypeForTitle),
     &maxMasterFilmStockTypeSortOrder},
};

// Takes the array by reference so that its length is deduced. The table must be one of those in
// lists.
template <class Owner, size_t N>
const ListUnderTest<Owner>& listOf(const ListUnderTest<Owner> (&lists)[N], const char* table) {
    return *std::find_if(std::begin(lists), std::end(lists), [table](const auto& list) {
        // string_view compares the characters; == on two const char pointers would compare
        // addresses.
        return std::string_view(list.table) == table;
    });
}

// Writes the row with SQL instead of through a record, so the entry is in the file without having
// been loaded into memory.
template <class File>
void addEntry(File& file, const char* table, const char* key, const QString& title,
              qint64 sortOrder, qint64 deletedFlag = 0) {
    const QString name = QString::fromLatin1(table);
    // Table and column names cannot be bound as values, so they are put into the text, while the
    // four values are bound. Dropping "tbl" gives the key column: tblMasterISOType has
    // MasterISOTypeUUID.
    const QByteArray sql =
        QStringLiteral("INSERT INTO %1 (%2UUID, Title, SortOrder, DeletedFlag) VALUES (?, ?, ?, ?)")
            .arg(name, name.mid(3))
            .toUtf8();
    file.execute(sql.constData(), {QString::fromLatin1(key), title, QString::number(sortOrder),
                                   QString::number(deletedFlag)});
}

// Titles compared whole, case folded in any script; the first live match in table order wins.
template <class File, class Owner>
void expectTitleLookUps(File& file, Owner& owner, const ListUnderTest<Owner>& list) {
    // The same checks run for many lists, so a failure needs the table's name to be traced to its
    // list.
    SCOPED_TRACE(list.table);
    // Needs the list's table to be empty, so this must come before the entries are added.
    EXPECT_EQ(list.keyForTitle(owner, QStringLiteral("OK")), QString());
    // Deleted, and added ahead of the live entry with the same title: a look-up that ignored the
    // flag would give "gone".
    addEntry(file, list.table, "gone", QStringLiteral("OK"), 1, 1);
    addEntry(file, list.table, "ok", QStringLiteral("OK"), 2);
    addEntry(file, list.table, "ok-again", QStringLiteral("Ok"), 3);
    addEntry(file, list.table, "dia", QStringLiteral("D\u00CDA"), 4);
    addEntry(file, list.table, "empty", QString(), 5);
    const struct {
        const char* title;
        const char* key;
    } cases[] = {
        {"ok", "ok"},        {"OK", "ok"}, {" OK", ""},   {"OK ", ""},
        {"d\u00eda", "dia"}, {"dia", ""},  {"", "empty"}, {"NG", ""},
    };
    for (const auto& c : cases) {
        // The accented letter takes two bytes in a UTF-8 literal, which fromLatin1() would turn
        // into two characters.
        EXPECT_EQ(list.keyForTitle(owner, QString::fromUtf8(c.title)), QString::fromUtf8(c.key))
            << '"' << c.title << '"';
    }
}

template <class File, class Owner>
void expectHighestSortOrders(File& file, Owner& owner, const ListUnderTest<Owner>& list) {
    // Calling an empty std::function throws, so a list without a highest order leaves here.
    if (!list.maxSortOrder) {
        return;
    }
    SCOPED_TRACE(list.table);
    EXPECT_EQ(list.maxSortOrder(owner), 0);
    addEntry(file, list.table, "below", QStringLiteral("a"), -4);
    // The result does not go below 0: with -4 as the only order it stays at 0.
    EXPECT_EQ(list.maxSortOrder(owner), 0);
    addEntry(file, list.table, "three", QStringLiteral("b"), 3);
    // Added between 3 and 5, so neither the first nor the last row gives the right answer by
    // chance.
    addEntry(file, list.table, "seven", QStringLiteral("c"), 7);
    addEntry(file, list.table, "five", QStringLiteral("d"), 5);
    // Would raise the result to 40 if deleted entries counted.
    addEntry(file, list.table, "deleted", QStringLiteral("e"), 40, 1);
    EXPECT_EQ(list.maxSortOrder(owner), 7);
}

TEST(ContinuityPickListTitles, EveryProductionListFindsByFoldedWholeTitleAndGivesItsHighestOrder) {
    // Each list has its own table: one file holds them all.
    ContinuityFile titles;
    // Kept apart from the title cases, whose entries would leave orders up to 5 in each table and
    // spoil the expected 0 at the start.
    ContinuityFile orders;
    ASSERT_TRUE(titles.isOpen() && orders.isOpen());
    for (const ProductionList& list : kProductionLists) {
        expectTitleLookUps(titles, titles.production(), list);
        expectHighestSortOrders(orders, orders.production(), list);
    }
}

TEST(ContinuityPickListTitles, EveryMasterListFindsByFoldedWholeTitleAndGivesItsHighestOrder) {
    MasterFile titles;
    MasterFile orders;
    for (const MasterList& list : kMasterLists) {
        expectTitleLookUps(titles, titles.masterData(), list);
        expectHighestSortOrders(orders, orders.masterData(), list);
    }
}

TEST(ContinuityPickListTitles, LookUpsLeaveUsesAsTheyWereAndSeeCachedEntriesAsTheyStand) {
    ContinuityFile file;
    Production& production = file.production();
    addEntry(file, "tblCameraModeType", "held", QStringLiteral("Slow"), 4);
    addEntry(file, "tblCameraModeType", "free", QStringLiteral("Fast"), 2);

    // Keeps one entry in use and so in memory for the whole test, while "free" stays in the file
    // alone. The checks below compare how the two are treated.
    RetainedRecords<CameraModeType> held(production);
    held.retain(queryForKey(CameraModeType::tableDef(), QStringLiteral("held")));
    ASSERT_EQ(held.size(), 1u);

    const CameraModeTypePtr fast = cameraModeTypeForTitle(production, QStringLiteral("fast"));
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->key(), QStringLiteral("free"));
    // The look-up gives out "free" without keeping it: asking for it by key finds nothing, even
    // while fast still points to it.
    EXPECT_FALSE(recordForUUID<CameraModeType>(production, QStringLiteral("free")));
    EXPECT_EQ(maxCameraModeTypeSortOrder(production), 4);
    // Still the single use made by held, after a title look-up and a highest-order read.
    EXPECT_EQ(held.front()->userCount(), 1);

    // Both read the cached entry as it stands in memory: its unsaved title finds it and its
    // stored one no longer does, its unsaved order is the highest. An entry deleted in memory
    // counts for neither.
    held.front()->setTitle(QStringLiteral("Ramped"));
    // Not saved, so the file still says "Slow" and 4; the answers that follow can only come from
    // memory.
    held.front()->setSortOrder(9);
    // Compares pointers: the look-up must return the very record that is held, not a second copy
    // of it.
    EXPECT_EQ(cameraModeTypeForTitle(production, QStringLiteral("ramped")), held.front());
    EXPECT_EQ(cameraModeTypeForTitle(production, QStringLiteral("slow")), nullptr);
    EXPECT_EQ(maxCameraModeTypeSortOrder(production), 9);
    // The stored row is still live, with its old title and order. Finding nothing for "slow" shows
    // that the look-up does not fall back on that row, and the highest order drops to the 2 of
    // "free".
    held.front()->setDeletedFlag(1);
    EXPECT_EQ(cameraModeTypeForTitle(production, QStringLiteral("slow")), nullptr);
    EXPECT_EQ(maxCameraModeTypeSortOrder(production), 2);
}

// A held entry whose row was deleted behind it (a write to the file the record did not make)
// still stands live in memory: the title look-up hands it out as the highest order counts it.
template <class R, class File, class Owner>
void expectHeldEntryFoundThoughItsRowWasDeleted(File& file, Owner& owner,
                                                const ListUnderTest<Owner>& list) {
    SCOPED_TRACE(list.table);
    addEntry(file, list.table, "held", QStringLiteral("24 fps"), 7);
    addEntry(file, list.table, "other", QStringLiteral("25 fps"), 2);
    RetainedRecords<R> held(owner);
    // Must come before the UPDATE below, so that the record in memory was read while its row was
    // still live.
    held.retain(queryForKey(R::tableDef(), QStringLiteral("held")));
    // Stops before held.front() is used on an empty set.
    ASSERT_EQ(held.size(), 1u);
    const QString table = QString::fromLatin1(list.table);
    // Goes straight to the table, so the held record is not told and keeps its own flag at 0.
    file.execute(QStringLiteral("UPDATE %1 SET DeletedFlag = 1 WHERE %2UUID = 'held'")
                     .arg(table, table.mid(3))
                     .toUtf8()
                     .constData());
    EXPECT_EQ(list.keyForTitle(owner, QStringLiteral("24 FPS")), QStringLiteral("held"));
    // The stored rows alone would give 2, from "other"; 7 comes from the held record.
    EXPECT_EQ(list.maxSortOrder(owner), 7);
    EXPECT_EQ(held.front()->userCount(), 1);
}

TEST(ContinuityPickListTitles, AHeldEntryWhoseRowWasDeletedBehindItIsFoundAsItStands) {
    ContinuityFile production;
    // The record type appears in no parameter and has to be named; the file and owner types are
    // deduced.
    expectHeldEntryFoundThoughItsRowWasDeleted<FrameRateType>(
        production, production.production(), listOf(kProductionLists, "tblFrameRateType"));
    MasterFile master;
    expectHeldEntryFoundThoughItsRowWasDeleted<MasterFrameRateType>(
        master, master.masterData(), listOf(kMasterLists, "tblMasterFrameRateType"));
}

TEST(ContinuityPickListTitles, AListWithoutItsTableFindsNothing) {
    tarvo::test::ProductionFile file;  // no continuity tables
    ASSERT_TRUE(file.isOpen());
    // A missing table is treated like an empty list: null for a title and 0 for the highest order,
    // with no error for the caller to handle.
    EXPECT_EQ(shutterAngleTypeForTitle(file.production(), QStringLiteral("180")), nullptr);
    EXPECT_EQ(maxShutterAngleTypeSortOrder(file.production()), 0);
}

TEST(ContinuityBuiltInEntries, KeysAreDistinctAndEveryLinkNamesABuiltInGroupAndReport) {
    // One set for types, reports, groups and links together, so a key may not be shared even
    // between different kinds of entry.
    std::set<std::string> keys;
    const auto addKey = [&keys](const char* key) {
        EXPECT_TRUE(keys.insert(key).second) << key;
        // 36 characters is the length of a UUID written with its hyphens.
        EXPECT_EQ(std::string(key).size(), 36u) << key;
        // rfind() from position 0 can match only at the very start, which makes this a test for
        // the prefix.
        EXPECT_EQ(std::string(key).rfind("OSKELAR0-0000-", 0), 0u) << key;
    };
    for (const auto& list : {continuity_data::shutterAngleTypes(),
                             continuity_data::frameRateTypes(), continuity_data::selectTypes(),
                             continuity_data::takeTypes(), continuity_data::shotLookTypes()}) {
        // Starts again for each list. With the pre-increment below, the entries must be numbered
        // 1, 2, 3 and so on in the order they are listed, without gaps or repeats.
        int sortOrder = 0;
        for (const auto& entry : list) {
            addKey(entry.key);
            EXPECT_EQ(entry.sortOrder, ++sortOrder) << entry.title;
        }
    }
    QSet<QString> reports;
    // Section, report type and sort order taken together: two reports may share a sort order as
    // long as one of the other two differs.
    std::set<std::tuple<int, int, int>> places;
    int notifications = 0;
    int typeThree = 0;
    for (const auto& report : continuity_data::oskelarReports()) {
        addKey(report.key);
        reports.insert(QString::fromLatin1(report.key));
        EXPECT_TRUE(places.insert({report.section, report.reportType, report.sortOrder}).second)
            << report.reportTitle;
        // The comparison adds 1 when true and 0 when false, so this counts the reports of type 1.
        notifications += report.reportType == 1;
        typeThree += report.reportType == 3;
    }
    // Adding or removing a built-in report means changing these totals with it.
    EXPECT_EQ(reports.size(), 52);
    EXPECT_EQ(notifications, 3);
    EXPECT_EQ(typeThree, 7);
    QSet<QString> groups;
    for (const auto& group : continuity_data::oskelarReportGroups()) {
        addKey(group.key);
        groups.insert(QString::fromLatin1(group.key));
    }
    int endOfDayLinks = 0;
    // Runs after the reports and groups have been gathered, since each link is checked against
    // both sets.
    for (const auto& link : continuity_data::oskelarReportGroupReports()) {
        addKey(link.key);
        EXPECT_TRUE(groups.contains(QString::fromLatin1(link.groupKey))) << link.key;
        EXPECT_TRUE(reports.contains(QString::fromLatin1(link.reportKey))) << link.key;
        // Picks out the links by a part of their group's key, so the count depends on how that key
        // is written.
        endOfDayLinks += QString::fromLatin1(link.groupKey).contains(QStringLiteral("-1004-"));
    }
    EXPECT_EQ(endOfDayLinks, 6);
    // Positions matter here: the regular take type must stay first and the pickup type second,
    // matching the key constants.
    EXPECT_EQ(QString::fromLatin1(continuity_data::takeTypes()[0].key),
              QString::fromLatin1(kRegularTakeTypeUUID));
    EXPECT_EQ(QString::fromLatin1(continuity_data::takeTypes()[1].key),
              QString::fromLatin1(kPickupTakeTypeUUID));
}

}  // namespace
}  // namespace kestrin
