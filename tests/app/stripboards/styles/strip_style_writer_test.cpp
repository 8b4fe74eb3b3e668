// Tests of the strip-style editor's geometry and writes on real production and master files: the
// row grid and palette columns, the window a style asks for, Save with its master twins, Copy and
// Delete.

#include "app/stripboards/styles/strip_style_writer.h"
#include "app/stripboards/styles/strip_style_layout.h"
#include "kestrin/core/repository.h"
#include "kestrin/stripboards/strip_style_repository.h"
#include "support/files/master_file.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Checks the strip style geometry on plain values, then the writer that turns a StripStyleEdit
// into stored styles and fields. The caller keeps the style and its field list and hands both to
// each call; save fills or shrinks the list and remove empties it. Production styles can be
// mirrored in the master file as twins, while master styles go through overloads that write to the
// master file alone. Results are read back with SQL, so the tests see what was stored and not just
// what the objects hold.
TEST(StripStyleLayoutTest, FieldsSnapToRowsFromFourDown) {
    const struct {
        double y;
        // The value 41.9 still belongs to the row at 25 and 42 starts the next one at 46.
        // Positions above the template, such as -40, are held at the first row.
        double top;
    } cases[] = {{20, 4}, {21, 25}, {30, 25}, {41.9, 25}, {42, 46}, {0, 4}, {-17, 4}, {-40, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(StripStyleLayout::snapTop(c.y), c.top) << c.y;
    }
}

TEST(StripStyleLayoutTest, APaletteHundredHighHoldsFourFieldsAColumn) {
    const std::vector<QSizeF> sizes{{60, 17}, {80, 17}, {50, 17}, {70, 17}, {40, 17}};
    const auto palette = StripStyleLayout::paletteFrames(sizes, 300, 100);
    ASSERT_EQ(palette.frames.size(), 5u);
    const double tops[] = {4, 25, 46, 67, 4};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(palette.frames[i].top(), tops[i]) << i;
    }
    EXPECT_EQ(palette.frames[3].left(), 4);
    // The second column starts after the widest field of the first, 80, with a gap of 4 on either
    // side, and not after the last field placed there, which is 70 wide.
    EXPECT_EQ(palette.frames[4].left(), 4 + 80 + 4);
    EXPECT_EQ(palette.documentWidth, 300);
    // A field wider than the palette widens its document to its right edge + 4.
    EXPECT_EQ(StripStyleLayout::paletteFrames({{400, 17}}, 300, 100).documentWidth, 408);
}

TEST(StripStyleLayoutTest, KindsOfferTheirFieldTypes) {
    EXPECT_EQ(StripStyleLayout::offeredTypes(1).size(), 45u);
    const std::vector<qint64> nonScene = StripStyleLayout::offeredTypes(2);
    EXPECT_EQ(nonScene.size(), 31u);
    for (qint64 missing : {2, 5, 6, 9, 18, 41}) {
        EXPECT_EQ(std::count(nonScene.begin(), nonScene.end(), missing), 0) << missing;
    }
    // An unknown kind offers no types at all.
    EXPECT_TRUE(StripStyleLayout::offeredTypes(3).empty());
}

TEST(StripStyleLayoutTest, PlacedFieldsAskForTheWindowTheyNeed) {
    using P = StripStyleLayout::Placed;
    // A style width of 0 asks for the same 775 as a width of 735 does below.
    EXPECT_EQ(StripStyleLayout::wantedWindowSize(0, {}, QSizeF(700, 30)), QSize(775, 624));
    // The field's right edge, 700 + 110 = 810, passes the style width of 735, so the window grows
    // sideways while its height stays 624.
    EXPECT_EQ(StripStyleLayout::wantedWindowSize(735, {P{700, 4, 110}}, QSizeF(735, 40)),
              QSize(858, 624));
    // Here the field starts at 100 in a view only 40 high, so only the height grows, from 624 to
    // 709.
    EXPECT_EQ(StripStyleLayout::wantedWindowSize(735, {P{4, 100, 50}}, QSizeF(735, 40)),
              QSize(775, 709));
    EXPECT_EQ(StripStyleLayout::wantedWindowSize(735, {P{4, 4, 50}}, QSizeF(800, 100)), QSize());
}

