// The call-sheet note list on a real file: which notes a kind lists, drops and the renumbering
// they store, a new note's defaults and place, a delete by key whatever is selected, and the row
// heights of the note row.

#include "app/callsheet_editor/panes/call_sheet_note_list.h"
#include "app/callsheet_panels/call_sheet_note_row.h"
#include "kestrin/core/text_measuring.h"
#include "kestrin/crew/current_user.h"
#include "kestrin/records/participant.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>
#include <QFontMetrics>

namespace tarvo {
namespace {

// Five header notes n0..n4 of day "d1" with sort orders 5, 40, 30, 20, 10 (n3 not printed), a
// footnote and a header note of another day.
void addNotes(test::ProductionFile& file) {
    // Sorted by these orders the notes read n0, n4, n3, n2, n1, which differs from the order they
    // are written in.
    const int kOrders[] = {5, 40, 30, 20, 10};
    for (int i = 0; i < 5; ++i) {
        const QString key = QStringLiteral("n%1").arg(i);
        // The text of note nX is kept in a separate record with the key tnX, so the tests can
        // check a row and its text apart.
        file.execute(
            "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, "
            "CallSheetNoteType, EntityUUID, SortOrder, NoteUUID, DeletedFlag, "
            "IncludeOnCallSheetFlag) VALUES (?, 'd1', 1, '', ?, ?, 0, ?)",
            {key, QString::number(kOrders[i]), QStringLiteral("t") + key,
             i == 3 ? QStringLiteral("0") : QStringLiteral("1")});
        file.execute(
            "INSERT INTO tblNote (NoteUUID, EntityUUID, Note, DeletedFlag) VALUES (?, 'd1', ?, "
            "0)",
            {QStringLiteral("t") + key, QStringLiteral("Note ") + key});
    }
    // These two rows have no text record. One differs from the five notes in kind and the other in
    // day, so each tests one of the list's two conditions.
    file.execute(
        "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, CallSheetNoteType, "
        "SortOrder, NoteUUID, DeletedFlag) VALUES ('f', 'd1', 3, 1, '', 0), "
        "('other', 'd2', 1, 1, '', 0)");
}

// Reads the order the list holds in memory; tests that care about what was stored query the file
// as well.
QStringList keysOf(const CallSheetNoteList& list) {
    QStringList keys;
    for (const auto& note : list.notes()) {
        keys.append(note->callSheetNoteUUID());
    }
    return keys;
}

TEST(CallSheetNoteList, ListsTheDaysNotesOfItsKindInSortOrderWhateverTheirIncludeFlag) {
    test::ProductionFile file;
    addNotes(file);
    CallSheetNoteList list(file.production(), 1, QStringLiteral("HeaderNoteFront"));
    list.refresh(QStringLiteral("d1"));
    EXPECT_EQ(keysOf(list), QStringList({"n0", "n4", "n3", "n2", "n1"}));
    // Row 1 is n4. The part before the colon is the name given to the list's constructor, the part
    // after it the note's key.
    EXPECT_EQ(list.dragText(1), QStringLiteral("HeaderNoteFront:n4"));
    EXPECT_EQ(list.textNoteAt(0)->note(), QStringLiteral("Note n0"));
    CallSheetNoteList footnotes(file.production(), 3, QStringLiteral("FootnoteFront"));
    footnotes.refresh(QStringLiteral("d1"));
    EXPECT_EQ(keysOf(footnotes), QStringList({"f"}));
}

TEST(CallSheetNoteList, RowsTwoAndThreeDroppedLandInOrderAndTheListIsRenumbered) {
    // row is the gap above which the two notes land, counted before they are taken out; order is
    // left empty where the drop is refused.
    struct Case {
        int row;
        bool allowed;
        QStringList order;
    };
    // The dragged block is rows 2 and 3, so gaps 2, 3 and 4 would leave it where it is and are
    // refused. At gap 5, the end, taking the block out leaves n0, n1, n4 and the block follows
    // them.
    const Case cases[] = {
        {0, true, {"n2", "n3", "n0", "n1", "n4"}}, {2, false, {}}, {3, false, {}}, {4, false, {}},
        {5, true, {"n0", "n1", "n4", "n2", "n3"}},
    };
    for (const Case& c : cases) {
        test::ProductionFile file;
        for (int i = 0; i < 5; ++i) {
            // The orders start as 0, 3, 6, 9, 12, so none of the five notes already has the number
            // that the renumbering to 1 through 5 gives it, unless it moved there by chance.
            file.execute(
                "INSERT INTO tblCallSheetNote (CallSheetNoteUUID, StripBoardDayUUID, "
                "CallSheetNoteType, SortOrder, NoteUUID, DeletedFlag) VALUES (?, 'd1', 7, ?, '', "
                "0)",
                {QStringLiteral("n%1").arg(i), QString::number(i * 3)});
        }
        CallSheetNoteList list(file.production(), 7, QStringLiteral("CallSheetNote"));
        list.refresh(QStringLiteral("d1"));
        // The rows are given in reverse on purpose: the range is the first row, 2, and the number
        // of rows, 2, whatever order they come in.
        const DragRange range = dragRangeOf({3, 2});
        EXPECT_EQ(range, (DragRange{2, 2}));
        ASSERT_EQ(list.dropAllowed(range, c.row, true), c.allowed) << c.row;
        // With false as the last argument a drop is refused at every row of the table, including 0
        // and 5, which are otherwise open.
        EXPECT_FALSE(list.dropAllowed(range, c.row, false));
        if (!c.allowed) {
            continue;
        }
        list.acceptDrop({"CallSheetNote:n2", "CallSheetNote:n3"}, c.row);
        const QStringList& expected = c.order;
        EXPECT_EQ(keysOf(list), expected);
        for (int i = 0; i < 5; ++i) {
            // The file must hold 1 to 5 in the new order, for the notes that were not dragged too.
            EXPECT_EQ(file.queryInteger("SELECT SortOrder FROM tblCallSheetNote WHERE "
                                        "CallSheetNoteUUID = ?",
                                        {expected.at(i)}),
                      i + 1);
        }
    }
}

TEST(CallSheetNoteList, ADropItemWithoutColonOrOfANoteNoLongerListedIsSkipped) {
    QStringList keys = {"a", "b", "c"};
    // A skipped entry still uses up its place: the first two are passed over, and c, third in the
    // drag, is aimed at row 2. It is there already, so the keys stay as they are and the move is
    // reported as 2 to 2.
    const auto moves = landDraggedKeys(keys, {"plain", "CallSheetNote:gone", "CallSheetNote:c"}, 0);
    // The third dragged item lands at 0 + 2.
    EXPECT_EQ(keys, QStringList({"a", "b", "c"}));
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], (RowMove{2, 2}));
}

