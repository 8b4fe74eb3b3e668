// Tests of the printed stripboard on a real file: the head strips first when the run starts at the
// board's first day, end-of-day rows and the strips after a day's banner only with the setting on,
// a day off listed only with strips (after its banner too), every line of a non-scene
// description, the day texts of a board without a calendar, a strip without
// texts 30 points tall, no two texts of a standard scene strip over each other (one without a
// heading too), the header on the first page only, and strips of a board with strip
// styles printed from their style's fields stretched to the page, in their own colours, a strip
// taller than a page cut above the footer.

#include "app/stripboard_reports/report_stripboard.h"
#include "app/common/schedule_colors.h"
#include "app/reports/report_layout.h"
#include "app/reports/report_printer.h"
#include "app/reports/report_test_support.h"
#include "app/reports/report_text.h"
#include "app/stripboard/custom_strip_utilities.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/strip_style.h"
#include "kestrin/records/strip_style_field.h"
#include "kestrin/settings/master_report_settings.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "stripboard_report_test.h"
#include "support/pdf_text_boxes.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <QPageLayout>
#include <algorithm>
#include <vector>

namespace tarvo {
namespace {

using namespace kestrin;

class ReportStripboardTest : public test::StripboardReportTest {
protected:
    ReportStripboardTest() {
        test::printOnLetter(QPageLayout::Landscape);
        m_board = f.addBoard(QStringLiteral("Plain"), f.mainUnitUUID, QString());
    }
    QString day(qint64 phaseDay, qint64 accounting) {
        return addDay(m_board, phaseDay, accounting);
    }
    QStringList rows(const ReportStripboard& report) {
        QStringList texts;
        for (const auto& row : report.rows()) {
            switch (row.kind) {
                case ReportStripboard::Row::Kind::Day:
                    texts.append(QStringLiteral("day:%1").arg(row.day->phaseDayNumber()));
                    break;
                case ReportStripboard::Row::Kind::EndOfDay:
                    texts.append(QStringLiteral("end:%1").arg(row.day->phaseDayNumber()));
                    break;
                case ReportStripboard::Row::Kind::Strip:
                    texts.append(row.strip->title());
                    break;
                case ReportStripboard::Row::Kind::Shot:
                    texts.append(QStringLiteral("shot"));
                    break;
            }
        }
        return texts;
    }
    // Fields of (type, left, top, width).
    struct Place {
        qint64 type, left, top, width;
    };
    RecordList<StripStyleField> styleFields(const std::vector<Place>& places,
                                            const QString& styleUUID = QString()) {
        RecordList<StripStyleField> fields;
        for (const Place& place : places) {
            auto field = std::make_shared<StripStyleField>();
            field->setStripStyleUUID(styleUUID);
            field->setFieldType(place.type);
            field->setPositionLeft(place.left);
            field->setPositionTop(place.top);
            field->setWidth(place.width);
            fields.push_back(field);
        }
        return fields;
    }
    // A style of the kind (1 scene, 2 non-scene) with the fields, named by the board.
    void styleBoard(qint64 kind, const std::vector<Place>& places) {
        StripStyle style;
        style.setTitle(QStringLiteral("Style %1").arg(kind));
        style.setStripStyleType(kind);
        ASSERT_TRUE(style.insertIntoDatabase(f.production(), true));
        for (const auto& field : styleFields(places, style.key())) {
            ASSERT_TRUE(field->insertIntoDatabase(f.production(), true));
        }
        auto record = board();
        if (kind == 1) {
            record->setSceneBasedStripStyleUUID(style.key());
        } else {
            record->setNonSceneBasedStripStyleUUID(style.key());
        }
        ASSERT_TRUE(record->save());
    }
    const ReportItem* itemOfKind(const ReportStripboard& report, ReportItem::Kind kind,
                                 const QRectF& rect) {
        for (const auto& item : report.layout().items()) {
            if (item.kind == kind && item.rect.intersects(rect)) {
                return &item;
            }
        }
        return nullptr;
    }
    // Every item and printed word of each page lies above the page's footer (its page number line
    // and, after the first page, the board's title), the footer's own texts aside.
    void expectNothingInTheFooter(const ReportStripboard& report) {
        ASSERT_GE(report.pageCount(), 2);
        const ReportLayout& layout = report.layout();
        // Each page's footer: its page number line and, after the first, the board's title.
        std::vector<std::vector<QRectF>> footers(static_cast<size_t>(report.pageCount()));
        for (qint64 page = 0; page < report.pageCount(); ++page) {
            for (const ReportItem* item : layout.itemsOnPage(page)) {
                if (item->text ==
                        QStringLiteral("Page %1 of %2").arg(page + 1).arg(report.pageCount()) ||
                    (page > 0 && item->text == QStringLiteral("Plain"))) {
                    footers[static_cast<size_t>(page)].push_back(
                        item->rect.translated(0, -layout.pageHeight() * qreal(page)));
                }
            }
            ASSERT_FALSE(footers[static_cast<size_t>(page)].empty()) << page;
        }
        const auto footerTop = [&](size_t page) {
            qreal top = layout.pageHeight();
            for (const QRectF& rect : footers[page]) {
                top = std::min(top, rect.top());
            }
            return top;
        };
        for (qint64 page = 0; page < report.pageCount(); ++page) {
            for (const ReportItem* item : layout.itemsOnPage(page)) {
                const QRectF rect = item->rect.translated(0, -layout.pageHeight() * qreal(page));
                const auto& own = footers[static_cast<size_t>(page)];
                if (std::find(own.begin(), own.end(), rect) == own.end()) {
                    EXPECT_LE(rect.bottom(), footerTop(static_cast<size_t>(page)) + 0.01)
                        << "page " << page << ": " << item->text.left(30).toStdString();
                }
            }
        }
        if (!test::hasPdfToText()) {
            return;
        }
        test::TempFolder folder;
        const QString path = folder.filePath(QStringLiteral("tall.pdf"));
        ASSERT_TRUE(ReportPrinter::printToFile(report, path));
        const auto pages = test::pdfPageWords(path);
        ASSERT_TRUE(pages.has_value());
        ASSERT_EQ(pages->size(), static_cast<size_t>(report.pageCount()));
        for (size_t page = 0; page < pages->size(); ++page) {
            for (const test::PdfWord& word : (*pages)[page]) {
                bool inFooter = false;
                for (const QRectF& rect : footers[page]) {
                    inFooter = inFooter || rect.adjusted(-1, -1, 1, 1).contains(word.box.center());
                }
                if (!inFooter) {
                    EXPECT_LE(word.box.bottom(), footerTop(page) + 0.5)
                        << "page " << page << ": " << test::describedWord(word).toStdString();
                }
            }
        }
    }
    StripBoardPtr board() { return getRecordForUUID<StripBoard>(f.production(), m_board); }

