// Tests of the strip-style editor's geometry: the row grid and palette columns, the window a style
// asks for, the alignment of a stored field.

#include "app/stripboards/styles/strip_style_layout.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

// Pins the numbers of the strip style geometry with plain values, without files or widgets. Tops
// lie on rows 21 apart starting at 4, and the palette fills the same rows downwards before it
// opens another column. The remaining tests fix how stored codes map to alignments and field
// types, and when placed fields call for a larger window.
TEST(StripStyleLayoutTest, FieldsSnapToRowsFromFourDown) {
    const struct {
        double y;
        double top;
    } cases[] = {{20, 4}, {21, 25}, {30, 25}, {41.9, 25}, {42, 46}, {0, 4}, {-17, 4}, {-40, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(StripStyleLayout::snapTop(c.y), c.top) << c.y;
    }
}

TEST(StripStyleLayoutTest, StoredAlignmentCodesReadInThePlatformsOrder) {
    // Codes outside 0 to 3, here 4 and 9, fall back to left alignment.
    const struct {
        qint64 code;
        Qt::Alignment alignment;
    } cases[] = {{0, Qt::AlignLeft},    {1, Qt::AlignRight}, {2, Qt::AlignHCenter},
                 {3, Qt::AlignJustify}, {4, Qt::AlignLeft},  {9, Qt::AlignLeft}};
    for (const auto& c : cases) {
        EXPECT_EQ(StripStyleLayout::alignmentForCode(c.code), c.alignment) << c.code;
    }
}

TEST(StripStyleLayoutTest, APaletteHundredHighHoldsFourFieldsAColumn) {
    const std::vector<QSizeF> sizes{{60, 17}, {80, 17}, {50, 17}, {70, 17}, {40, 17}};
    const auto palette = StripStyleLayout::paletteFrames(sizes, 300, 100);
    ASSERT_EQ(palette.frames.size(), 5u);
    // The fourth field ends at 67 + 17 = 84; a fifth would start at 88 and end at 105, past the
    // height of 100, so it opens a new column.
    const double tops[] = {4, 25, 46, 67, 4};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(palette.frames[i].top(), tops[i]) << i;
    }
    EXPECT_EQ(palette.frames[3].left(), 4);
    EXPECT_EQ(palette.frames[4].left(), 4 + 80 + 4);
    EXPECT_EQ(palette.documentWidth, 300);
    // A field wider than the palette widens its document to its right edge + 4.
    EXPECT_EQ(StripStyleLayout::paletteFrames({{400, 17}}, 300, 100).documentWidth, 408);
}

TEST(StripStyleLayoutTest, KindsOfferTheirFieldTypes) {
    EXPECT_EQ(StripStyleLayout::offeredTypes(1).size(), 45u);
    const std::vector<qint64> nonScene = StripStyleLayout::offeredTypes(2);
    EXPECT_EQ(nonScene.size(), 31u);
    // These are samples of the types left out, not the full difference between 45 and 31.
    for (qint64 missing : {2, 5, 6, 9, 18, 41}) {
        EXPECT_EQ(std::count(nonScene.begin(), nonScene.end(), missing), 0) << missing;
    }
    EXPECT_TRUE(StripStyleLayout::offeredTypes(3).empty());
}

TEST(StripStyleLayoutTest, PlacedFieldsAskForTheWindowTheyNeed) {
    using P = StripStyleLayout::Placed;
    EXPECT_EQ(StripStyleLayout::wantedWindowSize(0, {}, QSizeF(700, 30)), QSize(775, 624));
    EXPECT_EQ(StripStyleLayout::wantedWindowSize(735, {P{700, 4, 110}}, QSizeF(735, 40)),
              QSize(858, 624));
    EXPECT_EQ(StripStyleLayout::wantedWindowSize(735, {P{4, 100, 50}}, QSizeF(735, 40)),
              QSize(775, 709));
    // The view of 800 by 100 already holds the field, so the answer is an invalid QSize, meaning
    // no resize.
    EXPECT_EQ(StripStyleLayout::wantedWindowSize(735, {P{4, 4, 50}}, QSizeF(800, 100)), QSize());
}

}  // namespace
}  // namespace tarvo
