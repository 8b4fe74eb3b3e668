// The text notes of a shoot day's call sheet on a real file: header and footer notes of a page,
// section notes and on-site notes; their finders, the highest place of a table, their orders and
// the copy of a day's notes from another day.

#include "call_sheet_fixture.h"

#include "kestrin/callsheet/call_sheet_crew_color_code_repository.h"
#include "kestrin/callsheet/call_sheet_note_repository.h"
#include "kestrin/callsheet/call_sheet_on_site_note_repository.h"
#include "kestrin/callsheet/call_sheet_page_note_repository.h"
#include "kestrin/callsheet/call_sheet_row_order.h"
#include "kestrin/callsheet/call_sheet_section_note_repository.h"
#include "kestrin/core/record_text.h"

#include <gtest/gtest.h>
#include <functional>

namespace kestrin {
namespace {

using tarvo::test::CallSheetFixture;

// Shared ground for the tests of this group: a file with two days, helpers to add and delete rows
// by plain SQL, and a way to list notes in their order. Google Test builds a new instance for each
// test.
class CallSheetDayNotesTest : public ::testing::Test {
protected:
    // Inserts one note row: key, day, text and place (and page for the page notes).
    void addRow(const char* sql, const QStringList& values) { fixture.file().execute(sql, values); }
    // Deletes as the program does, by setting the flag, so the row stays in its table and the
    // finders have to filter it out. Table and column names are put into the text because SQL
    // can't bind them; the key is bound.
    void deleteRow(const char* table, const char* keyColumn, const char* key) {
        const QByteArray sql = QStringLiteral("UPDATE %1 SET DeletedFlag = 1 WHERE %2 = ?")
                                   .arg(QLatin1String(table), QLatin1String(keyColumn))
                                   .toUtf8();
        fixture.file().execute(sql.constData(), {QString::fromLatin1(key)});
    }

    template <class R>
    static QStringList texts(RecordList<R> notes) {
        // The list was passed by value, so sorting changes only this copy and the caller's list
        // keeps its order.
        sortRowsBySortOrder(notes);
        QStringList found;
        for (const auto& note : notes) {
            found << note->notes();
        }
        return found;
    }