    QString m_board;
};

TEST_F(ReportStripboardTest, RowsOfARunWithAndWithoutEndOfDayRows) {
    const QString first = day(1, 1);
    day(2, 0);
    const QString third = day(3, 0);
    f.place(f.addStrip(QStringLiteral("Head"))->stripUUID(), m_board, 1);
    f.place(f.addStrip(QStringLiteral("Scene A"))->stripUUID(), first, 1);
    f.place(f.addStrip(QStringLiteral("Off"), 3)->stripUUID(), third, 1);
    setSettingValueForKey(f.production(), QStringLiteral("N"),
                          QString::fromLatin1(TRIncludeEndOfDayBanner));
    const ReportStripboard plain(f.production(), board(), newMasterReportSetting(), true,
                                 *dayRecord(first), *dayRecord(third), false);
    EXPECT_EQ(rows(plain), (QStringList{"Head", "day:1", "Scene A", "day:3", "Off"}));
    bool working = true;
    EXPECT_EQ(plain.dayText(*dayRecord(first), &working), QStringLiteral("Day 1 - Unscheduled"));
    EXPECT_FALSE(working);
    EXPECT_TRUE(plain.layout().findText(QStringLiteral("Day 3 - Unscheduled")));
    EXPECT_EQ(plain.pageCount(), 1);

    verifySettingKeyExists(f.production(), QString::fromLatin1(TRIncludeEndOfDayBanner),
                           QStringLiteral("N"));
    setSettingValueForKey(f.production(), QStringLiteral("Y"),
                          QString::fromLatin1(TRIncludeEndOfDayBanner));
    const ReportStripboard ends(f.production(), board(), newMasterReportSetting(), false,
                                *dayRecord(third), *dayRecord(third), false);
    EXPECT_EQ(rows(ends), (QStringList{"day:3", "Off", "end:3"}));
    EXPECT_TRUE(ends.endOfDayText(*dayRecord(third), &working)
                    .startsWith(QStringLiteral("End of Day 3 - ")));
}

// Printed and read back: the head strip, the first day's row, its strip, and the end of the day
// with the day's pages.
TEST_F(ReportStripboardTest, ARangeFromDayOnePrintsTheHeadStripsTheDayItsStripsAndItsEnd) {
    const test::FixedReportDate fixedDate;
    const QString first = addDay(f.boardA, 1, 1);
    f.place(f.addStrip(QStringLiteral("Head"))->stripUUID(), f.boardA, 1);
    const auto strip = f.addStrip(QStringLiteral("Harbour"));
    strip->setStripEighths(10);
    ASSERT_TRUE(strip->save());
    f.place(strip->stripUUID(), first, 1);
    setSettingValueForKey(f.production(), QStringLiteral("Y"),
                          QString::fromLatin1(TRIncludeEndOfDayBanner));
    const auto board = getRecordForUUID<StripBoard>(f.production(), f.boardA);
    const ReportStripboard report(f.production(), board, newMasterReportSetting(), true,
                                  *dayRecord(first), *dayRecord(first), false);
    bool working = false;
    const QString dayText = report.dayText(*dayRecord(first), &working);
    EXPECT_TRUE(working);
    EXPECT_EQ(dayText,
              QStringLiteral("Production Day 1 - ") +
                  localizedShortDateStringWithWeekdayForDays(1, QStringLiteral("03/03/2025")));
    const test::PrintedReport printed = test::printAndRead(report, QStringLiteral("stripboard"));
    if (!printed.written) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    EXPECT_TRUE(test::containsInOrder(
        printed.text, {QStringLiteral("Head"), dayText, QStringLiteral("Harbour"),
                       QStringLiteral("End of ") + dayText + QStringLiteral(" - 1 2/8 Pages")}))
        << printed.text.toStdString();
}

// The board's window shows a day off's strips that all stand after its banner; leaving the day
// out would drop those strips from the paper, so it prints with them under its banner.
TEST_F(ReportStripboardTest, ADayOffWhoseStripsAllStandAfterItsBannerPrintsThem) {
    const QString off = day(1, 0);
    const QString stripUUID = f.addStrip(QStringLiteral("After"), 3)->stripUUID();
    f.place(stripUUID, off, 1);
    f.file().execute(
        "UPDATE tblStripBoardDayStrip SET AfterEndOfDayBannerFlag = 1 WHERE StripUUID = ?",
        {stripUUID});
    setSettingValueForKey(f.production(), QStringLiteral("Y"),
                          QString::fromLatin1(TRIncludeEndOfDayBanner));
    const ReportStripboard report(f.production(), board(), newMasterReportSetting(), true,
                                  *dayRecord(off), *dayRecord(off), false);
    EXPECT_EQ(rows(report), (QStringList{"day:1", "end:1", "After"}));
}

// A non-scene description is as tall as its lines at the width it is drawn in, so every line
// prints; on a portrait page that width is the narrower.
TEST_F(ReportStripboardTest, EveryLineOfANonSceneDescriptionPrints) {
    test::printOnLetter(QPageLayout::Portrait);
    const QString first = day(1, 1);
    const auto strip = f.addStrip(QStringLiteral("Company move"), 3);
    const ReportStripboard probe(f.production(), board(), newMasterReportSetting(), true,
                                 *dayRecord(first), *dayRecord(first), false);
    QString description;
    while (ReportText::lineCount(description, probe.widthForNonSceneTitle(), probe.font()) < 8) {
        description += QStringLiteral("trucks ");
    }
    strip->setDescription(description.trimmed());
    ASSERT_TRUE(strip->save());
    f.place(strip->stripUUID(), first, 1);

    const ReportStripboard report(f.production(), board(), newMasterReportSetting(), true,
                                  *dayRecord(first), *dayRecord(first), false);
    const ReportItem* item = report.layout().findText(strip->description());
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->lines);
    const auto drawn =
        std::count_if(item->lines->begin(), item->lines->end(), [&](const ReportTextLine& line) {
            return line.top + line.height <= item->rect.height() + 0.01;
        });
    EXPECT_EQ(drawn, 8);
}

TEST_F(ReportStripboardTest, AnEmptyStripIsThirtyHighAndLaterPagesHaveNoHeader) {
    const QString first = day(1, 1);
    for (int index = 0; index < 30; ++index) {
        f.place(f.addStrip(QStringLiteral("S%1").arg(index))->stripUUID(), first, index + 1);
    }
    const ReportStripboard report(f.production(), board(), newMasterReportSetting(), true,
                                  *dayRecord(first), *dayRecord(first), false);
    EXPECT_FLOAT_EQ(report.determineRowHeightForStrip(*report.rows()[1].strip), 30.0f);
    ASSERT_GE(report.pageCount(), 2);
    // The board's title is the report title on page 1 and the footer's left text later on.
    EXPECT_EQ(report.layout().findTexts(QStringLiteral("Plain")).size(),
              static_cast<size_t>(report.pageCount()));
}

// Each cell of a standard scene strip keeps to its own place: the second line of the day/night and
// extras columns (continuity day, extras total) stays under the first (day/night, "BG") when the
// strip has no heading to push it down. Texts may touch by less than a point, where a heading's
// height is cut to whole points.
TEST_F(ReportStripboardTest, NoTwoTextsOfAStandardSceneStripPrintOverEachOther) {
    const QString first = day(1, 1);
    const QString location =
        f.addLocation(QStringLiteral("Harbour"), QStringLiteral("Pier 4"), QStringLiteral("Turku"));
    for (const bool described : {false, true}) {
        const auto strip = f.addStrip(described ? QStringLiteral("12") : QStringLiteral("11"));
        strip->setContinuityDay(QStringLiteral("Day 3"));
        strip->setLocationUUID(location);
        strip->setStripEighths(11);
        if (described) {
            strip->setDescription(QStringLiteral("The longships come in at dawn. ").repeated(6));
        }
        ASSERT_TRUE(strip->save());
        f.place(strip->stripUUID(), first, described ? 2 : 1);
    }
    const ReportStripboard report(f.production(), board(), newMasterReportSetting(), true,
                                  *dayRecord(first), *dayRecord(first), false);
    ASSERT_EQ(rows(report), (QStringList{"day:1", "11", "12", "end:1"}));
    for (std::size_t index = 1; index <= 2; ++index) {
        const QRectF row = report.rows()[index].rect;
        std::vector<const ReportItem*> texts;
        for (const ReportItem& item : report.layout().items()) {
            if (item.kind == ReportItem::Kind::Text && !item.text.isEmpty() &&
                item.rect.top() >= row.top() && item.rect.top() < row.bottom()) {
                texts.push_back(&item);
            }
        }
        ASSERT_GE(texts.size(), 6u) << index;
        for (std::size_t a = 0; a < texts.size(); ++a) {
            const QRectF area = test::drawnArea(*texts[a]);
            EXPECT_LE(area.bottom(), row.bottom() - 4 + 0.01) << texts[a]->text.toStdString();
            for (std::size_t b = a + 1; b < texts.size(); ++b) {
                const QRectF both = area.intersected(test::drawnArea(*texts[b]));
                EXPECT_FALSE(both.width() > 1 && both.height() > 1)
                    << texts[a]->text.toStdString() << " over " << texts[b]->text.toStdString();
            }
        }
    }
}

TEST_F(ReportStripboardTest, SelectedRowsPrintInTheirOrderWithoutShots) {
    const QString first = day(1, 1);
    const auto strip = f.addStrip(QStringLiteral("Chosen"));
    f.place(strip->stripUUID(), first, 1);
    const ReportStripboard report(
        f.production(), board(), newMasterReportSetting(), false,
        {ScheduledEntity::forStrip(strip), ScheduledEntity::forDay(dayRecord(first))});
    EXPECT_EQ(rows(report), (QStringList{"Chosen", "day:1"}));
}

TEST_F(ReportStripboardTest, StyleRowsOnTheGridStretchInProportionUpToTheFirstEmptyRow) {
    // Rows at 4 and 25, a field off the grid at 30, and one at 67 below the empty row at 46.
    const auto fields = styleFields(
        {{1, 4, 4, 80}, {3, 90, 4, 300}, {11, 4, 25, 200}, {13, 300, 30, 50}, {15, 4, 67, 100}});
    const struct {
        int width;
        QList<QRectF> frames;
    } cases[] = {
        // 394 points wide: 394 more are shared out by 80 / 380 and 300 / 380 of the first row.
        {788,
         {QRectF(4, 4, 162, 17), QRectF(172, 4, 611, 17), QRectF(4, 25, 594, 17),
          QRectF(300, 30, 50, 17), QRectF(4, 67, 100, 17)}},
        // Narrowed: the shares are cut towards zero.
        {300,
         {QRectF(4, 4, 61, 17), QRectF(71, 4, 226, 17), QRectF(4, 25, 106, 17),
          QRectF(300, 30, 50, 17), QRectF(4, 67, 100, 17)}},
        {394,
         {QRectF(4, 4, 80, 17), QRectF(90, 4, 300, 17), QRectF(4, 25, 200, 17),
          QRectF(300, 30, 50, 17), QRectF(4, 67, 100, 17)}},
    };
    for (const auto& c : cases) {
        const StripFace face = ReportStripboard::buildStripFace(fields, c.width);
        ASSERT_EQ(face.fields.size(), 5u);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(face.fields[size_t(i)].frame, c.frames[i]) << c.width << " field " << i;
            // The value follows the field's width.
            EXPECT_EQ(face.fields[size_t(i)].valueFrame.right(),
                      face.fields[size_t(i)].frame.width())
                << c.width << " field " << i;
        }
        EXPECT_EQ(face.frame, QRectF(1, 1, 394, 88));
    }
}

