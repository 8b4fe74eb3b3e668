// The strip-style editor's writes on real production and master files: Save with its master
// twins, Copy and Delete, and a Save that fails part-way changing neither file nor memory.

#include "kestrin/stripboards/strip_style_writer.h"

#include "kestrin/core/repository.h"
#include "kestrin/stripboards/strip_style_repository.h"
#include "support/files/master_file.h"
#include "support/files/strips_fixture.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

namespace kestrin {
namespace {

using tarvo::test::MasterFile;
using tarvo::test::StripsFixture;

// Holds one production file and one master file. GoogleTest builds a new fixture object for each
// test, so no test sees rows written by another.
class StripStyleWriterTest : public ::testing::Test {
protected:
    // Gives a new writer at every call, so nothing is carried from one save, copy or remove to the
    // next except the style and the field list the test passes in, and the files. The user key
    // given here is what the tests expect on master styles.
    StripStyleWriter writer() {
        return StripStyleWriter(&f.production(), &master.masterData(), QStringLiteral("user-9"));
    }
    // Fixes the type at 1 and the width at 735.5, so that each save also shows how a fraction is
    // stored: the tests expect 735. A field is written as type, left, top and width.
    static StripStyleEdit edit(const QString& title,
                               std::vector<StripStyleEdit::Field> fields = {}) {
        StripStyleEdit e;
        e.title = title;
        e.stripStyleType = 1;
        e.templateWidth = 735.5;
        e.fields = std::move(fields);
        return e;
    }
    // Returns the one integer a query yields. It serves for plain columns such as DeletedFlag or
    // Width as well as for counts.
    qint64 masterCount(const char* sql, const QStringList& values = {}) {
        return master.queryInteger(sql, values);
    }

    StripsFixture f;
    MasterFile master;
};

TEST_F(StripStyleWriterTest, AFirstSaveToMasterMakesTwinsUnderTheSameKeys) {
    auto style = std::make_shared<StripStyle>();
    RecordList<StripStyleField> fields;
    bool inserted = false;
    // The style and the list start out empty, so this save inserts, and says so through the last
    // argument. Fractions are cut off, not rounded: 12.9 becomes 12 and 110.6 becomes 110.
    ASSERT_TRUE(writer().save(style, fields,
                              edit(QStringLiteral("Main"), {{1, 12.9, 25, 110.6}, {3, 130, 4, 90}}),
                              true, &inserted));
    EXPECT_TRUE(inserted);
    EXPECT_EQ(style->width(), 735);
    ASSERT_EQ(fields.size(), 2u);
    EXPECT_EQ(fields[0]->positionLeft(), 12);
    EXPECT_EQ(fields[0]->positionTop(), 25);
    EXPECT_EQ(fields[0]->width(), 110);
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterStripStyle WHERE MasterStripStyleUUID = ? "
                          "AND Title = 'Main' AND Width = 735 AND TarvoSystemUserUUID = 'user-9'",
                          {style->stripStyleUUID()}),
              1);
    // Each twin is looked up by the production field's own key together with the style's, so a
    // twin stored under a new key would count 0 here.
    for (const auto& field : fields) {
        EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterStripStyleField WHERE "
                              "MasterStripStyleFieldUUID = ? AND MasterStripStyleUUID = ? AND "
                              "PositionLeft = ?",
                              {field->stripStyleFieldUUID(), style->stripStyleUUID(),
                               QString::number(field->positionLeft())}),
                  1);
    }

    // Moved and taken off: the production field goes, its twin too; the moved twin follows.
    const QString removed = fields[1]->stripStyleFieldUUID();
    // The edit lists a field of type 1 only, so the one of type 3 drops out of the list. Its key
    // had to be read before this call, since afterwards the list has one entry.
    ASSERT_TRUE(
        writer().save(style, fields, edit(QStringLiteral("Main"), {{1, 40, 46, 110}}), true));
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStyleField WHERE StripStyleFieldUUID = ? AND "
                      "DeletedFlag = 1",
                      {removed}),
              1);
    // The twin of the dropped field is still a row in the master table, marked as deleted just
    // like the production row.
    EXPECT_EQ(masterCount("SELECT DeletedFlag FROM tblMasterStripStyleField WHERE "
                          "MasterStripStyleFieldUUID = ?",
                          {removed}),
              1);
    EXPECT_EQ(masterCount("SELECT PositionTop FROM tblMasterStripStyleField WHERE "
                          "MasterStripStyleFieldUUID = ?",
                          {fields[0]->stripStyleFieldUUID()}),
              46);
}

TEST_F(StripStyleWriterTest, ANewStyleTitledLikeAMasterStyleSavesIntoIt) {
    MasterStripStyle existing;
    existing.setTitle(QStringLiteral("WIDE"));
    existing.setStripStyleType(1);
    existing.setWidth(500);
    // No key is set by hand; it is read from the record after this insert and ties the field below
    // to the style.
    ASSERT_TRUE(existing.insertIntoDatabase(master.masterData(), true));
    MasterStripStyleField old;
    old.setMasterStripStyleUUID(existing.key());
    // A field type the edit below doesn't contain, so the save has a master field to take off.
    old.setFieldType(7);
    ASSERT_TRUE(old.insertIntoDatabase(master.masterData(), true));

    auto style = std::make_shared<StripStyle>();
    RecordList<StripStyleField> fields;
    // "wide" finds "WIDE" in the master file in spite of the case. The save then goes into that
    // style: its width turns from 500 to 735, while its title stays as it was written there.
    ASSERT_TRUE(writer().save(style, fields, edit(QStringLiteral("wide"), {{1, 4, 4, 100}}), true));
    EXPECT_EQ(masterCount("SELECT Width FROM tblMasterStripStyle WHERE MasterStripStyleUUID = ?",
                          {existing.key()}),
              735);
    EXPECT_EQ(
        master.queryText("SELECT Title FROM tblMasterStripStyle WHERE MasterStripStyleUUID = ?",
                         {existing.key()}),
        "WIDE");
    // The master style ends up with the fields of the edit: the old one of type 7 has no
    // counterpart and is marked as deleted.
    EXPECT_EQ(masterCount("SELECT DeletedFlag FROM tblMasterStripStyleField WHERE "
                          "MasterStripStyleFieldUUID = ?",
                          {old.key()}),
              1);
    // Here the two keys of a twin come from different places. The field has the key of the
    // production field, but its parent is the master style found by title, not the production
    // style's key.
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterStripStyleField WHERE "
                          "MasterStripStyleFieldUUID = ? AND MasterStripStyleUUID = ?",
                          {fields[0]->stripStyleFieldUUID(), existing.key()}),
              1);
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterStripStyle"), 1);
}

