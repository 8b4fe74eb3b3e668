// Notes and their anchors in the script on a real file: the values of a new note and colour code,
// the finders of public, visible and anchor-less notes, the sort orders of new notes, the last
// anchor of each scene note, and the delete of a note with its anchors as one group.

#include "kestrin/core/merge_sort.h"
#include "kestrin/notes/note_repository.h"
#include "kestrin/notes/note_script_part_repository.h"
#include "kestrin/records/master_note_color_code.h"
#include "kestrin/records/note_color_code.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>
#include <QSet>

namespace kestrin {
namespace {

// Collects the keys of a retained list into a set, so that a test compares which records a finder
// gave and not their order. The fixture below fills a production file with notes, script parts and
// anchors through raw SQL; its tests call the repository functions on that file and check the
// outcome through records, SQL or both. gtest builds a new fixture object for each test, so each
// starts from the rows of SetUp and may update or delete them. The sort test at the end needs no
// file and works on notes held in memory.
template <class R>
QSet<QString> keySetOf(const RetainedRecords<R>& records) {
    QSet<QString> keys;
    for (const auto& record : records) {
        keys.insert(record->key());
    }
    return keys;
}

// Each note stands for one case: public, private to "a", private to "b", PrivateFlag 2, and a
// deleted one alone on its entity. The anchors of "public" lie on pages 3, 7 and 9, where the part
// of page 9 is deleted but its anchor is live; "mine" has one deleted anchor and "odd" has none.
// The sets and counts expected below rest on these rows, so a row added here can change several of
// them.
class NoteAnchorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on with a file
        // that didn't open.
        ASSERT_TRUE(file.isOpen());
        file.execute(
            "INSERT INTO tblNote (NoteUUID, EntityUUID, PrivateFlag, NoteOwnerUUID, DeletedFlag, "
            "SortOrder) VALUES ('public', 'scene', 0, 'a', 0, 1), ('mine', 'scene', 1, 'a', 0, 2), "
            "('theirs', 'scene', 1, 'b', 0, 3), ('odd', 'scene', 2, 'a', 0, 4), "
            "('gone', 'lone', 0, 'a', 1, 5)");
        file.execute(
            "INSERT INTO tblScriptPart (ScriptPartUUID, SceneUUID, PageOrder, DeletedFlag) VALUES "
            "('p3', 'scene', 3, 0), ('p7', 'scene', 7, 0), ('p9', 'scene', 9, 1)");
        file.execute(
            "INSERT INTO tblNoteScriptPart (NoteScriptPartUUID, NoteUUID, ScriptPartUUID, "
            "DeletedFlag) VALUES ('at3', 'public', 'p3', 0), ('at7', 'public', 'p7', 0), "
            "('in-deleted-part', 'public', 'p9', 0), ('theirs-at7', 'theirs', 'p7', 0), "
            "('mine-old', 'mine', 'p7', 1)");
    }

    qint64 count(const char* sql) { return file.queryInteger(sql); }

    tarvo::test::ProductionFile file;
};

TEST_F(NoteAnchorsTest, NewRecordsStartWithOpaqueBlackTextAndAnOpaqueColourCode) {
    const Note note;
    EXPECT_EQ(note.textColor(), QStringLiteral("0|0|0|255"));
    EXPECT_EQ(note.textColor(), QString::fromLatin1(Note::kInitialTextColor));
    EXPECT_TRUE(note.borderColor().isEmpty());
    // The initial text colour must not count as a change, or an untouched note would look as if it
    // had something to save.
    EXPECT_FALSE(note.isDirty());
    EXPECT_EQ(NoteColorCode().alpha(), 255);
    // The two kinds of colour code differ here: a new master code starts at alpha 0, the
    // production's at 255.
    EXPECT_EQ(MasterNoteColorCode().alpha(), 0);

    // An insert stores it; a load replaces it with the row's value.
    auto inserted = std::make_shared<Note>();
    inserted->setEntityUUID(QStringLiteral("scene"));
    ASSERT_TRUE(inserted->insertIntoDatabase(file.production(), true));
    // The test sets no key itself, so the row is looked up under the key the record holds after
    // the insert.
    EXPECT_EQ(file.queryText("SELECT TextColor FROM tblNote WHERE NoteUUID = ?", {inserted->key()}),
              QStringLiteral("0|0|0|255"));
    // The row is changed before the first lookup of "public" in this test, so the record below
    // can't be one loaded with the older value.
    file.execute("UPDATE tblNote SET TextColor = '' WHERE NoteUUID = 'public'");
    EXPECT_TRUE(
        getRecordForUUID<Note>(file.production(), QStringLiteral("public"))->textColor().isEmpty());
}