TEST_F(ReportStripboardTest, StyledStripsPrintFromTheirStyleInTheirOwnColoursInBlackAndWhite) {
    const QString first = day(1, 1);
    styleBoard(2, {{1, 4, 4, 120}, {3, 130, 4, 300}});
    auto styled = f.addStrip(QStringLiteral("Ferry"), 3);
    styled->setDescription(QStringLiteral("Crossing at dawn"));
    ScheduleColors::setStripColor(*styled, ScheduleColors::Part::Border, QColor(200, 0, 0));
    ScheduleColors::setStripColor(*styled, ScheduleColors::Part::Text, QColor(0, 0, 120));
    ASSERT_TRUE(styled->save());
    f.place(styled->stripUUID(), first, 1);
    // No scene style: scene strips keep the standard layout.
    f.place(f.addStrip(QStringLiteral("Harbour"))->stripUUID(), first, 2);
    const ReportStripboard report(f.production(), board(), newMasterReportSetting(), false,
                                  *dayRecord(first), *dayRecord(first), false);
    ASSERT_EQ(rows(report), (QStringList{"day:1", "Ferry", "Harbour", "end:1"}));
    const QRectF ferry = report.rows()[1].rect;
    const QRectF harbour = report.rows()[2].rect;

    // The face: stretched to the printable width less 4, each share cut to whole points.
    const int width = static_cast<int>(report.printableWidth() - 4);
    const StripFace face =
        ReportStripboard::buildStripFace(styleFields({{1, 4, 4, 120}, {3, 130, 4, 300}}), width);
    EXPECT_GT(face.fields[1].frame.right() + 4, width - 2);
    EXPECT_LE(face.fields[1].frame.right() + 4, width);
    // One row of fields: the face's least height.
    EXPECT_FLOAT_EQ(float(ferry.height()), 40.0f);
    const ReportItem* title = report.layout().findText(QStringLiteral("Ferry"));
    ASSERT_TRUE(title);
    EXPECT_EQ(title->rect.topLeft(), ferry.topLeft() + face.fields[0].frame.topLeft() +
                                         face.fields[0].valueFrame.topLeft() - QPointF(0, 2));
    EXPECT_EQ(title->color, QColor(0, 0, 120));
    const ReportItem* description = report.layout().findText(QStringLiteral("Crossing at dawn"));
    ASSERT_TRUE(description);
    EXPECT_EQ(description->rect.x(),
              ferry.x() + face.fields[1].frame.x() + face.fields[1].valueFrame.x());
    const ReportItem* border = itemOfKind(report, ReportItem::Kind::StrokeBox, ferry);
    ASSERT_TRUE(border);
    EXPECT_EQ(border->rect, QRectF(ferry.x(), ferry.y(), ferry.width(), ferry.height() - 4));
    EXPECT_EQ(border->color, QColor(200, 0, 0));
    // Only the standard layout has the extras caption.
    const auto captions = report.layout().findTexts(QStringLiteral("BG"));
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_TRUE(harbour.contains(captions.front()->rect.topLeft()));
}