TEST_F(StripStyleWriterTest, WithoutSaveToMasterNoTwinIsMade) {
    auto style = std::make_shared<StripStyle>();
    RecordList<StripStyleField> fields;
    ASSERT_TRUE(
        writer().save(style, fields, edit(QStringLiteral("Main"), {{1, 4, 4, 100}}), false));
    // Whole tables are counted, so this also relies on the master file starting without strip
    // styles.
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterStripStyle"), 0);
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterStripStyleField"), 0);
}

TEST_F(StripStyleWriterTest, CopyAndDeleteWriteWholeStyles) {
    auto style = std::make_shared<StripStyle>();
    RecordList<StripStyleField> fields;
    ASSERT_TRUE(writer().save(style, fields, edit(QStringLiteral("T"), {{1, 4, 4, 100}}), false));
    // The 4 is the sort order to follow: the copy gets 5. The last argument asks for master twins,
    // and the copy gets them even though the original was saved without.
    const auto copied = writer().copy(*style, fields, 4, true);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->title(), "T Copy");
    EXPECT_EQ(copied->sortOrder(), 5);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStyleField WHERE StripStyleUUID = ?",
                      {copied->stripStyleUUID()}),
              1);
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterStripStyleField WHERE "
                          "MasterStripStyleUUID = ?",
                          {copied->stripStyleUUID()}),
              1);

    f.publish();
    // The style and its field are logged under one delete group, hence one distinct value across
    // both tables. The caller's list is emptied as well.
    ASSERT_TRUE(writer().remove(style, fields));
    EXPECT_TRUE(fields.empty());
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D' AND TableName IN ('tblStripStyle', 'tblStripStyleField')"),
              1);
    // The table holds two fields by now, the original's and the copy's. Only one is marked, so
    // removing a style leaves its copy alone.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStyleField WHERE DeletedFlag = 1"), 1);
}

TEST_F(StripStyleWriterTest, MasterStylesSaveCopyAndDeleteInTheMasterFile) {
    auto style = std::make_shared<MasterStripStyle>();
    RecordList<MasterStripStyleField> fields;
    // Given master records, the writer is called without the choice of saving to master: the
    // master file is the only target, as the count of production styles at the end confirms.
    ASSERT_TRUE(writer().save(style, fields, edit(QStringLiteral("M"), {{2, 8.5, 20, 60}})));
    EXPECT_EQ(style->tarvoSystemUserUUID(), "user-9");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->positionLeft(), 8);
    const auto copied = writer().copy(*style, fields, 1);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->title(), "M Copy");
    ASSERT_TRUE(writer().remove(style, fields));
    // Removing marks the style and keeps its row, so it can still be read by its key.
    EXPECT_EQ(masterCount("SELECT DeletedFlag FROM tblMasterStripStyle WHERE "
                          "MasterStripStyleUUID = ?",
                          {style->masterStripStyleUUID()}),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStyle"), 0);
}

TEST_F(StripStyleWriterTest, ASaveFailingPartWayLeavesFileAndMemoryAsTheyWere) {
    auto style = std::make_shared<StripStyle>();
    RecordList<StripStyleField> fields;
    ASSERT_TRUE(writer().save(style, fields, edit(QStringLiteral("T"), {{1, 4, 4, 100}}), false));
    // Copies the list, not the records it points to. Comparing the two later shows that the same
    // records are held in the same order; a changed value inside a record would go unnoticed, so
    // title and position are checked separately.
    const auto kept = fields;
    // The second new field cannot be written.
    f.file().execute(
        "CREATE TRIGGER refuseField BEFORE INSERT ON tblStripStyleField WHEN NEW.FieldType = 5 "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    tarvo::test::LogCapture log;
    // The edit renames the style, moves the first field from 4 to 50, adds one of type 3 and then
    // one of type 5, which the trigger refuses. None of the four changes may remain.
    EXPECT_FALSE(writer().save(
        style, fields,
        edit(QStringLiteral("Renamed"), {{1, 50, 25, 80}, {3, 4, 4, 60}, {5, 4, 46, 60}}), false));
    EXPECT_EQ(fields, kept);
    EXPECT_EQ(style->title(), QStringLiteral("T"));
    EXPECT_EQ(fields[0]->positionLeft(), 4);
    EXPECT_EQ(f.file().queryText("SELECT Title FROM tblStripStyle WHERE StripStyleUUID = ?",
                                 {style->stripStyleUUID()}),
              QStringLiteral("T"));
    // A count of 1 means that the field of type 3, which the trigger lets through, isn't left
    // behind either.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStyleField"), 1);
    EXPECT_EQ(f.count("SELECT PositionLeft FROM tblStripStyleField"), 4);
}

}  // namespace
}  // namespace kestrin