TEST(CallSheetNoteList, ANewNoteIsTheCurrentUsersAndGoesAfterTheLastOfItsKind) {
    test::ProductionFile file;
    ASSERT_TRUE(kestrin::setCurrentUserForTarvoSystemUserUUID(
        file.production(), QString::fromLatin1(test::ProductionFile::kOwnerUserUUID)));
    addNotes(file);
    // Day d1 has no notes of kind 2, so this list starts empty and its first note must get order
    // 1.
    CallSheetNoteList empty(file.production(), 2, QStringLiteral("HeaderNoteBack"));
    empty.refresh(QStringLiteral("d1"));
    // The argument becomes the border colour; the white background and black text are the new
    // note's own defaults.
    const auto note = empty.newNote(QStringLiteral("0|0|0|255"));
    EXPECT_EQ(note->entityUUID(), QStringLiteral("d1"));
    EXPECT_EQ(note->borderColor(), QStringLiteral("0|0|0|255"));
    EXPECT_EQ(note->backgroundColor(), QStringLiteral("255|255|255|255"));
    EXPECT_EQ(note->textColor(), QStringLiteral("0|0|0|255"));
    EXPECT_EQ(note->noteOwnerUUID(), file.production().currentUser()->participantUUID());
    // The new Note is written with its row.
    const auto first = empty.addNote(note);
    ASSERT_TRUE(first);
    EXPECT_FALSE(note->noteUUID().isEmpty());
    EXPECT_EQ(first->noteUUID(), note->noteUUID());
    EXPECT_EQ(first->sortOrder(), 1);
    EXPECT_EQ(first->includeOnCallSheetFlag(), 1);
    EXPECT_EQ(empty.count(), 1);

    CallSheetNoteList headers(file.production(), 1, QStringLiteral("HeaderNoteFront"));
    headers.refresh(QStringLiteral("d1"));
    // This Note is already stored as the text of n0, so addNote also has to accept one that has a
    // key. The highest order among the header notes is n1's 40, which gives 41 and row 5, after
    // the five listed.
    const auto next =
        headers.addNote(kestrin::getRecordForUUID<kestrin::Note>(file.production(), "tn0"));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->sortOrder(), 41);
    EXPECT_EQ(headers.rowOf(next->callSheetNoteUUID()), 5);
}