    // Members are initialised in the order they are declared, so the fixture must come before the
    // reference taken from it.
    CallSheetFixture fixture;
    Production& production = fixture.production();
    QString day1 = QString::fromLatin1(CallSheetFixture::kDay1);
    QString day2 = QString::fromLatin1(CallSheetFixture::kDay2);
};

TEST_F(CallSheetDayNotesTest, PageNotesAreFoundByTheirOwnTableAndPage) {
    const char* header =
        "INSERT INTO tblCallSheetHeaderNote (CallSheetHeaderNoteUUID, StripBoardDayUUID, Page, "
        "Notes, SortOrder) VALUES (?, ?, ?, ?, ?)";
    // The first two are inserted against their order, so the expected result needs a sort. The
    // third differs in page and the fourth in day, and neither may turn up for the front page of
    // day 1.
    addRow(header, {"h1", day1, "1", "Front second", "2"});
    addRow(header, {"h2", day1, "1", "Front first", "1"});
    addRow(header, {"h3", day1, "2", "Back", "7"});
    addRow(header, {"h4", day2, "1", "Other day", "5"});
    addRow(
        "INSERT INTO tblCallSheetFooterNote (CallSheetFooterNoteUUID, StripBoardDayUUID, Page, "
        "Notes, SortOrder) VALUES ('f1', ?, 1, 'Footer', 3)",
        {day1});
    RetainedRecords<CallSheetHeaderNote> front(production);
    retainCallSheetHeaderNotesForStripBoardDayUUIDForPage(production, front.list(), day1,
                                                          kCallSheetFrontPage);
    EXPECT_EQ(texts(front.list()), (QStringList{"Front first", "Front second"}));
    RetainedRecords<CallSheetFooterNote> footer(production);
    retainCallSheetFooterNotesForStripBoardDayUUIDForPage(production, footer.list(), day1,
                                                          kCallSheetFrontPage);
    EXPECT_EQ(texts(footer.list()), (QStringList{"Footer"}));

    // The highest place spans every day and both pages of the table, live notes only.
    EXPECT_EQ(maxCallSheetHeaderNoteSortOrder(production), 7);
    EXPECT_EQ(maxCallSheetFooterNoteSortOrder(production), 3);
    deleteRow("tblCallSheetHeaderNote", "CallSheetHeaderNoteUUID", "h3");
    // With 'h3' deleted the highest live place is the 5 of 'h4', which belongs to the other day.
    EXPECT_EQ(maxCallSheetHeaderNoteSortOrder(production), 5);
    fixture.file().execute("UPDATE tblCallSheetFooterNote SET DeletedFlag = 1");
    // A table whose rows are all deleted gives 0, so a first note can be placed after it without a
    // special case.
    EXPECT_EQ(maxCallSheetFooterNoteSortOrder(production), 0);
}

TEST_F(CallSheetDayNotesTest, CopyingAPageTwiceCopiesOnlyWhatIsMissing) {
    const char* header =
        "INSERT INTO tblCallSheetHeaderNote (CallSheetHeaderNoteUUID, StripBoardDayUUID, Page, "
        "Notes, SortOrder) VALUES (?, ?, ?, ?, ?)";
    addRow(header, {"h1", day1, "1", "Parking", "4"});
    addRow(header, {"h2", day1, "1", "Weather", "2"});
    addRow(header, {"back", day1, "2", "Back page", "1"});
    // Counts both pages of the day, so a back-page note copied by mistake would raise the number.
    const auto countOn = [this](const QString& day) {
        return fixture.file().queryInteger(
            "SELECT COUNT(*) FROM tblCallSheetHeaderNote WHERE StripBoardDayUUID = ? AND "
            "DeletedFlag = 0",
            {day});
    };
    ASSERT_TRUE(
        copyCallSheetHeaderNotesFromStripBoardDayUUID(production, day1, day2, kCallSheetFrontPage));
    // Two of the three source notes are on the front page; 'back' is left out.
    EXPECT_EQ(countOn(day2), 2);
    // The copy keeps page, text and place of its source; it isn't moved to a new place at the end.
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT Page || '|' || Notes || '|' || SortOrder FROM tblCallSheetHeaderNote "
                  "WHERE CopiedFromCallSheetHeaderNoteUUID = 'h1' AND StripBoardDayUUID = ?",
                  {day2}),
              QStringLiteral("1|Parking|4"));
    ASSERT_TRUE(
        copyCallSheetHeaderNotesFromStripBoardDayUUID(production, day1, day2, kCallSheetFrontPage));
    // The second run finds the live copies by the key of their source and adds none.
    EXPECT_EQ(countOn(day2), 2);

    // A note added to the source since, and one whose copy was deleted, are copied again.
    addRow(header, {"h5", day1, "1", "Late", "9"});
    // Deletes the copy on day 2 and leaves its source 'h2' live, so the next run has to see that
    // the copy it finds is no longer valid.
    fixture.file().execute(
        "UPDATE tblCallSheetHeaderNote SET DeletedFlag = 1 WHERE "
        "CopiedFromCallSheetHeaderNoteUUID = 'h2'");
    ASSERT_TRUE(
        copyCallSheetHeaderNotesFromStripBoardDayUUID(production, day1, day2, kCallSheetFrontPage));
    // The copy of 'h1' that was still there, a new copy of 'h2' and the first copy of 'h5' make 3.
    EXPECT_EQ(countOn(day2), 3);
    // Copying a day onto itself adds nothing.
    ASSERT_TRUE(
        copyCallSheetHeaderNotesFromStripBoardDayUUID(production, day1, day1, kCallSheetFrontPage));
    // The four rows inserted by hand: 'h1', 'h2' and 'h5' on the front page and 'back' on the
    // other.
    EXPECT_EQ(countOn(day1), 4);
}

