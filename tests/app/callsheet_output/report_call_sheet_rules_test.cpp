// The printed call sheet's rules of what a cell prints and where, each through the sheet's layout.

#include "report_call_sheet_fixture.h"

#include "kestrin/core/text_measuring.h"
#include "kestrin/strips/strip_repository.h"
#include "support/pdf_text_boxes.h"

#include <cmath>
#include <map>

namespace tarvo::test {
namespace {

using namespace kestrin;

// The texts of the layout's items whose box tops are at `top`, left to right.
QStringList rowTexts(const ReportLayout& layout, qreal top) {
    std::vector<const ReportItem*> row;
    for (const ReportItem& item : layout.items()) {
        if (item.kind == ReportItem::Kind::Text && item.rect.top() == top) {
            row.push_back(&item);
        }
    }
    std::stable_sort(row.begin(), row.end(), [](const ReportItem* a, const ReportItem* b) {
        return a->rect.left() < b->rect.left();
    });
    QStringList texts;
    for (const ReportItem* item : row) {
        texts << item->text;
    }
    return texts;
}

// A day whose high and low are both 0 has none entered (the day stores 0 for none): its
// temperature cells stay empty. Any other pair prints, a 0 beside another reading too.
TEST_F(ReportCallSheetTest, TemperaturesNobodyEnteredPrintEmpty) {
    addStrips(1);
    const struct {
        qint64 high;
        qint64 low;
        QStringList row;
    } cases[] = {
        {0, 0, {"Temperature:", "High", "", "Low", ""}},
        {14, 6, {"Temperature:", "High", "14", "Low", "6"}},
        {3, 0, {"Temperature:", "High", "3", "Low", "0"}},
        {0, -8, {"Temperature:", "High", "0", "Low", "-8"}},
    };
    for (const auto& c : cases) {
        auto day = fixture.load<StripBoardDay>(dayUUID);
        day->setTemperatureHigh(c.high);
        day->setTemperatureLow(c.low);
        ASSERT_TRUE(day->save());
        const auto sheet = report(0);
        const ReportItem* label = sheet->layout().findText("Temperature:");
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(rowTexts(sheet->layout(), label->rect.top()).join(u'|').toStdString(),
                  c.row.join(u'|').toStdString())
            << c.high << " " << c.low;
        if (c.high == 0 && c.low == 0) {
            printed(*sheet, "temperatures-none");
        }
    }
}

// A scene strip without a title (its scene has no number) prints its empty title in the scene
// column, the background's scenes and the special requirements' strip line.
TEST_F(ReportCallSheetTest, AStripWithoutATitlePrintsItsEmptyTitle) {
    const auto strip = fixture.addStrip(QString());
    strip->setStripEighths(5);
    ASSERT_TRUE(strip->save());
    fixture.place(strip->key(), dayUUID, 1);
    fixture.linkScene(strip->key(), fixture.addScene(QString(), 7), 0);
    addBackground("Passengers", strip->key(), 12);
    const QString effects = fixture.addDepartment("Special Effects", 2);
    const QString element = fixture.add<Element>([](Element& row) { row.setTitle("Fog"); });
    fixture.add<StripDepartmentElement>([&](StripDepartmentElement& row) {
        row.setStripDepartmentUUID(fixture.addStripDepartment(strip->key(), effects));
        row.setElementUUID(element);
        row.setIncludeOnCallSheetFlag(1);
    });
    fixture.add<ScheduledDepartment>([&](ScheduledDepartment& block) {
        block.setStripBoardDayUUID(dayUUID);
        block.setDepartmentUUID(effects);
    });
    const auto sheet = report(0);
    const QStringList texts = sheet->layout().textsOnPage(0);
    ASSERT_TRUE(texts.contains("5/8"));
    ASSERT_TRUE(texts.contains("12-0"));
    ASSERT_TRUE(texts.contains("Fog"));
    for (const QString& text : texts) {
        EXPECT_FALSE(text.contains(u'#') && text != "SCENE #") << text.toStdString();
    }
}

// A strip row is as tall as its scene cell (8 points at least) and 8 more: the location's name
// takes 8 points of it and its address stands 8 lower. A non-scene strip's description stands 8
// points below its title, the next row 16 below plus the description.
TEST_F(ReportCallSheetTest, StripRowsKeepTheirFixedHeights) {
    addStrips(2);
    const QString elsewhere = fixture.add<Location>([](Location& row) {
        row.setLocationName("Lighthouse");
        row.setAddress1("2 Cape");
    });
    const auto second = fixture.load<Strip>(fixture.file().queryText(
        "SELECT StripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND SortOrder = 2",
        {dayUUID}));
    second->setLocationUUID(elsewhere);
    ASSERT_TRUE(second->save());
    const auto travel = fixture.addStrip("Travel", kNonSceneStrip);
    ASSERT_TRUE(travel->setDescription("By ferry"));
    ASSERT_TRUE(travel->save());
    fixture.place(travel->key(), dayUUID, 3);
    const auto closing = fixture.addStrip("Wrap", kNonSceneStrip);
    fixture.place(closing->key(), dayUUID, 4);

    const auto sheet = report(0);
    const ReportLayout& layout = sheet->layout();
    const ReportItem* first = layout.findText("1");
    const ReportItem* next = layout.findText("2");
    ASSERT_TRUE(first && next);
    EXPECT_GE(first->rect.height(), 8);
    EXPECT_DOUBLE_EQ(next->rect.top() - first->rect.top(), first->rect.height() + 8);
    for (const auto& [name, address] : {std::pair{"Harbour", "1 Quay"}, {"Lighthouse", "2 Cape"}}) {
        const ReportItem* nameItem = layout.findText(name);
        const ReportItem* addressItem = layout.findText(address);
        ASSERT_TRUE(nameItem && addressItem) << name;
        EXPECT_DOUBLE_EQ(nameItem->rect.height(), 8) << name;
        EXPECT_DOUBLE_EQ(addressItem->rect.top(), nameItem->rect.top() + 8) << name;
    }
    const ReportItem* travelTitle = layout.findText("Travel");
    const ReportItem* description = layout.findText("By ferry");
    const ReportItem* wrap = layout.findText("Wrap");
    ASSERT_TRUE(travelTitle && description && wrap);
    EXPECT_DOUBLE_EQ(description->rect.top(), travelTitle->rect.top() + 8);
    EXPECT_DOUBLE_EQ(wrap->rect.top(), travelTitle->rect.top() + 16 + description->rect.height());
    printed(*sheet, "strip-rows");
}

// For half-page sides the sheet is landscape letter, every size times 0.65, laid out in the left
// half; for both sides every element stands again half the sheet to the right, at its height.
// The later pages' "CALL SHEET" keeps its 8 points; a header note is 2 points lower than it
// measures.
TEST_F(ReportCallSheetTest, ASheetForSidesFillsTheLeftHalfAndForBothSidesTheRightToo) {
    addStrips(70);
    addCallSheetNote(1, "Closed set today");
    const QString firstStrip = fixture.file().queryText(
        "SELECT StripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ? AND SortOrder = 1",
        {dayUUID});
    addMayaAndGuard(firstStrip);
    const QString extra = addBackground("Passengers", firstStrip, 12);
    fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
        time.setScheduledExtraUUID(extra);
        EXPECT_TRUE(time.setQuantity(12));
        time.setNotes("Deck");
        EXPECT_TRUE(time.setReadyTime("07:00:00"));
    });
    const QString sheetUUID = fixture.add<CallSheet>([&](CallSheet& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setVersionColor("255|255|204|255");
    });
    const auto sides = [&](bool bothSides) {
        CallSheetPieceOptions options;
        options.includeBackPage = false;
        options.includeAdvanceSchedule = false;
        options.forSides = true;
        options.bothSides = bothSides;
        options.paper = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                    QMarginsF(0, 20, 35, 25), QPageLayout::Point);
        return std::make_unique<ReportCallSheet>(
            fixture.production(), *fixture.load<StripBoardDay>(dayUUID), newMasterReportSetting(),
            *fixture.load<CallSheet>(sheetUUID), options);
    };
    const auto one = sides(false);
    EXPECT_EQ(one->paperSize(), QSizeF(792, 612));
    EXPECT_DOUBLE_EQ(one->halfPrintableWidth(), 396 - 35 * 0.65);
    ASSERT_GE(one->pageCount(), 2);
    const ReportLayout& layout = one->layout();
    for (const ReportItem& item : layout.items()) {
        if (item.kind == ReportItem::Kind::FillBox && item.rect.width() == 792) {
            continue;  // the version colour
        }
        EXPECT_LE(item.bounds().left(), 396) << item.text.toStdString();
    }
    EXPECT_DOUBLE_EQ(layout.findText("7:30A")->font.pointSizeF(), 15 * 0.65);
    const ReportItem* heading = layout.findTexts("CALL SHEET").back();
    EXPECT_DOUBLE_EQ(heading->font.pointSizeF(), 8);
    EXPECT_DOUBLE_EQ(layout.findText("CREW CALL: 7:30A")->font.pointSizeF(), 10 * 0.65);
    EXPECT_DOUBLE_EQ(layout.findTexts("Test Production").back()->font.pointSizeF(), 10 * 0.65);
    const ReportItem* note = layout.findText("Closed set today");
    ASSERT_NE(note, nullptr);
    const float noteWidth = float(std::trunc(one->halfPrintableWidth()));
    EXPECT_DOUBLE_EQ(
        note->rect.height(),
        std::trunc(qreal(heightInWidth("Closed set today", noteWidth, note->font)) + 2) - 2);

    const auto both = sides(true);
    std::map<std::pair<QString, std::pair<qreal, qreal>>, int> places;
    for (const ReportItem& item : both->layout().items()) {
        if (item.kind == ReportItem::Kind::Text) {
            ++places[{item.text, {item.rect.left(), item.rect.top()}}];
        }
    }
    int twins = 0;
    for (const ReportItem& item : one->layout().items()) {
        if (item.kind == ReportItem::Kind::Text) {
            EXPECT_TRUE(places.count({item.text, {item.rect.left(), item.rect.top()}}))
                << item.text.toStdString();
            twins += places.count({item.text, {item.rect.left() + 396, item.rect.top()}});
        }
    }
    EXPECT_EQ(twins, int(std::count_if(one->layout().items().begin(), one->layout().items().end(),
                                       [](const ReportItem& item) {
                                           return item.kind == ReportItem::Kind::Text;
                                       })));
    // No rule runs through a text. (Word boxes, the fonts' whole ascent and descent, do touch:
    // "CALL SHEET" keeps its 8 points in rows 0.65 as tall as a full page's, where no glyph
    // reaches.)
    for (const auto& [sheet, name] :
         {std::pair{one.get(), "sides-one"}, {both.get(), "sides-both"}}) {
        TempFolder folder;
        const auto pages = pdfPageWords(printInto(folder, *sheet, name, 150));
        ASSERT_TRUE(pages.has_value());
        const QStringList faults = wordsStruckByRules(*pages, sheet->layout(), 0.25);
        EXPECT_TRUE(faults.isEmpty()) << name << ":\n" << faults.join('\n').toStdString();
    }
}