TEST_F(NoteAnchorsTest, FindersSeeWhatEachKindOfCallerMaySee) {
    Production& production = file.production();
    RetainedRecords<Note> visible(production);
    // For "a" the finder leaves out "theirs", which is private to "b", and also "odd", although
    // "a" owns it.
    retainNotesForEntityUUIDNoteOwnerUUID(production, visible.list(), "scene", "a");
    EXPECT_EQ(keySetOf(visible), (QSet<QString>{"public", "mine"}));  // never PrivateFlag 2
    RetainedRecords<Note> all(production);
    retainNotesForEntityUUID(production, all.list(), "scene");
    // Without an owner nothing is held back by PrivateFlag: "public", "mine", "theirs" and "odd"
    // make four.
    EXPECT_EQ(all.size(), 4u);
    RetainedRecords<Note> publicOnly(production);
    retainPublicNotesForEntityUUID(production, publicOnly.list(), "scene");
    EXPECT_EQ(keySetOf(publicOnly), QSet<QString>{"public"});
    EXPECT_TRUE(anyNotesForEntityUUID(production, "scene"));

    // Its only anchor is deleted: "mine" has none left.
    RetainedRecords<Note> loose(production);
    retainNotesWithoutScriptPartsForEntityUUIDNoteOwnerUUID(production, loose.list(), "scene", "a");
    // "odd" has no anchor either, but it stays out because "a" may not see it; "public" stays out
    // because it has live anchors.
    EXPECT_EQ(keySetOf(loose), QSet<QString>{"mine"});
    // Unlike the finder above, this test counts a deleted anchor too, so "mine" gives true and
    // only a note that has no link row, such as "odd", gives false.
    EXPECT_TRUE(anyScriptPartsForNoteUUID(production, "mine"));
    EXPECT_FALSE(anyScriptPartsForNoteUUID(production, "odd"));

    // The entity whose one note is deleted, with order 5, and one with no note at all.
    EXPECT_EQ(maxNoteSortOrderForEntityUUID(production, "lone"), 5);
    // The highest order counts deleted notes and the next one doesn't: with no live note on "lone"
    // the numbering starts at 1, not at 6.
    EXPECT_EQ(nextNoteSortOrderForEntityUUID(production, "lone"), 1);
    EXPECT_FALSE(anyNotesForEntityUUID(production, "lone"));
    EXPECT_EQ(maxNoteSortOrderForEntityUUID(production, "none"), 0);
    EXPECT_EQ(nextNoteSortOrderForEntityUUID(production, "none"), 1);
    // The highest live order on "scene" is 4, that of "odd", so even a note that the owner's
    // finder hides takes up a place.
    EXPECT_EQ(nextNoteSortOrderForEntityUUID(production, "scene"), 5);
}

TEST_F(NoteAnchorsTest, EachVisibleSceneNoteGivesItsLiveAnchorLastInPageOrder) {
    Production& production = file.production();
    // Runs the finder afresh on each call, so the same question can be asked again after each
    // update of the rows.
    auto lastAnchors = [&](const char* owner) {
        RetainedRecords<NoteScriptPart> anchors(production);
        retainLastNoteScriptPartsForNotesLinkedToSceneUUIDNoteOwnerUUID(production, anchors.list(),
                                                                        "scene", owner);
        return keySetOf(anchors);
    };
    // Page order 9 counts though its part is deleted; another owner's private note gives nothing
    // to "a", and "mine" has no live anchor.
    EXPECT_EQ(lastAnchors("a"), QSet<QString>{"in-deleted-part"});
    // "b" gets one anchor for each visible note: page 9 for "public" and page 7 for the private
    // "theirs".
    EXPECT_EQ(lastAnchors("b"), (QSet<QString>{"in-deleted-part", "theirs-at7"}));
    // A deleted anchor gives way to the note's highest live one.
    file.execute(
        "UPDATE tblNoteScriptPart SET DeletedFlag = 1 WHERE NoteScriptPartUUID = "
        "'in-deleted-part'");
    EXPECT_EQ(lastAnchors("a"), QSet<QString>{"at7"});
    file.execute("UPDATE tblNoteScriptPart SET DeletedFlag = 1 WHERE NoteScriptPartUUID = 'at7'");
    EXPECT_EQ(lastAnchors("a"), QSet<QString>{"at3"});
    file.execute("UPDATE tblNote SET DeletedFlag = 1 WHERE NoteUUID = 'public'");
    // With "public" deleted, "mine" is the one note left that "a" may see, and its anchor is
    // deleted, so the list is empty although "at3" is still live.
    EXPECT_TRUE(lastAnchors("a").isEmpty());
}

