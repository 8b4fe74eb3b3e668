// The records of notes, attachments and production reports as their tables declare them, on real
// files: the type of each column number (none outside the list), the date columns' empty value
// stored as the null date and read back empty, the reals of lines and arrows narrowed to floats,
// and a value set again leaving a record clean.

#include "kestrin/records/attachment.h"
#include "kestrin/records/attachment_arrow.h"
#include "kestrin/records/attachment_line.h"
#include "kestrin/records/default_note.h"
#include "kestrin/records/master_attachment.h"
#include "kestrin/records/master_default_attachment.h"
#include "kestrin/records/master_note.h"
#include "kestrin/records/note.h"
#include "kestrin/records/note_script_part.h"
#include "kestrin/records/object_forum.h"
#include "kestrin/records/production_report.h"
#include "kestrin/records/production_report_day.h"
#include "kestrin/records/production_report_version.h"
#include "kestrin/records/production_report_version_approval.h"
#include "kestrin/schema/scheduling_database_tables.h"
#include "support/files/master_file.h"
#include "support/files/production_file.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

// Runs tables of cases against the table definitions and then sends records through a file and
// back. The column numbers are checked first, as the later helper reaches a column by the number
// found for its name. The round trips insert one record and load a second, separate one, so what
// they compare has passed through the row. Dates, floats, long texts and a key without a row each
// get such a check, with the dirty flag watched where a record should have nothing to save.
TEST(NotesRecordColumns, EachNumberHasTheTypeOfItsColumnAndNoneOutsideTheList) {
    struct Case {
        const TableDef& table;
        qint64 number;
        ColumnType type;
    };
    // The cases gather at the edges: a last column and the number just past it, as 8 and 9 for
    // Attachment, and -1 below the list. For AttachmentArrow number 7 is a text between the reals
    // 6 and 8, so the type can't be taken from a range of numbers.
    const Case cases[] = {
        {Attachment::tableDef(), 6, ColumnType::Integer},
        {Attachment::tableDef(), 7, ColumnType::FileBlob},
        {Attachment::tableDef(), 8, ColumnType::ThumbnailBlob},
        {Attachment::tableDef(), 9, ColumnType::None},
        {Attachment::tableDef(), -1, ColumnType::None},
        {AttachmentArrow::tableDef(), 3, ColumnType::Real},
        {AttachmentArrow::tableDef(), 6, ColumnType::Real},
        {AttachmentArrow::tableDef(), 7, ColumnType::Text},
        {AttachmentArrow::tableDef(), 8, ColumnType::Real},
        {AttachmentArrow::tableDef(), 9, ColumnType::None},
        {AttachmentArrow::tableDef(), -1, ColumnType::None},
        {AttachmentLine::tableDef(), 5, ColumnType::Real},
        {MasterAttachment::tableDef(), 5, ColumnType::Integer},
        {MasterAttachment::tableDef(), 6, ColumnType::None},
        {DefaultNote::tableDef(), 3, ColumnType::Integer},
        {DefaultNote::tableDef(), 4, ColumnType::None},
        {MasterDefaultAttachment::tableDef(), 4, ColumnType::None},
        {NoteScriptPart::tableDef(), 6, ColumnType::Text},
        {NoteScriptPart::tableDef(), 7, ColumnType::None},
        {ProductionReportDay::tableDef(), 3, ColumnType::Text},
        {ProductionReportDay::tableDef(), 4, ColumnType::None},
        {ObjectForum::tableDef(), 3, ColumnType::Date},
        {ProductionReportVersion::tableDef(), 4, ColumnType::DateTime},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.table.dataTypeForColumnNumber(c.number), c.type)
            << c.table.name << " " << c.number;
    }
    // The production's blobs have their numbers; the master's stand outside the list.
    EXPECT_EQ(Attachment::tableDef().columnNumberForColumnName(std::string_view("FileObject")), 7);
    EXPECT_EQ(Attachment::tableDef().columnNumberForColumnName(std::string_view("Thumbnail")), 8);
    // The master's blob columns have no number, so code that walks or sets columns by number
    // doesn't reach them.
    EXPECT_EQ(
        MasterAttachment::tableDef().columnNumberForColumnName(std::string_view("FileObject")),
        kColumnNotFound);
    EXPECT_EQ(MasterAttachment::tableDef().columnNumberForColumnName(std::string_view("Thumbnail")),
              kColumnNotFound);
}