// The background's title ends short of the LV column's head however narrow the content, set
// smaller until it fits on one line there: across the half's width it ran into "LV" (printed
// "BACKGROUNDLV" with margins of 72 and 18). On a wide sheet it keeps its size.
TEST_F(ReportCallSheetTest, TheBackgroundsTitleEndsShortOfItsTimeColumns) {
    addStrips(1);
    const struct {
        const char* name;
        QMarginsF margins;
        bool forSides;
        bool ownSize;
    } sheets[] = {
        {"title-wide", {0, 36, 0, 36}, false, true},
        {"title-narrow", {72, 36, 18, 36}, false, false},
        {"title-sides", {36, 36, 36, 36}, true, false},
    };
    const QString title = QStringLiteral("STAND INS / PHOTO DOUBLES / BACKGROUND");
    for (const auto& sheet : sheets) {
        SCOPED_TRACE(sheet.name);
        const auto report = frontReport(sheet.margins, sheet.forSides);
        const ReportItem* head = report->layout().findText(title);
        const ReportItem* lv = report->layout().findText(QStringLiteral("LV"));
        ASSERT_TRUE(head && lv);
        EXPECT_LE(head->rect.left() + oneLineSize(title, head->font).width(), lv->rect.left());
        EXPECT_EQ(ReportText::lineCount(title, head->rect.width(), head->font), 1);
        const qreal ownSize = 6 * (sheet.forSides ? ReportCallSheet::kSidesScale : 1.0);
        if (sheet.ownSize) {
            EXPECT_DOUBLE_EQ(head->font.pointSizeF(), ownSize);
        } else {
            EXPECT_LT(head->font.pointSizeF(), ownSize);
        }
        if (!hasPdfToText()) {
            continue;
        }
        TempFolder folder;
        const auto pages = pdfPageWords(printInto(folder, *report, sheet.name, 150));
        ASSERT_TRUE(pages.has_value());
        const PdfWord* background = nullptr;
        const PdfWord* leave = nullptr;
        for (const PdfWord& word : pages->front()) {
            background = word.text == "BACKGROUND" ? &word : background;
            leave = word.text == "LV" ? &word : leave;
        }
        ASSERT_TRUE(background && leave);
        EXPECT_LT(background->box.right(), leave->box.left());
    }
}