// A styled strip's face measured on the lines the report draws is the face the stripboard fills for
// it: the same fields in the same frames and the same height, for texts of one line and of many.
TEST_F(ReportStripboardTest, AStyledFaceIsTheFaceTheStripboardFills) {
    const QString first = day(1, 1);
    const std::vector<Place> places = {{1, 4, 4, 80},    {3, 90, 4, 300},   {15, 396, 4, 60},
                                       {11, 4, 25, 200}, {13, 210, 25, 80}, {42, 4, 46, 386}};
    styleBoard(1, places);
    const struct {
        const char* title;
        int repeats;
    } cases[] = {{"Short", 1}, {"Long", 40}};
    for (const auto& c : cases) {
        auto strip = f.addStrip(QString::fromLatin1(c.title));
        strip->setDescription(QStringLiteral("Waves break over the bow. ").repeated(c.repeats));
        strip->setContinuityDay(QStringLiteral("Day 3"));
        ASSERT_TRUE(strip->save());
        f.place(strip->stripUUID(), first, 1);
    }
    const ReportStripboard report(f.production(), board(), newMasterReportSetting(), false,
                                  *dayRecord(first), *dayRecord(first), false);
    const int width = static_cast<int>(report.printableWidth() - 4);
    const RecordList<StripStyleField>& fields =
        *report.styleFieldsForStrip(*report.rows()[1].strip);
    int strips = 0;
    for (const auto& row : report.rows()) {
        if (row.kind != ReportStripboard::Row::Kind::Strip) {
            continue;
        }
        ++strips;
        ASSERT_TRUE(row.face) << row.strip->title().toStdString();
        StripFace filled = ReportStripboard::buildStripFace(fields, width);
        CustomStripUtilities::fillInStripFace(filled, *row.strip, fields, *board());
        EXPECT_EQ(row.face->frame, filled.frame) << row.strip->title().toStdString();
        ASSERT_EQ(row.face->fields.size(), filled.fields.size());
        for (std::size_t i = 0; i < filled.fields.size(); ++i) {
            EXPECT_EQ(row.face->fields[i].frame, filled.fields[i].frame)
                << row.strip->title().toStdString() << " field " << i;
        }
    }
    EXPECT_EQ(strips, 2);
}