class StripStyleWriterTest : public ::testing::Test {
protected:
    // Each call builds a new writer, so nothing carries over from one write to the next except the
    // records passed in and the files. The user key given here is the one expected in
    // TarvoSystemUserUUID of master styles.
    StripStyleWriter writer() {
        return StripStyleWriter(&f.production(), &master.masterData(), QStringLiteral("user-9"));
    }
    // Builds what the editor would hand over for a scene-based style. The width has a fraction on
    // purpose: 735.5 must be stored as 735. The values of a field are its type, left, top and
    // width.
    static StripStyleEdit edit(const QString& title,
                               std::vector<StripStyleEdit::Field> fields = {}) {
        StripStyleEdit e;
        e.title = title;
        e.stripStyleType = 1;
        e.templateWidth = 735.5;
        e.fields = std::move(fields);
        return e;
    }
    // Returns whatever integer the query yields, which is not always a count: some tests read
    // DeletedFlag, PositionTop or Width through it.
    qint64 masterCount(const char* sql, const QStringList& values = {}) {
        return master.queryInteger(sql, values);
    }

    test::StripsFixture f;
    test::MasterFile master;
};

// Both the style and the field list start out empty, and save has to fill them. A twin is found by
// the key of its production record, so a later save can update or delete exactly that twin.
TEST_F(StripStyleWriterTest, AFirstSaveToMasterMakesTwinsUnderTheSameKeys) {
    auto style = std::make_shared<kestrin::StripStyle>();
    kestrin::RecordList<kestrin::StripStyleField> fields;
    bool inserted = false;
    ASSERT_TRUE(writer().save(style, fields,
                              edit(QStringLiteral("Main"), {{1, 12.9, 25, 110.6}, {3, 130, 4, 90}}),
                              true, &inserted));
    EXPECT_TRUE(inserted);
    EXPECT_EQ(style->width(), 735);
    ASSERT_EQ(fields.size(), 2u);
    // Fractions are cut off, not rounded: 12.9 becomes 12 and 110.6 becomes 110.
    EXPECT_EQ(fields[0]->positionLeft(), 12);
    EXPECT_EQ(fields[0]->positionTop(), 25);
    EXPECT_EQ(fields[0]->width(), 110);
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterStripStyle WHERE MasterStripStyleUUID = ? "
                          "AND Title = 'Main' AND Width = 735 AND TarvoSystemUserUUID = 'user-9'",
                          {style->stripStyleUUID()}),
              1);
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
    // The list still holds both records of the first save, while the edit names only type 1, so
    // the record of type 3 has to go. Its key was read beforehand because this save takes it out
    // of the list.
    ASSERT_TRUE(
        writer().save(style, fields, edit(QStringLiteral("Main"), {{1, 40, 46, 110}}), true));
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStyleField WHERE StripStyleFieldUUID = ? AND "
                      "DeletedFlag = 1",
                      {removed}),
              1);
    // Deletion sets a flag and keeps the row, so the query reads DeletedFlag and does not look for
    // a missing row.
    EXPECT_EQ(masterCount("SELECT DeletedFlag FROM tblMasterStripStyleField WHERE "
                          "MasterStripStyleFieldUUID = ?",
                          {removed}),
              1);
    EXPECT_EQ(masterCount("SELECT PositionTop FROM tblMasterStripStyleField WHERE "
                          "MasterStripStyleFieldUUID = ?",
                          {fields[0]->stripStyleFieldUUID()}),
              46);
}