// The date-like column as the row stores it, and as a record loaded from the row holds it.
template <class File>
std::pair<QString, QString> storedAndLoaded(File& file, DatabaseObject& owner,
                                            const TableDef& table, const char* column,
                                            const QString& value) {
    // Created through the table definition, so the helper works for any record type without naming
    // it.
    const RecordPtr record = table.create();
    EXPECT_TRUE(
        record->setTextAt(int(table.columnNumberForColumnName(std::string_view(column))), value))
        << column;
    EXPECT_TRUE(record->insertIntoDatabase(owner, true)) << table.name;
    // Column and table names can't be bound as parameters in SQL, so they are joined into the
    // text; the key is bound.
    const QByteArray select = QByteArray("SELECT ") + column + " FROM " + table.name + " WHERE " +
                              table.keyColumn() + " = ?";
    // Read by plain SQL, past the record's own conversion, to see the form in which the file holds
    // the date.
    const QString stored = file.queryText(select.constData(), {record->key()});
    // A second record, so that the text returned comes from the row and not from the value set
    // above.
    const RecordPtr loaded = table.create();
    EXPECT_TRUE(loaded->loadFromPrimaryKey(record->key(), owner));
    return {stored, loaded->textAt(int(table.columnNumberForColumnName(std::string_view(column))))};
}

TEST(NotesRecordColumns, DateColumnsStoreTheNullDateForNoneAndReadBackTheirText) {
    struct Case {
        const TableDef& table;
        const char* column;
        const char* value;
        const char* stored;
    };
    // The text is month first and the row year first: "03/01/2024" is stored as 2024-03-01. A date
    // without a time is stored with midnight, and the loaded text must come back without it, while
    // "01/02/2024 08:00:00" keeps its time.
    const Case cases[] = {
        {Note::tableDef(), "CreatedDate", "", "0001-01-01 00:00:00"},
        {Note::tableDef(), "CreatedDate", "03/01/2024", "2024-03-01 00:00:00"},
        {ObjectForum::tableDef(), "CommentDateTime", "", "0001-01-01 00:00:00"},
        {ObjectForum::tableDef(), "CommentDateTime", "12/31/2023", "2023-12-31 00:00:00"},
        {ProductionReport::tableDef(), "ProductionReportDate", "", "0001-01-01 00:00:00"},
        {ProductionReportVersion::tableDef(), "VersionDateTime", "", "0001-01-01 00:00:00"},
        {ProductionReportVersion::tableDef(), "VersionDateTime", "01/02/2024 08:00:00",
         "2024-01-02 08:00:00"},
        {ProductionReportVersionApproval::tableDef(), "ApprovedDateTime", "",
         "0001-01-01 00:00:00"},
    };
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    for (const Case& c : cases) {
        // The helper inserts a new record for each case, so two cases on one table don't share a
        // row.
        const auto [stored, loaded] = storedAndLoaded(file, file.production(), c.table, c.column,
                                                      QString::fromLatin1(c.value));
        EXPECT_EQ(stored, QString::fromLatin1(c.stored)) << c.table.name << " " << c.value;
        EXPECT_EQ(loaded, QString::fromLatin1(c.value)) << c.table.name << " " << c.value;
    }
    tarvo::test::MasterFile master;
    // The same rule holds for a master file, where the owner passed to the insert and the load is
    // the master data.
    const auto [stored, loaded] = storedAndLoaded(master, master.masterData(),
                                                  MasterNote::tableDef(), "CreatedDate", QString());
    EXPECT_EQ(stored, QStringLiteral("0001-01-01 00:00:00"));
    EXPECT_TRUE(loaded.isEmpty());
}