// The rule between the background and the special requirements stands where the halves meet,
// the left edge plus half the content width, also where the band breaks onto the next page: with
// a left margin 36 points wider than the right one, half the paper width runs through the middle
// of the left half's ready times (a rule there would strike their ink).
TEST_F(ReportCallSheetTest, TheBandsDividerStandsBetweenItsHalvesWithUnequalMargins) {
    addStrips(1);
    const QString stripUUID = fixture.file().queryText(
        "SELECT StripUUID FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ?", {dayUUID});
    for (int index = 0; index < 60; ++index) {
        const QString extra = addBackground(QStringLiteral("Type %1").arg(index), stripUUID, 12);
        fixture.add<ScheduledExtraTime>([&](ScheduledExtraTime& time) {
            time.setScheduledExtraUUID(extra);
            EXPECT_TRUE(time.setQuantity(12));
            time.setNotes("Deck");
            EXPECT_TRUE(time.setReadyTime("07:00:00"));
        });
    }
    const auto sheet = frontReport(QMarginsF(72, 36, 36, 36), false);
    ASSERT_GE(sheet->pageCount(), 2);
    const ReportLayout& layout = sheet->layout();
    const qreal bandTop =
        layout.findText(QStringLiteral("STAND INS / PHOTO DOUBLES / BACKGROUND"))->rect.top();
    const qreal between = 72 + (612 - 72 - 36) / 2.0;
    int dividers = 0;
    for (const ReportItem* item : layout.itemsOnPage(0)) {
        if (item->kind == ReportItem::Kind::Line && item->line.dx() == 0 &&
            item->line.y1() > bandTop) {
            EXPECT_NE(item->line.x1(), 306 - 1);
            dividers += item->line.x1() == between - 1 ? 1 : 0;
        }
    }
    EXPECT_EQ(dividers, 1);
    // Half the paper width runs through the ready times' ink.
    int struck = 0;
    for (const ReportItem* item : layout.itemsOnPage(0)) {
        if (item->kind == ReportItem::Kind::Text && item->rect.top() > bandTop &&
            item->rect.left() == between + 2 - 40) {
            const QRectF ink = inkOf(*item);
            struck += ink.left() < 306 - 1 && ink.right() > 306 - 1 ? 1 : 0;
        }
    }
    EXPECT_GT(struck, 0);
    // No rule runs through a ready time.
    printed(*sheet, "divider-unequal-margins");
}

}  // namespace
}  // namespace tarvo::test