// The title is matched without regard to letter case, so "wide" finds "WIDE". The master style
// then keeps its own key and title but takes the new width and fields, and its style key differs
// from the production style's.
TEST_F(StripStyleWriterTest, ANewStyleTitledLikeAMasterStyleSavesIntoIt) {
    kestrin::MasterStripStyle existing;
    existing.setTitle(QStringLiteral("WIDE"));
    existing.setStripStyleType(1);
    existing.setWidth(500);
    ASSERT_TRUE(existing.insertIntoDatabase(master.masterData(), true));
    kestrin::MasterStripStyleField old;
    // The old field must carry the key of the existing style, or the save would have no reason to
    // delete it.
    old.setMasterStripStyleUUID(existing.key());
    old.setFieldType(7);
    ASSERT_TRUE(old.insertIntoDatabase(master.masterData(), true));

    auto style = std::make_shared<kestrin::StripStyle>();
    kestrin::RecordList<kestrin::StripStyleField> fields;
    ASSERT_TRUE(writer().save(style, fields, edit(QStringLiteral("wide"), {{1, 4, 4, 100}}), true));
    EXPECT_EQ(masterCount("SELECT Width FROM tblMasterStripStyle WHERE MasterStripStyleUUID = ?",
                          {existing.key()}),
              735);
    EXPECT_EQ(
        master.queryText("SELECT Title FROM tblMasterStripStyle WHERE MasterStripStyleUUID = ?",
                         {existing.key()}),
        "WIDE");
    EXPECT_EQ(masterCount("SELECT DeletedFlag FROM tblMasterStripStyleField WHERE "
                          "MasterStripStyleFieldUUID = ?",
                          {old.key()}),
              1);
    // The field's twin has the production field's key but points to the existing master style.
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterStripStyleField WHERE "
                          "MasterStripStyleFieldUUID = ? AND MasterStripStyleUUID = ?",
                          {fields[0]->stripStyleFieldUUID(), existing.key()}),
              1);
    // Still one master style: the save added no second one beside the match.
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterStripStyle"), 1);
}

// The last argument of save decides whether twins are written; with false the production is saved
// and both master tables stay empty.
TEST_F(StripStyleWriterTest, WithoutSaveToMasterNoTwinIsMade) {
    auto style = std::make_shared<kestrin::StripStyle>();
    kestrin::RecordList<kestrin::StripStyleField> fields;
    ASSERT_TRUE(
        writer().save(style, fields, edit(QStringLiteral("Main"), {{1, 4, 4, 100}}), false));
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterStripStyle"), 0);
    EXPECT_EQ(masterCount("SELECT COUNT(*) FROM tblMasterStripStyleField"), 0);
}

TEST_F(StripStyleWriterTest, CopyAndDeleteWriteWholeStyles) {
    auto style = std::make_shared<kestrin::StripStyle>();
    kestrin::RecordList<kestrin::StripStyleField> fields;
    ASSERT_TRUE(writer().save(style, fields, edit(QStringLiteral("T"), {{1, 4, 4, 100}}), false));
    // The copy's sort order is one more than the number passed, 4 + 1 = 5. The original was saved
    // without twins, so the master field found below can only come from the true passed here.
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
    ASSERT_TRUE(writer().remove(style, fields));
    EXPECT_TRUE(fields.empty());
    // The deletions of the style and of its field are logged under one group key. COUNT(DISTINCT)
    // skips nulls, so 1 also means that a key was really written.
    EXPECT_EQ(f.count("SELECT COUNT(DISTINCT DeleteGroupUUID) FROM tblDataChangeLog WHERE "
                      "ChangeType = 'D' AND TableName IN ('tblStripStyle', 'tblStripStyleField')"),
              1);
    // Only the original's field is flagged; the field of the copy stays.
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStyleField WHERE DeletedFlag = 1"), 1);
}

// The type of the records picks the master overloads, which take neither a switch for twins nor a
// production record. The count at the end confirms that no production style appeared along the
// way.
TEST_F(StripStyleWriterTest, MasterStylesSaveCopyAndDeleteInTheMasterFile) {
    auto style = std::make_shared<kestrin::MasterStripStyle>();
    kestrin::RecordList<kestrin::MasterStripStyleField> fields;
    ASSERT_TRUE(writer().save(style, fields, edit(QStringLiteral("M"), {{2, 8.5, 20, 60}})));
    EXPECT_EQ(style->tarvoSystemUserUUID(), "user-9");
    ASSERT_EQ(fields.size(), 1u);
    EXPECT_EQ(fields[0]->positionLeft(), 8);
    const auto copied = writer().copy(*style, fields, 1);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->title(), "M Copy");
    ASSERT_TRUE(writer().remove(style, fields));
    EXPECT_EQ(masterCount("SELECT DeletedFlag FROM tblMasterStripStyle WHERE "
                          "MasterStripStyleUUID = ?",
                          {style->masterStripStyleUUID()}),
              1);
    EXPECT_EQ(f.count("SELECT COUNT(*) FROM tblStripStyle"), 0);
}

}  // namespace
}  // namespace tarvo