TEST(NotesRecordColumns, LinesAndArrowsKeepTheirRealsAsFloatsAndASameValueLeavesThemClean) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    SchedulingDatabaseTables::createInitialOskelarTables(file.database());
    // Fresh from init: ends at 0, no ratio, no colour and no attachment.
    auto arrow = std::make_shared<AttachmentArrow>();
    EXPECT_EQ(arrow->end1HorizontalPercentage() + arrow->end2VerticalPercentage(), 0.0f);
    EXPECT_EQ(arrow->drawnRatio(), 0.0f);
    EXPECT_TRUE(arrow->color().isEmpty() && arrow->attachmentUUID().isEmpty());
    EXPECT_FALSE(arrow->isDirty());

    arrow->setEnd1HorizontalPercentage(12.5f);
    // A third has no exact binary form, unlike 12.5, so it shows the precision that the value
    // keeps on its way through the file.
    arrow->setEnd1VerticalPercentage(1.0f / 3.0f);
    ASSERT_TRUE(arrow->insertIntoDatabase(file.production(), true));
    AttachmentArrow loaded;
    ASSERT_TRUE(loaded.loadFromPrimaryKey(arrow->key(), file.production()));
    EXPECT_EQ(loaded.end1HorizontalPercentage(), 12.5f);
    EXPECT_EQ(loaded.end1VerticalPercentage(), 1.0f / 3.0f);
    // Widened to double, the float is about 0.33333334 and not 0.33333333, so a caller must
    // compare it with a float.
    EXPECT_NE(double(loaded.end1VerticalPercentage()), 1.0 / 3.0);

    auto line = std::make_shared<AttachmentLine>();
    line->setDrawnRatio(0.5f);
    ASSERT_TRUE(line->insertIntoDatabase(file.production(), true));
    ASSERT_TRUE(file.production().setPublishedDate(QStringLiteral("01/02/2025")));
    // Counted after the inserts and the published date, so that the comparison at the end sees
    // only what the two saves add.
    const qint64 changes = file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog");
    // Both setters get the value that the record already holds; they must compare before they mark
    // a change.
    line->setDrawnRatio(0.5f);
    arrow->setEnd1HorizontalPercentage(12.5f);
    EXPECT_FALSE(line->isDirty());
    EXPECT_FALSE(arrow->isDirty());
    // Saving a clean record succeeds and adds no entry to the change log, so callers may save
    // without asking isDirty first.
    EXPECT_TRUE(line->save());
    EXPECT_TRUE(arrow->save());
    EXPECT_EQ(file.queryInteger("SELECT COUNT(*) FROM tblDataChangeLog"), changes);
}

TEST(NotesRecordColumns, AnAnchorKeepsARangeAndATextLongerThanDeclared) {
    tarvo::test::ProductionFile file;
    ASSERT_TRUE(file.isOpen());
    auto anchor = std::make_shared<NoteScriptPart>();
    anchor->setNoteUUID(QStringLiteral("note"));
    anchor->setRangeLocation(4000);
    anchor->setRangeLength(12);
    // SQLite doesn't enforce a declared text length, so all 600 characters come back unless a
    // record cuts them itself.
    anchor->setSelectedText(QString(600, QLatin1Char('x')));
    ASSERT_TRUE(anchor->insertIntoDatabase(file.production(), true));
    NoteScriptPart loaded;
    ASSERT_TRUE(loaded.loadFromPrimaryKey(anchor->key(), file.production()));
    EXPECT_EQ(loaded.rangeLocation(), 4000);
    EXPECT_EQ(loaded.rangeLength(), 12);
    EXPECT_EQ(loaded.selectedText().size(), 600);
    // A key of no row: the defaults under that key, nothing to save.
    NoteScriptPart missing;
    // The return value is what tells a missing row from a row of defaults, since the record takes
    // the key in either case.
    EXPECT_FALSE(missing.loadFromPrimaryKey(QStringLiteral("none"), file.production()));
    EXPECT_EQ(missing.key(), QStringLiteral("none"));
    EXPECT_TRUE(missing.noteUUID().isEmpty());
    EXPECT_EQ(missing.rangeLength(), 0);
    EXPECT_FALSE(missing.isDirty());
}

}  // namespace
}  // namespace kestrin
