// The breakdown rows' plain rules on a real production file: extra texts, element row heights,
// heading bands and texts, and an element's strip row, whose default colours leave the shared
// strip record untouched.

#include "app/strip_editor/strip_breakdown_rows.h"

#include "kestrin/records/extra_type.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/strips/strip_schedule_dates.h"
#include "support/files/strips_fixture.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFontMetricsF>
#include <cmath>

namespace tarvo {
namespace {

// Checks the texts, heights and colours of breakdown rows by calling the functions behind them and
// comparing exact results. The tests that need type titles, default colours or colour pairs each
// build their own production file, while the height test needs only a font. Strips and extras are
// handed over as records, and what was set on them counts without a save. The last test runs one
// colour reader over many strips and holds it against the function that reads a single strip.
TEST(StripBreakdownRows, ExtraTextsHeadingsAndBands) {
    test::StripsFixture f;
    kestrin::ExtraType type;
    type.setTitle(QStringLiteral("Diners"));
    ASSERT_TRUE(type.insertIntoDatabase(f.production(), true));
    kestrin::StripExtra extra;
    extra.setExtraTypeUUID(type.key());
    // Quantities 0 and 1 both give the bare title, so an extra with no count does not read "Diners
    // (0)"; 2 gives "Diners (2)".
    for (const auto& [quantity, text] :
         std::vector<std::pair<qint64, QString>>{{0, QStringLiteral("Diners")},
                                                 {1, QStringLiteral("Diners")},
                                                 {2, QStringLiteral("Diners (2)")}}) {
        extra.setQuantityRequired(quantity);
        EXPECT_EQ(stripExtraRowText(f.production(), extra), text);
    }
    EXPECT_EQ(dividerTexts(1).title, QStringLiteral("Cast"));
    EXPECT_EQ(dividerTexts(2).toolTip, QStringLiteral("Add an extra to the strip."));
    EXPECT_TRUE(dividerTexts(3).title.isEmpty());
    // The two bands differ in red alone, 190 against 225, with green and blue full.
    EXPECT_EQ(departmentBandColor(1), QColor::fromRgbF(190.0F / 255.0F, 1.0F, 1.0F, 1.0F));
    EXPECT_EQ(departmentBandColor(2), QColor::fromRgbF(225.0F / 255.0F, 1.0F, 1.0F, 1.0F));
}

TEST(StripBreakdownRows, ElementRowHeights) {
    const QFont font = QApplication::font();
    ElementRowTexts texts;
    EXPECT_EQ(elementRowHeight(texts, 300, font, false), 24);
    texts.notes = QStringLiteral("Keep dry");
    // Measured with the same font and width as the call, since metrics depend on the machine's
    // font. Rounding comes after the padding: a measured 17.6 becomes 21.6 and so 21.
    const int notes = static_cast<int>(
        std::floor(QFontMetricsF(font)
                       .boundingRect(QRectF(0, 0, 300, 1.0e6), Qt::TextWordWrap, texts.notes)
                       .height() +
                   4.0));
    EXPECT_EQ(elementRowTextHeight(texts.notes, 300, font), notes);
    // Notes cost 26 on top of their own height, not the 24 of an empty row.
    EXPECT_EQ(elementRowHeight(texts, 300, font, false), notes + 26);
    texts.characterName = QStringLiteral("Anna");
    EXPECT_EQ(elementRowHeight(texts, 300, font, false), notes + 26 + 19);
    // Passing true leaves the name's 19 out again, although the text is still filled in.
    EXPECT_EQ(elementRowHeight(texts, 300, font, true), notes + 26);
}

TEST(StripBreakdownRows, AnElementsStripRowReadsDefaultColoursWithoutChangingTheStrip) {
    test::StripsFixture f;
    const auto strip = f.addStrip(QStringLiteral("Rig"), 3);
    strip->setDescription(QStringLiteral("lights"));
    strip->setUsingDefaultColorsFlag(1);
    strip->setStripColorRed(7);
    // Clearing the flags here makes the dirty checks below speak for the colour read alone, not
    // for the setters above.
    strip->clearDirtyFlags();
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("12"),
                                   QString::fromLatin1(kestrin::TRNonSceneBackgroundColorRed));
    const StripRowColors colours = elementStripRowColors(f.production(), *strip);
    EXPECT_EQ(colours.fill.red(), 12);
    EXPECT_EQ(strip->stripColorRed(), 7);
    EXPECT_FALSE(strip->isDirty());
    EXPECT_FALSE(strip->stripColorRedIsDirty());
    EXPECT_EQ(elementStripRowTitle(*strip, true), QStringLiteral("Rig - lights"));
    EXPECT_EQ(elementStripRowTitle(*strip, false), QStringLiteral("Rig"));
    // The strip is not placed on any day, so the date text stays empty.
    EXPECT_TRUE(elementStripRowDate(
                    kestrin::scheduledDateForStripUUID(f.production(), strip->stripUUID()), true)
                    .isEmpty());
}

// The colours of many rows read together: each scene strip takes its own pair's colours (a pair
// read before is not handed to another), a strip of no pair the white default, a non-scene strip
// following the defaults the non-scene settings, any other its own components.
TEST(StripBreakdownRows, ManyElementStripRowsTakeEachTheirOwnColours) {
    test::StripsFixture f;
    f.file().execute(
        "INSERT INTO tblStripStripColor (StripStripColorUUID, IntExtUUID, DayNightUUID, Red, "
        "Green, Blue, Alpha, DeletedFlag) VALUES ('c1', 'int', 'day', 10, 20, 30, 255, 0), "
        "('c2', 'int', 'night', 40, 50, 60, 255, 0), ('c3', 'ext', 'day', 70, 80, 90, 255, 0)");
    kestrin::setSettingValueForKey(f.production(), QStringLiteral("12"),
                                   QString::fromLatin1(kestrin::TRNonSceneBackgroundColorRed));
    // The pair is set in memory and not saved, so the colours must come from the record passed in.
    const auto scene = [&](const char* title, const char* intExt, const char* dayNight) {
        const auto strip = f.addStrip(QString::fromLatin1(title), 1);
        strip->setIntExtUUID(QString::fromLatin1(intExt));
        strip->setDayNightUUID(QString::fromLatin1(dayNight));
        return strip;
    };
    const auto following = f.addStrip(QStringLiteral("Rig"), 3);
    following->setUsingDefaultColorsFlag(1);
    const auto own = f.addStrip(QStringLiteral("Move"), 3);
    own->setStripColorRed(99);
    own->setStripColorAlpha(255);
    // The order matters: strips 4 and 6 repeat the pairs of strips 1 and 2 after other pairs were
    // read, so a remembered colour has to match on both halves of the pair. Strip 5 joins ext and
    // night, each known from another pair but without a colour row together, and gets white, 255
    // in red.
    const std::vector<std::pair<kestrin::StripPtr, int>> rows{{scene("1", "int", "day"), 10},
                                                              {scene("2", "int", "night"), 40},
                                                              {scene("3", "ext", "day"), 70},
                                                              {scene("4", "int", "day"), 10},
                                                              {scene("5", "ext", "night"), 255},
                                                              {following, 12},
                                                              {own, 99},
                                                              {scene("6", "int", "night"), 40}};
    ElementStripRowColors colours(f.production());
    for (const auto& [strip, red] : rows) {
        // The number fixes red only; the comparison after it covers green, blue and alpha as well.
        EXPECT_EQ(colours.of(*strip).fill.red(), red) << strip->title().toStdString();
        EXPECT_EQ(colours.of(*strip).fill, elementStripRowColors(f.production(), *strip).fill)
            << strip->title().toStdString();
    }
}

}  // namespace
}  // namespace tarvo
