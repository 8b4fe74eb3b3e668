// Note colour codes, forum comments and scratch pads on a real file: the copy of a master code
// keeps its key, codes of one sort order keep their order, a code named only by deleted notes is
// in use, the forum test fails closed, and topics sort without regard to case.

#include "kestrin/core/merge_sort.h"
#include "kestrin/notes/note_color_code_repository.h"
#include "kestrin/notes/object_forum_repository.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Checks colour codes, the forum guard and scratch pads, partly on records in memory and partly on
// rows written by SQL. The first test follows a master code through the copy and the insert into
// the stored row. The others pin down return values that callers depend on: what a comparison
// gives for a tie, and what a usage check answers for deleted notes or a failed count. Each test
// that needs a file opens its own, so the dropped table in the forum test doesn't touch the
// others.
TEST(NoteColorCodes, ACopyKeepsTheMasterKeyAndTheProductionSetBefore) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    MasterNoteColorCode master;
    master.setMasterNoteColorCodeUUID(QStringLiteral("master-red"));
    master.setTitle(QStringLiteral("Urgent"));
    master.setRed(255);
    master.setAlpha(128);
    master.setSortOrder(3);
    auto code = std::make_shared<NoteColorCode>();
    // Set before the copy on purpose: the copy must leave the production's key as it is, since a
    // master code has none to give.
    code->setProductionUUID(QStringLiteral("production"));
    copyFromMasterNoteColorCode(*code, master);
    // The row is found below under "master-red", so the insert must keep the key that the copy
    // brought over.
    ASSERT_TRUE(code->insertIntoDatabase(file.production(), false));
    EXPECT_EQ(file.queryText("SELECT ProductionUUID || '|' || Title || '|' || Red || '|' || Alpha "
                             "|| '|' || SortOrder FROM tblNoteColorCode WHERE NoteColorCodeUUID = "
                             "'master-red'"),
              QStringLiteral("production|Urgent|255|128|3"));
}

TEST(NoteColorCodes, OneSortOrderKeepsTheOrderAndDeletedNotesKeepACodeInUse) {
    auto code = [](const char* title, qint64 order) {
        auto made = std::make_shared<NoteColorCode>();
        made->setTitle(QString::fromLatin1(title));
        made->setSortOrder(order);
        return made;
    };
    RecordList<NoteColorCode> codes{code("b", 2), code("a1", 1), code("a2", 1)};
    // A tie gives 1 whichever code comes first, and never 0, so the result alone can't tell equal
    // orders from a higher first one.
    EXPECT_EQ(sortBySortOrder(*codes[1], *codes[2]), 1);
    EXPECT_EQ(sortBySortOrder(*codes[2], *codes[1]), 1);
    // Despite that 1, "a1" must stay ahead of "a2". The outcome depends on how the sort calls the
    // comparison and reads its result, so the two must be changed together.
    sortWithComparison(codes, sortBySortOrder);
    EXPECT_EQ(codes[0]->title(), QStringLiteral("a1"));
    EXPECT_EQ(codes[1]->title(), QStringLiteral("a2"));
    MasterNoteColorCode first;
    first.setSortOrder(1);
    MasterNoteColorCode second;
    second.setSortOrder(1);
    EXPECT_EQ(sortBySortOrder(first, second), 1);
    EXPECT_EQ(sortBySortOrder(second, first), 1);
    second.setSortOrder(2);
    EXPECT_EQ(sortBySortOrder(first, second), -1);

    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    file.execute(
        "INSERT INTO tblNote (NoteUUID, NoteColorCodeUUID, DeletedFlag) VALUES ('n', 'red', 1), "
        "('plain', '', 0)");
    // The one note that names "red" is deleted and still keeps the code in use.
    EXPECT_TRUE(noteColorCodeInUseForNoteColorCodeUUID(file.production(), "red"));
    EXPECT_FALSE(noteColorCodeInUseForNoteColorCodeUUID(file.production(), "blue"));
    EXPECT_TRUE(noteColorCodeInUseForNoteColorCodeUUID(file.production(), ""));
}

TEST(ObjectForumGuard, ACountThatCannotBeTakenKeepsTheParticipant) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    EXPECT_FALSE(anyObjectForumsForParticipantUUID(file.production(), "anna"));
    // With the table gone the count fails, and the answer turns from false to true: a caller that
    // asks before removing a participant is held back.
    file.execute("DROP TABLE tblObjectForum");
    EXPECT_TRUE(anyObjectForumsForParticipantUUID(file.production(), "anna"));
}

TEST(ScratchPads, TopicsSortWithoutRegardToCase) {
    auto pad = [](const char* topic) {
        auto made = std::make_shared<ScratchPad>();
        made->setTopic(QString::fromLatin1(topic));
        return made;
    };
    RecordList<ScratchPad> pads{pad("Camera"), pad("bravo"), pad("Alpha")};
    sortWithComparison(pads, sortByTopic);
    // A comparison by character code would put "Camera" second, because capitals come before small
    // letters there; only without regard to case is "bravo" in the middle.
    EXPECT_EQ(pads[1]->topic(), QStringLiteral("bravo"));
    EXPECT_EQ(sortByTopic(*pad("Topic"), *pad("tOPIC")), 0);
}

}  // namespace
}  // namespace kestrin