// A strip taller than a page is cut at the page's foot inside its frame: nothing of it reaches the
// footer, in the layout nor on the printed page read back; in a style of 3 fields and in one of
// 12 (the benchmarks' production style).
TEST_F(ReportStripboardTest, AStripTallerThanAPageStaysAboveTheFooter) {
    const QString first = day(1, 1);
    auto tall = f.addStrip(QStringLiteral("Storm"));
    tall->setDescription(QStringLiteral("Rain sweeps the deck. ").repeated(400));
    tall->setContinuityDay(QStringLiteral("Day 9"));
    ASSERT_TRUE(tall->save());
    f.place(tall->stripUUID(), first, 1);
    const std::vector<std::vector<Place>> styles = {
        {{1, 4, 4, 120}, {3, 4, 25, 300}, {15, 4, 46, 200}},
        {{1, 4, 4, 80},
         {2, 90, 4, 300},
         {17, 396, 4, 60},
         {19, 462, 4, 400},
         {11, 4, 25, 200},
         {13, 210, 25, 80},
         {25, 296, 25, 200},
         {23, 502, 25, 360},
         {3, 4, 46, 386},
         {40, 396, 46, 466},
         {42, 4, 67, 386},
         {44, 396, 67, 466}},
    };
    for (const auto& places : styles) {
        SCOPED_TRACE(testing::Message() << places.size() << " fields");
        styleBoard(1, places);
        const ReportStripboard report(f.production(), board(), newMasterReportSetting(), false,
                                      *dayRecord(first), *dayRecord(first), false);
        expectNothingInTheFooter(report);
    }
}

}  // namespace
}  // namespace tarvo