TEST_F(CallSheetDayNotesTest, TransportationNotesCopyOnceAndFooterCopiesKeepTheirKind) {
    const char* transport =
        "INSERT INTO tblCallSheetTransportationNote (CallSheetTransportationNoteUUID, "
        "StripBoardDayUUID, Notes, SortOrder) VALUES (?, ?, ?, ?)";
    addRow(transport, {"t1", day1, "Vans at 6", "1"});
    addRow(transport, {"t2", day1, "Parking at base", "2"});
    addRow(transport, {"gone", day1, "Deleted", "3"});
    // Deleted before the first copy, so it must neither be copied nor count for the highest place.
    deleteRow("tblCallSheetTransportationNote", "CallSheetTransportationNoteUUID", "gone");
    ASSERT_TRUE(copyCallSheetTransportationNotesFromStripBoardDayUUID(production, day1, day2));
    // Repeated at once, so the list read below would show each text twice if the second run did
    // not skip existing copies.
    ASSERT_TRUE(copyCallSheetTransportationNotesFromStripBoardDayUUID(production, day1, day2));
    RetainedRecords<CallSheetTransportationNote> copies(production);
    retainCallSheetTransportationNotesForStripBoardDayUUID(production, copies.list(), day2);
    EXPECT_EQ(texts(copies.list()), (QStringList{"Vans at 6", "Parking at base"}));
    for (const auto& copy : copies) {
        // The source key on each copy is what lets a later run recognise it.
        EXPECT_FALSE(copy->copiedFromCallSheetTransportationNoteUUID().isEmpty());
    }
    // The copies keep places 1 and 2, and the deleted note's 3 is ignored; copies put at the end
    // would have raised the number.
    EXPECT_EQ(maxCallSheetTransporationNoteSortOrder(production), 2);

    addRow(
        "INSERT INTO tblCallSheetFooterNote (CallSheetFooterNoteUUID, StripBoardDayUUID, "
        "Page, Notes, SortOrder) VALUES ('f1', ?, 2, 'Back footer', 1)",
        {day1});
    // The only footer note is on the back page, so this call has nothing to copy and must still
    // report success.
    ASSERT_TRUE(
        copyCallSheetFooterNotesFromStripBoardDayUUID(production, day1, day2, kCallSheetFrontPage));
    ASSERT_TRUE(
        copyCallSheetFooterNotesFromStripBoardDayUUID(production, day1, day2, kCallSheetBackPage));
    ASSERT_TRUE(
        copyCallSheetFooterNotesFromStripBoardDayUUID(production, day1, day2, kCallSheetBackPage));
    // One row after two runs for the back page, and it kept page 2; the run for the front page
    // added nothing.
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT COUNT(*) FROM tblCallSheetFooterNote WHERE StripBoardDayUUID = ? AND "
                  "CopiedFromCallSheetFooterNoteUUID = 'f1' AND Page = 2",
                  {day2}),
              1);
}