// A row the file refuses leaves no Note behind, and the Note can be filed again.
TEST(CallSheetNoteList, ANewNoteAndItsRowAreWrittenTogetherOrNotAtAll) {
    test::ProductionFile file;
    addNotes(file);
    CallSheetNoteList list(file.production(), 2, QStringLiteral("HeaderNoteBack"));
    list.refresh(QStringLiteral("d1"));
    // The file is counted before the attempt, so the checks speak of the difference and not of a
    // fixed number of notes.
    const qint64 notesBefore = file.queryInteger("SELECT COUNT(*) FROM tblNote");
    // Only the table of rows refuses inserts; the text table still accepts them. A Note written
    // first would stay behind unless both writes were undone together.
    file.execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON tblCallSheetNote BEGIN SELECT RAISE(ABORT, "
        "'refused'); END");
    const auto note = list.newNote(QStringLiteral("0|0|0|255"));
    note->setNote(QStringLiteral("Rain cover on set"));
    EXPECT_FALSE(list.addNote(note));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblNote"), notesBefore);
    // The key must be empty again, or the second addNote would take the Note for one already
    // stored and file a row without its text.
    EXPECT_TRUE(note->noteUUID().isEmpty());
    file.execute("DROP TRIGGER refuse");
    ASSERT_TRUE(list.addNote(note));
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblNote"), notesBefore + 1);
}

TEST(CallSheetNoteList, ADeleteTakesTheNoteItWasAskedForAndItsText) {
    test::ProductionFile file;
    addNotes(file);
    CallSheetNoteList list(file.production(), 1, QStringLiteral("HeaderNoteFront"));
    list.refresh(QStringLiteral("d1"));
    // The question was asked for n3 (row 2); whatever row is selected by then, n3 goes.
    EXPECT_EQ(list.deleteNote(QStringLiteral("n3")), 2);
    EXPECT_EQ(keysOf(list), QStringList({"n0", "n4", "n2", "n1"}));
    // Both the row and its text record are marked as deleted, and the count below shows that no
    // other row was touched.
    EXPECT_EQ(file.queryInteger("SELECT DeletedFlag FROM tblCallSheetNote WHERE "
                                "CallSheetNoteUUID = 'n3'"),
              1);
    EXPECT_EQ(file.queryInteger("SELECT DeletedFlag FROM tblNote WHERE NoteUUID = 'tn3'"), 1);
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblCallSheetNote WHERE DeletedFlag = 1"), 1);
    // The note is no longer listed, so a repeated delete finds no row and answers -1.
    EXPECT_EQ(list.deleteNote(QStringLiteral("n3")), -1);
}

TEST(CallSheetNoteRow, HeightIsTheTextHeightPlusFourCutAndAtLeast22) {
    // 18 plus 4 is exactly the minimum of 22. Above it the fraction is cut, not rounded: 19.5
    // gives 23.5 and so 23, and 40.7 gives 44.7 and so 44.
    EXPECT_EQ(callSheetNoteRowHeightForTextHeight(0.0f), 22);
    EXPECT_EQ(callSheetNoteRowHeightForTextHeight(15.0f), 22);
    EXPECT_EQ(callSheetNoteRowHeightForTextHeight(18.0f), 22);
    EXPECT_EQ(callSheetNoteRowHeightForTextHeight(19.5f), 23);
    EXPECT_EQ(callSheetNoteRowHeightForTextHeight(40.0f), 44);
    EXPECT_EQ(callSheetNoteRowHeightForTextHeight(40.7f), 44);
}

// A footnote that wraps gets a row holding every line the row paints of it on the screen, in a
// font of any size (a note's own size too).
TEST(CallSheetNoteRow, AWrappedNoteGetsARowForEveryLineItPaints) {
    const QString text = QStringLiteral(
        "Company moves to the harbour after lunch; parking is on the east quay, and the "
        "ferry crossing is at 14:30 sharp for every department.");
    for (const int size : {9, 12, 18}) {
        const QFont font = kestrin::systemFont(size, false);
        const int width = 200;
        // The rectangle is far taller than the text, so only the width of 200 limits the wrapping
        // and the result is the full painted height. These are the font's measures on the screen,
        // which the row height must cover.
        const QRect painted = QFontMetrics(font).boundingRect(
            QRect(0, 0, width, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
        // Makes sure the text takes more than two lines at this size; a text that didn't wrap
        // would prove nothing about wrapped rows.
        ASSERT_GT(painted.height(), 2 * QFontMetrics(font).lineSpacing()) << size;
        // The row paints its text 2 below its top and 2 above its bottom.
        EXPECT_GE(callSheetNoteRowHeight(text, static_cast<float>(width), font) - 4,
                  painted.height())
            << size;
    }
}

// An extra type's note: 28 points for a short text, else the text's height with its margins.
TEST(CallSheetNoteRow, AnExtrasNoteTakes28PointsOrItsTextHeightAndMargins) {
    struct Case {
        float textHeight;
        int rowHeight;
    };
    // The margins add 12 and the fraction is cut: 16.9 gives 28.9 and stays at 28, 17 is the first
    // to exceed the minimum with 29, and 40.5 gives 52.5 and so 52.
    const Case cases[] = {
        {0.0f, 28}, {12.0f, 28}, {16.0f, 28}, {16.9f, 28}, {17.0f, 29}, {40.5f, 52}, {100.0f, 112},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(extrasNoteRowHeightForTextHeight(c.textHeight), c.rowHeight) << c.textHeight;
    }
}

}  // namespace
}  // namespace tarvo
