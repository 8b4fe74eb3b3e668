// The list engine on real production and master files, through the INT/EXT and DAY/NIGHT lists
// and the other simple lists: the order after a drop, each list's duplicate rule, the order of a
// new entry, what a user who does not own the file may do, writes the file refuses, a delete whose
// entry came into use after it was offered, the change notification, and each list's window.

#include "app/list_editors/bump_payload_editor.h"
#include "app/list_editors/bumps_kind.h"
#include "app/list_editors/character_types_kind.h"
#include "app/list_editors/crew_color_codes_kind.h"
#include "app/list_editors/list_editor_kinds.h"
#include "app/list_editors/list_editor_window_controller.h"
#include "app/list_editors/pick_list_keys.h"
#include "app/list_editors/strip_types_kind.h"
#include "kestrin/core/repository.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/day_night.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/participant.h"
#include "kestrin/schema/master_setting_keys.h"
#include "kestrin/settings/master_settings.h"
#include "kestrin/type_lists/type_list_changes.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"
#include "support/log_capture.h"
#include "support/screenshot.h"
#include "support/signal_recorder.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>

namespace tarvo {
namespace {

// A production owned by its current user and a master file, with the INT/EXT list A, B, C and
// the DAY/NIGHT list DAY, NIGHT in both.
struct ListsFixture {
    // The tables are emptied and then filled with short fixed keys, so a test can compare a whole
    // list as one text. Production and master rows share the same keys, and one table of cases
    // serves both modes.
    ListsFixture() {
        // The production needs a current user before the tests run: the ownership tests clear the
        // owner flag on the user that currentUser() returns.
        EXPECT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
            file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
        // These statements take the rows out of the tables, unlike a list's own delete, which sets
        // DeletedFlag. The production's cache can still hold the removed records, so the test that
        // reads the cache picks its two rows by key.
        file.execute("DELETE FROM tblIntExt");
        file.execute("DELETE FROM tblDayNight");
        master.execute("DELETE FROM tblMasterIntExt");
        master.execute("DELETE FROM tblMasterDayNight");
        file.execute(
            "INSERT INTO tblIntExt (IntExtUUID, Title, SortOrder, DeletedFlag) VALUES "
            "('a', 'A', 1, 0), ('b', 'B', 2, 0), ('c', 'C', 3, 0)");
        master.execute(
            "INSERT INTO tblMasterIntExt (MasterIntExtUUID, Title, SortOrder, DeletedFlag) VALUES "
            "('a', 'A', 1, 0), ('b', 'B', 2, 0), ('c', 'C', 3, 0)");
        file.execute(
            "INSERT INTO tblDayNight (DayNightUUID, Title, SortOrder, DeletedFlag) VALUES "
            "('day', 'DAY', 1, 0), ('night', 'NIGHT', 2, 0)");
        master.execute(
            "INSERT INTO tblMasterDayNight (MasterDayNightUUID, Title, SortOrder, DeletedFlag) "
            "VALUES ('day', 'DAY', 1, 0), ('night', 'NIGHT', 2, 0)");
    }
    // The kind comes as a function pointer, so a case table can name it. In master mode the
    // production pointer is null. The list is made from pointers into this fixture, so a test
    // declares the fixture first and the list is destroyed before it.
    PickList list(ListEditorKind (*kind)(), bool masterMode) {
        PickList made = makePickList(kind(), masterMode ? nullptr : &file.production(),
                                     &master.masterData(), QStringLiteral("u1"), masterMode);
        // The rows are read here, so a test that wants other rows or sort orders changes the
        // tables before it calls this.
        made.refresh();
        return made;
    }
    // "key:order" of the live rows in order.
    QString storedOrder(bool masterMode) {
        // The text comes from the file and not from the list, so it shows what was really written.
        // The inner SELECT sorts before group_concat joins, and deleted rows are left out.
        return masterMode ? master.queryText(
                                "SELECT group_concat(MasterIntExtUUID || ':' || SortOrder, ' ') "
                                "FROM (SELECT * FROM tblMasterIntExt WHERE DeletedFlag = 0 "
                                "ORDER BY SortOrder)")
                          : file.queryText(
                                "SELECT group_concat(IntExtUUID || ':' || SortOrder, ' ') FROM "
                                "(SELECT * FROM tblIntExt WHERE DeletedFlag = 0 ORDER BY "
                                "SortOrder)");
    }
    test::ProductionFile file;
    test::MasterFile master;
};

using test::keysOf;

// The drop row is a gap counted while the dragged row is still in place. Dropping a at 2 means
// above c: without a the list is b c, and a goes in before c, giving b a c. Rows 0 and 1 are the
// gaps on either side of a, so both leave the order alone, and row 3 is the end of the list.
TEST(PickList, ADropAboveARowGivesTheNewOrderAndRenumbersIt) {
    const struct {
        const char* dragged;
        int dropRow;
        const char* order;
        // Written sort orders start at 1 and have no gaps, whichever row moved.
        const char* stored;
    } cases[] = {
        {"a", 2, "b a c", "b:1 a:2 c:3"}, {"c", 0, "c a b", "c:1 a:2 b:3"},
        {"a", 0, "a b c", "a:1 b:2 c:3"}, {"a", 1, "a b c", "a:1 b:2 c:3"},
        {"b", 3, "a c b", "a:1 c:2 b:3"},
    };
    for (const bool masterMode : {false, true}) {
        for (const auto& drop : cases) {
            SCOPED_TRACE(QStringLiteral("%1 above %2, master %3")
                             .arg(QLatin1String(drop.dragged))
                             .arg(drop.dropRow)
                             .arg(masterMode)
                             .toStdString());
            // A new fixture for each drop, because the expected orders hold only when the list
            // starts as a b c.
            ListsFixture f;
            PickList list = f.list(&intExtsKind, masterMode);
            ASSERT_EQ(keysOf(list), QStringLiteral("a b c"));
            // The drag text is the list's prefix, a colon and the entry's key. The prefix is
            // IntExt in master mode too, though the table there is tblMasterIntExt.
            list.acceptDrop({QStringLiteral("IntExt:") + QLatin1String(drop.dragged)},
                            drop.dropRow);
            // The list in memory and the rows in the file are checked separately, since one could
            // change without the other.
            EXPECT_EQ(keysOf(list), QLatin1String(drop.order));
            EXPECT_EQ(f.storedOrder(masterMode), QLatin1String(drop.stored));
        }
    }
}

// Three texts that must be ignored: another list's prefix with a key that does exist here, a key
// without a prefix, and the right prefix with a key no row has.
TEST(PickList, ForeignOrMalformedDragTextsMoveNothing) {
    ListsFixture f;
    PickList list = f.list(&intExtsKind, false);
    for (const char* text : {"DayNight:a", "a", "IntExt:nobody"}) {
        SCOPED_TRACE(text);
        // Row 3 is the end, so if a text naming a were accepted the keys would read b c a and the
        // check would fail.
        list.acceptDrop({QLatin1String(text)}, 3);
        EXPECT_EQ(keysOf(list), QStringLiteral("a b c"));
    }
}

// The duplicate rule depends on the list and on the mode. INT/EXT compares titles exactly in a
// production, so "a" is saved beside "A", but ignores case in the master list. DAY/NIGHT ignores
// case in both. An empty title is refused as blank, while a single space counts as a title.
TEST(PickList, EachListRefusesTheTitlesItsRuleFindsTaken) {
    using R = PickList::SaveResult;
    const struct {
        const char* name;
        ListEditorKind (*kind)();
        bool masterMode;
        const char* title;
        R result;
    } cases[] = {
        {"INT/EXT master, other case", &intExtsKind, true, "a", R::TitleInUse},
        {"INT/EXT production, other case", &intExtsKind, false, "a", R::Saved},
        {"INT/EXT production, same title", &intExtsKind, false, "A", R::TitleInUse},
        {"DAY/NIGHT production, other case", &dayNightsKind, false, "day", R::TitleInUse},
        {"DAY/NIGHT master, other case", &dayNightsKind, true, "day", R::TitleInUse},
        {"DAY/NIGHT production, new title", &dayNightsKind, false, "DUSK", R::Saved},
        {"blank", &intExtsKind, false, "", R::BlankTitle},
        {"one space", &intExtsKind, true, " ", R::Saved},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ListsFixture f;
        PickList list = f.list(c.kind, c.masterMode);
        const int before = list.count();
        EXPECT_EQ(list.add(QLatin1String(c.title)), c.result);
        // A refused title must leave no row behind: INT/EXT stays at 3 entries and goes to 4 only
        // on Saved.
        EXPECT_EQ(list.count(), before + (c.result == R::Saved ? 1 : 0));
    }
    // A rename keeps its own title, or another case of it, and is refused another's.
    ListsFixture f;
    // This is the production INT/EXT list with its exact comparison, so for the entry a the title
    // "B" is taken by b, while "b" is free.
    PickList intExts = f.list(&intExtsKind, false);
    EXPECT_EQ(intExts.rename(QStringLiteral("a"), QStringLiteral("A")), R::Saved);
    EXPECT_EQ(intExts.rename(QStringLiteral("a"), QStringLiteral("B")), R::TitleInUse);
    EXPECT_EQ(intExts.rename(QStringLiteral("a"), QStringLiteral("b")), R::Saved);
    EXPECT_EQ(f.file.queryText("SELECT Title FROM tblIntExt WHERE IntExtUUID = 'a'"),
              QStringLiteral("b"));
    PickList dayNights = f.list(&dayNightsKind, false);
    // Here case is ignored, so "night" collides with NIGHT, although the same kind of rename was
    // saved in the INT/EXT list above.
    EXPECT_EQ(dayNights.rename(QStringLiteral("day"), QStringLiteral("night")), R::TitleInUse);
}

// The new number is the highest sort order plus one, not the number of entries plus one.
TEST(PickList, ANewEntryFollowsTheHighestSortOrder) {
    for (const bool masterMode : {false, true}) {
        SCOPED_TRACE(masterMode);
        ListsFixture f;
        // With b raised to 7 the list reads a:1 c:3 b:7. The new entry gets 8 and comes last, at
        // row 3; counting the entries would have given 4 and put it above b.
        if (masterMode) {
            f.master.execute("UPDATE tblMasterIntExt SET SortOrder = 7 WHERE MasterIntExtUUID='b'");
        } else {
            f.file.execute("UPDATE tblIntExt SET SortOrder = 7 WHERE IntExtUUID = 'b'");
        }
        PickList list = f.list(&intExtsKind, masterMode);
        // add() stores the new entry's row through this pointer, which may be left out, as the
        // call on the empty list below does.
        int row = -1;
        ASSERT_EQ(list.add(QStringLiteral("D"), &row), PickList::SaveResult::Saved);
        EXPECT_EQ(row, 3);
        // The new entry's key is not known beforehand, so it is read back from the list by row.
        EXPECT_TRUE(f.storedOrder(masterMode).endsWith(list.keyAt(row) + QStringLiteral(":8")))
            << f.storedOrder(masterMode).toStdString();
    }
    ListsFixture f;
    f.file.execute("DELETE FROM tblIntExt");
    // With no entry there is no highest number, and numbering starts at 1.
    PickList empty = f.list(&intExtsKind, false);
    ASSERT_EQ(empty.add(QStringLiteral("INT")), PickList::SaveResult::Saved);
    EXPECT_EQ(f.file.queryInteger("SELECT SortOrder FROM tblIntExt WHERE Title = 'INT'"), 1);
}

TEST(PickList, AUserWhoDoesNotOwnTheFileRenamesAndReordersButNeitherAddsNorDeletes) {
    ListsFixture f;
    // The fixture's user owns the file, so the flag is cleared for this test.
    f.file.production().currentUser()->setFileOwnerFlag(0);
    PickList list = f.list(&intExtsKind, false);
    EXPECT_FALSE(list.mayAdd());
    // No strip or scene was added that names a, so it is the missing ownership that stops this
    // delete.
    EXPECT_FALSE(list.mayDelete(0));
    EXPECT_EQ(list.rename(QStringLiteral("b"), QStringLiteral("BB")), PickList::SaveResult::Saved);
    // INT/EXT lets any user reorder, unlike the production DAY/NIGHT list, which asks for the
    // file's owner.
    list.acceptDrop({QStringLiteral("IntExt:c")}, 0);
    // The rename changed b's title to BB but not its key, so the key still stands in the stored
    // order.
    EXPECT_EQ(f.storedOrder(false), QStringLiteral("c:1 a:2 b:3"));
    // The master list has no owner.
    PickList master = f.list(&intExtsKind, true);
    // The same user still has the owner flag cleared here, and the master list allows both actions
    // anyway.
    EXPECT_TRUE(master.mayAdd());
    EXPECT_TRUE(master.mayDelete(0));
    // A row of -1, meaning no row, is answered with false.
    EXPECT_FALSE(master.mayDelete(-1));
}

TEST(PickList, DeleteIsOfferedForAnEntryNoLiveStripOrSceneNamesAndAskedAgainWhenItActs) {
    ListsFixture f;
    // The live strip s1 keeps a in the list. The strip s2 is itself deleted, so its reference to b
    // does not count and b may go.
    f.file.execute(
        "INSERT INTO tblStrip (StripUUID, IntExtUUID, DeletedFlag) VALUES ('s1', 'a', 0), "
        "('s2', 'b', 1)");
    PickList list = f.list(&intExtsKind, false);
    EXPECT_FALSE(list.mayDelete(0));
    EXPECT_TRUE(list.mayDelete(1));
    // Between the offer and the answer a scene comes to name C.
    ASSERT_TRUE(list.mayDelete(2));
    f.file.execute(
        "INSERT INTO tblScene (SceneUUID, IntExtUUID, DeletedFlag) VALUES ('x', 'c', 0)");
    // remove() checks the use again and does not rely on the earlier mayDelete(). It returns the
    // row the entry had, or -1 when nothing was deleted, and then the row in the file stays live.
    EXPECT_EQ(list.remove(QStringLiteral("c")), -1);
    EXPECT_EQ(f.file.queryInteger("SELECT DeletedFlag FROM tblIntExt WHERE IntExtUUID = 'c'"), 0);
    EXPECT_EQ(list.remove(QStringLiteral("b")), 1);
    EXPECT_EQ(keysOf(list), QStringLiteral("a c"));
    // A delete sets DeletedFlag and leaves the row in the table, but the lookup by UUID no longer
    // returns a record for it.
    EXPECT_EQ(f.file.queryInteger("SELECT DeletedFlag FROM tblIntExt WHERE IntExtUUID = 'b'"), 1);
    EXPECT_FALSE(kestrin::recordForUUID<kestrin::IntExt>(f.file.production(), QStringLiteral("b")));
}

// A change must reach the list only when the file has taken it. The triggers make SQLite abort the
// statements, and after each failure the list and the table must still agree.
TEST(PickList, AWriteTheFileRefusesChangesNoRow) {
    ListsFixture f;
    PickList list = f.list(&intExtsKind, false);
    test::LogCapture log;
    f.file.execute(
        "CREATE TRIGGER refuse_insert BEFORE INSERT ON tblIntExt BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    // Rename, reorder and delete all write with UPDATE, the delete because it only sets
    // DeletedFlag, so this one trigger refuses all three.
    f.file.execute(
        "CREATE TRIGGER refuse_update BEFORE UPDATE ON tblIntExt BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    EXPECT_EQ(list.add(QStringLiteral("D")), PickList::SaveResult::WriteFailed);
    EXPECT_EQ(keysOf(list), QStringLiteral("a b c"));
    EXPECT_EQ(f.file.queryInteger("SELECT COUNT(*) FROM tblIntExt"), 3);
    EXPECT_EQ(list.rename(QStringLiteral("a"), QStringLiteral("Z")),
              PickList::SaveResult::WriteFailed);
    // The list still shows the old title, not the "Z" that could not be written.
    EXPECT_EQ(list.titleAt(0), QStringLiteral("A"));
    EXPECT_EQ(list.remove(QStringLiteral("b")), -1);
    EXPECT_EQ(keysOf(list), QStringLiteral("a b c"));
    // An empty result says that nothing moved. If the file had taken the drop, the order would
    // have become b c a.
    EXPECT_TRUE(list.acceptDrop({QStringLiteral("IntExt:a")}, 3).empty());
    EXPECT_EQ(keysOf(list), QStringLiteral("a b c"));
    EXPECT_EQ(f.storedOrder(false), QStringLiteral("a:1 b:2 c:3"));
}

TEST(PickList, TheDayNightListAnnouncesItsProductionChangesAndKeepsTheCacheInOrder) {
    ListsFixture f;
    PickList list = f.list(&dayNightsKind, false);
    // The recorder lives for one action only, so every count starts at zero and no earlier change
    // is included.
    const auto changes = [&f](const std::function<void()>& action) {
        test::SignalRecorder recorder(f.file.production().changes<kestrin::TypeListChanges>(),
                                      &kestrin::TypeListChanges::dayNightsChanged);
        action();
        return recorder.count();
    };
    // The drop renumbers both rows, night to 1 and day to 2, but the list is announced once for
    // the whole drop, not once for each row.
    EXPECT_EQ(changes([&] { list.acceptDrop({QStringLiteral("DayNight:night")}, 0); }), 1);
    // The production keeps its whole list cached in order (with the rows the fixture removed).
    QStringList cached;
    for (const auto& record : f.file.production().cache(kestrin::DayNight::tableDef()).records()) {
        if (record->key() == QLatin1String("day") || record->key() == QLatin1String("night")) {
            cached.append(record->key());
        }
    }
    EXPECT_EQ(cached, (QStringList{QStringLiteral("night"), QStringLiteral("day")}));
    EXPECT_EQ(changes([&] { list.add(QStringLiteral("DUSK")); }), 1);
    EXPECT_EQ(changes([&] { list.rename(QStringLiteral("day"), QStringLiteral("MORNING")); }), 1);
    PickList master = f.list(&dayNightsKind, true);
    // The recorder watches the production's signals, so a reorder and an addition in the master
    // list must leave the count at 0.
    EXPECT_EQ(changes([&] {
                  master.acceptDrop({QStringLiteral("DayNight:night")}, 0);
                  master.add(QStringLiteral("DUSK"));
              }),
              0);
    // Only the production's file owner reorders its DAY/NIGHT list; the master list has no owner.
    f.file.production().currentUser()->setFileOwnerFlag(0);
    // The list was made while the user still owned the file, so mayDrag() must look at the flag
    // when asked and not keep an earlier answer.
    EXPECT_FALSE(list.mayDrag());
    // The order is now night, day, DUSK, so this drop would really move day to the top. The count
    // of 0 therefore comes from the refusal and not from a drop that changes nothing.
    EXPECT_EQ(changes([&] { list.acceptDrop({QStringLiteral("DayNight:day")}, 0); }), 0);
    EXPECT_TRUE(master.mayDrag());
}

// A production delete of a DAY/NIGHT is announced as the list's change too: an open strip
// window's box would otherwise still offer the deleted entry, and a choice of it would give the
// strip a deleted DAY/NIGHT. The other lists announce no delete, and the master lists nothing.
TEST(PickList, OnlyADayNightDeleteIsAnnouncedSoNoOpenStripOffersTheGoneEntry) {
    const struct {
        ListEditorKind (*kind)();
        // A pointer to the signal, so one loop can watch a different signal for each list.
        void (kestrin::TypeListChanges::*changed)();
        // The count expected in a production; in master mode it is 0 for all four lists.
        int announced;
    } lists[] = {
        {&dayNightsKind, &kestrin::TypeListChanges::dayNightsChanged, 1},
        {&reportPickupsKind, &kestrin::TypeListChanges::reportPickupsChanged, 0},
        {&onSiteItemsKind, &kestrin::TypeListChanges::onSiteItemsChanged, 0},
        {&transportationTypesKind, &kestrin::TypeListChanges::transportationTypesChanged, 0},
    };
    for (const auto& listed : lists) {
        SCOPED_TRACE(listed.kind().name.toStdString());
        for (const bool masterMode : {false, true}) {
            ListsFixture f;
            PickList list = f.list(listed.kind, masterMode);
            int row = -1;
            // The test deletes an entry it has just added, so no strip, scene or other record can
            // be using it and stop the delete.
            ASSERT_EQ(list.add(QStringLiteral("GONE"), &row), PickList::SaveResult::Saved);
            const QString key = list.keyAt(row);
            // Made after the add, because an addition is announced too and would be counted with
            // the delete.
            test::SignalRecorder announced(f.file.production().changes<kestrin::TypeListChanges>(),
                                           listed.changed);
            // The delete has to succeed first; a refused one would also give 0 announcements and
            // let the lists that expect 0 pass for the wrong reason.
            ASSERT_GE(list.remove(key), 0);
            EXPECT_EQ(announced.count(), masterMode ? 0 : listed.announced) << masterMode;
        }
    }
}

// The one save-to-master mirror, for each simple list with the box: a new entry's twin takes its
// key (also where only a deleted master entry has the title), a rename reaches the twin by key, a
// delete the live master entry of the title, never a deleted one.
TEST(PickList, TheMasterMirrorFollowsAdditionsRenamesAndDeletionsOfEachListWithTheBox) {
    const struct {
        ListEditorKind (*kind)();
        const char* productionTable;
        const char* masterTable;
        // The master setting that holds the state of the list's save-to-master box.
        const char* setting;
    } lists[] = {
        {&reportPickupsKind, "tblReportPickup", "tblMasterReportPickup",
         kestrin::TRReportPickupSaveToMaster},
        {&transportationTypesKind, "tblTransportationType", "tblMasterTransportationType",
         kestrin::TRTransporationSaveToMaster},
        {&onSiteItemsKind, "tblOnSiteItem", "tblMasterOnSiteItem", kestrin::TROnSiteSaveToMaster},
    };
    for (const auto& mirrored : lists) {
        SCOPED_TRACE(mirrored.productionTable);
        ListsFixture f;
        const QString production = QLatin1String(mirrored.productionTable);
        const QString master = QLatin1String(mirrored.masterTable);
        // The key column is the table name without "tbl" and with UUID added: tblMasterOnSiteItem
        // gives MasterOnSiteItemUUID.
        const QString masterKey = master.mid(3) + QStringLiteral("UUID");
        f.master.execute(qPrintable(QStringLiteral("DELETE FROM %1").arg(master)));
        f.file.execute(qPrintable(QStringLiteral("DELETE FROM %1").arg(production)));
        // The three rows cover the title matches. PU has a deleted entry and a live one in small
        // letters, while HOTEL has a deleted one only.
        f.master.execute(qPrintable(
            QStringLiteral("INSERT INTO %1 (%2, Title, SortOrder, DeletedFlag) VALUES ('old', "
                           "'PU', 1, 1), ('live', 'pu', 2, 0), ('gone', 'HOTEL', 3, 1)")
                .arg(master, masterKey)));
        // The setting is put in place before the list is made. The ASSERT on saveToMaster() then
        // stops the test if the box is not on, because nothing would be mirrored.
        kestrin::verifySettingKeyExists(f.master.masterData(), QLatin1String(mirrored.setting),
                                        QStringLiteral("Y"), QStringLiteral("u1"));
        PickList list = f.list(mirrored.kind, false);
        ASSERT_TRUE(list.saveToMaster());
        int row = -1;
        ASSERT_EQ(list.add(QStringLiteral("RPT"), &row), PickList::SaveResult::Saved);
        const QString key = list.keyAt(row);
        // Looks a master row up by key and gives its title and deleted flag, such as "RPT:0" for a
        // live one. A key without a row gives an empty text, which the last check uses.
        const auto masterTitle = [&](const QString& masterRow) {
            return f.master.queryText(
                qPrintable(QStringLiteral("SELECT Title || ':' || DeletedFlag FROM %1 WHERE %2 = ?")
                               .arg(master, masterKey)),
                {masterRow});
        };
        EXPECT_EQ(masterTitle(key), QStringLiteral("RPT:0"));
        // The title changes but the key does not, and the key is how the rename finds the twin.
        ASSERT_EQ(list.rename(key, QStringLiteral("REPORT")), PickList::SaveResult::Saved);
        EXPECT_EQ(masterTitle(key), QStringLiteral("REPORT:0"));
        // "PU" has a live master entry in other letters: no second twin, and its delete takes it.
        ASSERT_EQ(list.add(QStringLiteral("PU"), &row), PickList::SaveResult::Saved);
        // This entry has no twin under its own key, so the delete finds the live master entry by
        // title, ignoring case, and sets its flag. The deleted "old" row and the REPORT twin stay
        // as they were.
        EXPECT_EQ(list.remove(list.keyAt(row)), row);
        EXPECT_EQ(masterTitle(QStringLiteral("live")), QStringLiteral("pu:1"));
        EXPECT_EQ(masterTitle(QStringLiteral("old")), QStringLiteral("PU:1"));
        EXPECT_EQ(masterTitle(key), QStringLiteral("REPORT:0"));
        // Only a deleted master entry has the title: the new entry gets a live twin of its own.
        ASSERT_EQ(list.add(QStringLiteral("HOTEL"), &row), PickList::SaveResult::Saved);
        EXPECT_EQ(masterTitle(list.keyAt(row)), QStringLiteral("HOTEL:0"));
        // The deleted entry is not brought back; it stays deleted beside the new live one.
        EXPECT_EQ(masterTitle(QStringLiteral("gone")), QStringLiteral("HOTEL:1"));
        // With the box cleared nothing reaches the master list.
        list.setSaveToMaster(false);
        ASSERT_EQ(list.add(QStringLiteral("LV"), &row), PickList::SaveResult::Saved);
        // No master row has the new entry's key, so the lookup gives an empty text.
        EXPECT_EQ(masterTitle(list.keyAt(row)), QString());
    }
}

// Every simple list opens its production window with its heading and buttons, and its master
// window without the save-to-master box.
TEST(ListEditorWindowController, EachSimpleListShowsItsWindowInBothModes) {
    const struct {
        const char* shot;
        ListEditorKind (*kind)();
        // The expected window title for a document named Summer. Some lists add their own name to
        // it and others show the document's name alone.
        const char* title;
        bool hasBox;
    } lists[] = {
        {"int_exts", &intExtsKind, "Summer", false},
        {"day_nights", &dayNightsKind, "Summer - Day/Night", false},
        {"shot_looks", &shotLooksKind, "Summer", false},
        {"report_pickups", &reportPickupsKind, "Summer - Report/Pickup Types", true},
        {"transportation_types", &transportationTypesKind, "Summer - Transportation", true},
    };
    ListsFixture f;
    for (const auto& shown : lists) {
        SCOPED_TRACE(shown.shot);
        const ListEditorKind kind = shown.kind();
        EXPECT_EQ(ListEditorWindowController::windowTitleForDocumentDisplayName(
                      kind.texts, QStringLiteral("Summer")),
                  QLatin1String(shown.title));
        for (const bool masterMode : {false, true}) {
            ListEditorWindowController window(kind, masterMode ? nullptr : &f.file.production(),
                                              &f.master.masterData(), QStringLiteral("u1"),
                                              masterMode);
            // The window is a local variable. With this attribute on, close() would have Qt delete
            // an object that was not made with new.
            window.setAttribute(Qt::WA_DeleteOnClose, false);
            window.refreshView();
            // isVisible() is true only when the parents are shown as well, so the window must be
            // on screen before the buttons are checked.
            window.show();
            ListEditorViewController* content = window.contentViewController();
            EXPECT_TRUE(content->cmdAdd()->isVisible());
            // Nothing is selected yet, and Delete shows only with a selection.
            EXPECT_FALSE(content->cmdDelete()->isVisible());
            EXPECT_EQ(content->chkSaveToMaster()->isVisible(), shown.hasBox && !masterMode);
            const QString heading = masterMode ? kind.texts.masterHeading : kind.texts.heading;
            // A list without heading text for this mode hides the label.
            EXPECT_EQ(content->lblHeading()->isVisible(), !heading.isEmpty());
            const QPoint addBefore = content->cmdAdd()->pos();
            content->tableView()->selectionModel()->select(content->model().index(0),
                                                           QItemSelectionModel::ClearAndSelect);
            // Delete comes in the place it kept free: Add does not move under the pointer.
            QApplication::processEvents();
            // Qt moves widgets when it handles pending layout events. Compared before that, the
            // two positions would match even if Add were about to move.
            EXPECT_EQ(content->cmdAdd()->pos(), addBefore);
            test::saveScreenshot(&window,
                                 QStringLiteral("list_editors/%1%2")
                                     .arg(QLatin1String(shown.shot),
                                          masterMode ? QStringLiteral("_master") : QString()));
            window.close();
        }
    }
}

// A save adds a row at its entry's place or shows the edited one again, leaving the selection as
// it was: a new entry is not selected, and an edit from a row that is not selected selects nothing.
// Only the scene locations' list selects the saved row. A side pane stays with the selected entry.
TEST(ListEditorViewController, ASaveLeavesTheSelectionAsItWas) {
    const struct {
        const char* name;
        ListEditorKind (*kind)();
    } lists[] = {
        {"day_nights", &dayNightsKind},
        {"shot_looks", &shotLooksKind},
        {"report_pickups", &reportPickupsKind},
        {"on_site_items", &onSiteItemsKind},
        {"transportation_types", &transportationTypesKind},
        {"bumps", &bumpsKind},
        {"character_types", &characterTypesKind},
        {"crew_color_codes", &crewColorCodesKind},
        {"strip_types", &stripTypesKind},
    };
    for (const auto& listed : lists) {
        for (const bool masterMode : {false, true}) {
            SCOPED_TRACE(QStringLiteral("%1 %2")
                             .arg(QLatin1String(listed.name))
                             .arg(masterMode)
                             .toStdString());
            ListsFixture f;
            ListEditorWindowController window(
                listed.kind(), masterMode ? nullptr : &f.file.production(), &f.master.masterData(),
                QStringLiteral("u1"), masterMode);
            window.setAttribute(Qt::WA_DeleteOnClose, false);
            window.refreshView();
            window.show();
            ListEditorViewController* content = window.contentViewController();
            // Fills in and saves the open sheet. ASSERT_TRUE returns from this lambda only, so the
            // test itself goes on after such a failure.
            const auto save = [content](const QString& title) {
                ASSERT_TRUE(content->sheet());
                content->sheet()->tfTitle()->setText(title);
                // The cast gives null for any other payload editor, or for none, so the amount is
                // filled in for the bumps alone.
                if (auto* bump =
                        qobject_cast<BumpPayloadEditor*>(content->sheet()->payloadEditor())) {
                    bump->tfAmount()->setText(QStringLiteral("2"));
                }
                content->sheet()->save();
                // The sheet closes when the save is accepted, so an open one here means the entry
                // was refused.
                EXPECT_FALSE(content->sheet());
            };
            // Keys and not row numbers, because a saved row can push the selected entry to another
            // row.
            const auto selectedKeys = [content] {
                QStringList keys;
                for (const QModelIndex& row :
                     content->tableView()->selectionModel()->selectedRows()) {
                    keys << content->list().keyAt(row.row());
                }
                return keys;
            };
            // Two additions with nothing selected. They also make sure that the first and the last
            // row below are different entries.
            for (const char* title : {"AAA FIRST", "ZZZ SECOND"}) {
                content->cmdAdd()->click();
                save(QLatin1String(title));
            }
            EXPECT_EQ(selectedKeys(), QStringList());
            // Remembered by key, since the third entry may come in above it.
            const QString chosen = content->list().keyAt(0);
            content->tableView()->selectionModel()->select(content->model().index(0),
                                                           QItemSelectionModel::ClearAndSelect);
            content->cmdAdd()->click();
            save(QStringLiteral("MMM THIRD"));
            EXPECT_EQ(selectedKeys(), QStringList({chosen}));
            const int other = content->list().count() - 1;
            const QString renamed = content->list().keyAt(other);
            ASSERT_NE(renamed, chosen);
            // Opens the sheet for the last row directly, without selecting it, so the selection
            // must still be the first entry after the save.
            content->editEntry(other);
            save(QStringLiteral("ZZZ RENAMED"));
            EXPECT_EQ(selectedKeys(), QStringList({chosen}));
            // Null for a kind without a side pane. Where there is one, it must still be showing
            // for the selected entry.
            if (ListSidePane* pane = content->sidePane()) {
                EXPECT_TRUE(pane->isVisible());
            }
            window.close();
        }
    }
}

}  // namespace
}  // namespace tarvo