TEST_F(NoteAnchorsTest, ADeleteTakesTheNoteAndItsLiveAnchorsInOneGroup) {
    Production& production = file.production();
    ASSERT_TRUE(production.setPublishedDate(QStringLiteral("01/02/2025")));
    // Held to the end of the test, so the lookups after the delete must fail even though a
    // reference to the note still exists.
    const auto held = getRecordForUUID<Note>(production, QStringLiteral("public"));
    ASSERT_TRUE(held);
    ASSERT_TRUE(deleteNoteWithNoteUUID(production, QStringLiteral("public")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNoteScriptPart WHERE NoteUUID = 'public' AND "
                    "DeletedFlag = 0"),
              0);
    EXPECT_EQ(count("SELECT DeletedFlag FROM tblNote WHERE NoteUUID = 'public'"), 1);
    // One entry for the note and one for each of its three live anchors, "at3", "at7" and
    // "in-deleted-part".
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblDataChangeLog WHERE ChangeType = 'D'"), 4);
    // All four entries must carry one and the same group key that isn't empty; a key per row would
    // give 4 here.
    EXPECT_EQ(count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                    "ChangeType = 'D' AND DeleteGroupUUID <> ''"),
              1);
    EXPECT_FALSE(recordForUUID<Note>(production, QStringLiteral("public")));
    EXPECT_FALSE(recordForUUID<NoteScriptPart>(production, QStringLiteral("at3")));
    // Links elsewhere and the empty key are left alone.
    EXPECT_TRUE(deleteNoteWithNoteUUID(production, QString()));
    // The link left is "theirs-at7"; "mine-old" was deleted from the start and doesn't count.
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNoteScriptPart WHERE DeletedFlag = 0"), 1);
}

TEST_F(NoteAnchorsTest, ADeleteRefusedPartWayLeavesEveryRow) {
    // The trigger refuses the update of the note's row and leaves the anchors' table alone. Three
    // live anchors afterwards therefore mean that no anchor's delete outlasts the refused one of
    // its note.
    file.execute(
        "CREATE TRIGGER refuse BEFORE UPDATE OF DeletedFlag ON tblNote BEGIN SELECT "
        "RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(deleteNoteWithNoteUUID(file.production(), QStringLiteral("public")));
    EXPECT_EQ(count("SELECT COUNT(*) FROM tblNoteScriptPart WHERE NoteUUID = 'public' AND "
                    "DeletedFlag = 0"),
              3);
    EXPECT_EQ(count("SELECT DeletedFlag FROM tblNote WHERE NoteUUID = 'public'"), 0);
}

TEST(NoteOrder, SortOrderThenDayThenText) {
    auto note = [](qint64 order, const char* date, const char* text) {
        auto made = std::make_shared<Note>();
        made->setSortOrder(order);
        made->setCreatedDate(QString::fromLatin1(date));
        made->setNote(QString::fromLatin1(text));
        return made;
    };
    // "later" has the earliest day of the dated notes but order 2, so it must end last: the day
    // decides only among the three notes of order 1, where the undated one comes first.
    RecordList<Note> notes{note(2, "01/15/2024", "later"), note(1, "03/01/2024", "march"),
                           note(1, "02/01/2024", "february"), note(1, "", "undated")};
    sortWithComparison(notes, sortBySortOrder);
    QStringList texts;
    for (const auto& made : notes) {
        texts << made->note();
    }
    EXPECT_EQ(texts, (QStringList{"undated", "february", "march", "later"}));
}

}  // namespace
}  // namespace kestrin