TEST_F(CallSheetDayNotesTest, SectionNoteFindersHandOutLiveNotesOfTheirDay) {
    // One note to be found, one that is deleted below and one of the other day, so the finder is
    // tested on both of its conditions.
    addRow(
        "INSERT INTO tblCallSheetProductionNote (CallSheetProductionNoteUUID, "
        "StripBoardDayUUID, Notes, SortOrder) VALUES ('p1', ?, 'Kept', 2), ('p2', ?, "
        "'Deleted', 5), ('p3', ?, 'Other day', 4)",
        {day1, day1, day2});
    deleteRow("tblCallSheetProductionNote", "CallSheetProductionNoteUUID", "p2");
    addRow(
        "INSERT INTO tblCallSheetSceneNote (CallSheetSceneNoteUUID, StripBoardDayUUID, Notes, "
        "SortOrder) VALUES ('s1', ?, 'Scene', 6)",
        {day1});
    // The only cast note is on day 2, which is why the search for day 1 must come back empty while
    // the highest place is still 8.
    addRow(
        "INSERT INTO tblCallSheetCastNote (CallSheetCastNoteUUID, StripBoardDayUUID, Notes, "
        "SortOrder) VALUES ('c1', ?, 'Cast', 8)",
        {day2});
    RetainedRecords<CallSheetProductionNote> production1(production);
    retainCallSheetProductionNotesForStripBoardDayUUID(production, production1.list(), day1);
    EXPECT_EQ(texts(production1.list()), (QStringList{"Kept"}));
    RetainedRecords<CallSheetSceneNote> scenes(production);
    retainCallSheetSceneNotesForStripBoardDayUUID(production, scenes.list(), day1);
    EXPECT_EQ(texts(scenes.list()), (QStringList{"Scene"}));
    RetainedRecords<CallSheetCastNote> cast(production);
    retainCallSheetCastNotesForStripBoardDayUUID(production, cast.list(), day1);
    EXPECT_TRUE(cast.empty());
    // Place 5 belongs to the deleted note, so the 4 of the other day's note is the highest.
    EXPECT_EQ(maxCallSheetProductionNoteSortOrder(production), 4);
    EXPECT_EQ(maxCallSheetSceneNoteSortOrder(production), 6);
    EXPECT_EQ(maxCallSheetCastNoteSortOrder(production), 8);

    // Five columns: the record text ends with SortOrder as column 4.
    const QString token = QStringLiteral("~^");
    const auto text =
        dataSharingInsertFor(production, CallSheetProductionNote::tableDef(), token, "p1");
    // The next line dereferences the result, so the test has to stop here if there is none.
    ASSERT_TRUE(text);
    // Columns are numbered from 0, so the fifth is 4; after its number and the start marker comes
    // 2, the place given to 'p1' above.
    EXPECT_TRUE(text->endsWith("4" + valueStartMarker(token) + "2")) << text->toStdString();

    // Both notes exist in memory only; the copy function is tested here apart from the file.
    CallSheetCastNote source;
    source.setCallSheetCastNoteUUID(QStringLiteral("origin"));
    source.setStripBoardDayUUID(day1);
    source.setNotes(QStringLiteral("Cast"));
    source.setSortOrder(3);
    CallSheetCastNote copy;
    copyFromCallSheetCastNote(copy, source);
    // The copy still has the source's day, so a caller that copies to another day must set that
    // day itself.
    EXPECT_EQ(copy.stripBoardDayUUID(), day1);
    EXPECT_EQ(copy.copiedFromCallSheetCastNoteUUID(), QStringLiteral("origin"));
    // The copy has no key of its own yet; the source's key is found only in the field that names
    // its origin.
    EXPECT_TRUE(copy.callSheetCastNoteUUID().isEmpty());
    EXPECT_EQ(sortBySortOrder(copy, source), 1);
    EXPECT_EQ(sortBySortOrder(source, copy), 1);
}

TEST_F(CallSheetDayNotesTest, OnSiteNotesHighestPlaceOrdersAndCopies) {
    // The table is still empty here, and the highest place is then 0.
    EXPECT_EQ(maxCallSheetOnSiteNoteSortOrder(production), 0);
    const char* onSite =
        "INSERT INTO tblCallSheetOnSiteNote (CallSheetOnSiteNoteUUID, StripBoardDayUUID, "
        "OnSiteItemUUID, Notes, SortOrder) VALUES (?, ?, ?, ?, ?)";
    addRow(onSite, {"n1", day1, "crane", "water truck", "4"});
    addRow(onSite, {"n2", day2, "generator", "Generator", "9"});
    addRow(onSite, {"n3", day1, "honey-wagon", "crane", "12"});
    deleteRow("tblCallSheetOnSiteNote", "CallSheetOnSiteNoteUUID", "n3");
    // Place 12 is deleted, so the 9 on day 2 is the highest, although day 1 has a live note as
    // well.
    EXPECT_EQ(maxCallSheetOnSiteNoteSortOrder(production), 9);

    addRow(onSite, {"n4", day1, "crane", "crane", "1"});
    addRow(onSite, {"n5", day1, "generator", "Generator", "2"});
    RetainedRecords<CallSheetOnSiteNote> notes(production);
    retainCallSheetOnSiteNotesForStripBoardDayUUID(production, notes.list(), day1);
    EXPECT_EQ(texts(notes.list()), (QStringList{"crane", "Generator", "water truck"}));
    // Sorted in a list of its own, so the retained list isn't reordered by the test.
    RecordList<CallSheetOnSiteNote> byNote = notes.list();
    sortCallSheetOnSiteNotesByNote(byNote);
    QStringList order;
    for (const auto& note : byNote) {
        order << note->notes();
    }
    // The order ignores case: by character code the capital G of 'Generator' would come before the
    // c of 'crane'.
    EXPECT_EQ(order, (QStringList{"crane", "Generator", "water truck"}));

    ASSERT_TRUE(copyCallSheetOnSiteNotesFromStripBoardDayUUID(production, day1, day2));
    ASSERT_TRUE(copyCallSheetOnSiteNotesFromStripBoardDayUUID(production, day1, day2));
    // Day 2 had 'n2' of its own and gets copies of 'n1', 'n4' and 'n5', which makes 4; the deleted
    // 'n3' is not copied and the second run adds nothing.
    EXPECT_EQ(fixture.file().queryInteger(
                  "SELECT COUNT(*) FROM tblCallSheetOnSiteNote WHERE StripBoardDayUUID = ? AND "
                  "DeletedFlag = 0",
                  {day2}),
              4);
    EXPECT_EQ(fixture.file().queryText(
                  "SELECT OnSiteItemUUID || '|' || Notes || '|' || SortOrder FROM "
                  "tblCallSheetOnSiteNote WHERE CopiedFromCallSheetOnSiteNoteUUID = 'n1'"),
              QStringLiteral("crane|water truck|4"));
    // The copy of a deleted copy's source is made again.
    fixture.file().execute(
        "UPDATE tblCallSheetOnSiteNote SET DeletedFlag = 1 WHERE "
        "CopiedFromCallSheetOnSiteNoteUUID = 'n4'");
    ASSERT_TRUE(copyCallSheetOnSiteNotesFromStripBoardDayUUID(production, day1, day2));
    // The deleted copy is still in the table, so the query counts live rows only and expects just
    // the new one.
    EXPECT_EQ(
        fixture.file().queryInteger("SELECT COUNT(*) FROM tblCallSheetOnSiteNote WHERE "
                                    "CopiedFromCallSheetOnSiteNoteUUID = 'n4' AND DeletedFlag = 0"),
        1);
}

