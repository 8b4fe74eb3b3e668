// The renumbering after a drop on a real file: the records take SortOrder 1, 2, 3 in the order
// given; a write refused part-way keeps the old orders
// in the file and in memory.

#include "call_sheet_fixture.h"
#include "kestrin/callsheet/call_sheet_on_site_note_repository.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/core/unit_of_work.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

// Loads three notes of one day, renumbers them in a dropped order within a unit of work, and
// compares the places in the file with those in memory. Both views list the notes as a, b, c with
// their numbers, so the two texts must match after a success and after a refusal.
class RenumberFixture : public CallSheetFixture {
public:
    RenumberFixture() : notes(production()) {
        file().execute(
            "INSERT INTO tblCallSheetOnSiteNote (CallSheetOnSiteNoteUUID, StripBoardDayUUID, "
            "Notes, SortOrder) VALUES ('a', 'day-1', 'A', 1), ('b', 'day-1', 'B', 2), "
            "('c', 'day-1', 'C', 3)");
        retainCallSheetOnSiteNotesForStripBoardDayUUID(production(), notes.list(),
                                                       QString::fromLatin1(kDay1));
        // dropLastFirst() picks notes by index, so the list must be in the order a, b, c first.
        sortRowsBySortOrder(notes.list());
    }

    // c, a, b: the last note dropped above the first.
    bool dropLastFirst() {
        // A separate list of the same records: c takes 1, a takes 2 and b takes 3. The order of
        // notes itself doesn't change, but its records show the new numbers.
        RecordList<CallSheetOnSiteNote> dropped{notes.list()[2], notes.list()[0], notes.list()[1]};
        UnitOfWork work(production());
        return renumberSortOrders(dropped, work) && work.commit();
    }
    QString fileOrder() {
        return file().queryText(
            "SELECT group_concat(CallSheetOnSiteNoteUUID || SortOrder, ' ') FROM (SELECT * FROM "
            "tblCallSheetOnSiteNote ORDER BY CallSheetOnSiteNoteUUID)");
    }
    QString memoryOrder() {
        QStringList orders;
        // Walks notes in its loaded order, which gives "a2 b3 c1" after the drop, the same form as
        // fileOrder().
        for (const auto& note : notes) {
            orders << note->key() + QString::number(note->sortOrder());
        }
        return orders.join(QLatin1Char(' '));
    }

    RetainedRecords<CallSheetOnSiteNote> notes;
};

TEST(RenumberSortOrdersTest, TheDroppedOrderIsWritten) {
    RenumberFixture fixture;
    ASSERT_TRUE(fixture.dropLastFirst());
    EXPECT_EQ(fixture.fileOrder(), QStringLiteral("a2 b3 c1"));
    EXPECT_EQ(fixture.memoryOrder(), QStringLiteral("a2 b3 c1"));
}

TEST(RenumberSortOrdersTest, AWriteRefusedPartWayKeepsTheOldOrders) {
    RenumberFixture fixture;
    // b stands last in the dropped order and would move from 2 to 3. Its refusal must also take
    // back the new numbers of c and a, in the file and in the records.
    fixture.file().execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON tblCallSheetOnSiteNote "
        "WHEN NEW.CallSheetOnSiteNoteUUID = 'b' BEGIN SELECT RAISE(ABORT, 'refused'); END");
    EXPECT_FALSE(fixture.dropLastFirst());
    EXPECT_EQ(fixture.fileOrder(), QStringLiteral("a1 b2 c3"));
    EXPECT_EQ(fixture.memoryOrder(), QStringLiteral("a1 b2 c3"));
}

}  // namespace
}  // namespace kestrin