// A highest place past the 32-bit range is read whole, so a new row still goes after it.
TEST_F(CallSheetDayNotesTest, HighestPlacesAreReadAsSixtyFourBitValues) {
    // Beyond what 32 bits can hold: cut to its low 32 bits, the value would read as 705032704.
    const QString far = QStringLiteral("5000000000");
    const struct {
        const char* table;
        const char* keyColumn;
        // One signature for all finders, so plain functions and the lambda further down can stand
        // in the same table.
        std::function<qint64(Production&)> highest;
    } tables[] = {
        {"tblCallSheetHeaderNote", "CallSheetHeaderNoteUUID", &maxCallSheetHeaderNoteSortOrder},
        {"tblCallSheetFooterNote", "CallSheetFooterNoteUUID", &maxCallSheetFooterNoteSortOrder},
        {"tblCallSheetCastNote", "CallSheetCastNoteUUID", &maxCallSheetCastNoteSortOrder},
        {"tblCallSheetTransportationNote", "CallSheetTransportationNoteUUID",
         &maxCallSheetTransporationNoteSortOrder},
        {"tblCallSheetSceneNote", "CallSheetSceneNoteUUID", &maxCallSheetSceneNoteSortOrder},
        {"tblCallSheetProductionNote", "CallSheetProductionNoteUUID",
         &maxCallSheetProductionNoteSortOrder},
        {"tblCallSheetOnSiteNote", "CallSheetOnSiteNoteUUID", &maxCallSheetOnSiteNoteSortOrder},
        {"tblCallSheetCrewColorCode", "CallSheetCrewColorCodeUUID",
         &maxSortOrderForCallSheetCrewColorCode},
        {"tblCallSheetNote", "CallSheetNoteUUID",
         [](Production& file) {
             // This finder also takes a day and a note type, so the lambda fills these in to fit
             // the common signature.
             return maxCallSheetNoteSortOrderForStripBoardDayUUIDForCallSheetNoteType(file, "", 0);
         }},
    };
    for (const auto& table : tables) {
        // The row has nothing but a key and a place; the other columns are left to their defaults.
        const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2, SortOrder) VALUES ('far', ?)")
                                   .arg(QLatin1String(table.table), QLatin1String(table.keyColumn))
                                   .toUtf8();
        fixture.file().execute(sql.constData(), {far});
        // All tables share this line, so the table name is printed to show which finder failed.
        EXPECT_EQ(table.highest(production), far.toLongLong()) << table.table;
    }
}

}  // namespace
}  // namespace kestrin
