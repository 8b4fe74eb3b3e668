// The printed call sheet's back page: the crew by department in three columns with their call
// times, the substitute phrase, additional crew, transportation, hospital and the colour legend.

#include "report_call_sheet_fixture.h"

namespace tarvo::test {
namespace {

using namespace kestrin;

TEST_F(ReportCallSheetTest, BackPageWithCrewTransportationHospitalAndColourLegend) {
    addStrips(1);
    auto harbour = fixture.load<Location>(location);
    harbour->setNearestHospitalName("TYKS");
    harbour->setNearestHospital("Kiinamyllynkatu 4");
    ASSERT_TRUE(harbour->save());
    const QString call = addCameraCrewAndVan();

    auto sheet = report(0);
    EXPECT_EQ(sheet->pageCount(), 2);
    const QStringList back = sheet->layout().textsOnPage(1);
    EXPECT_TRUE(back.contains("CREW CALL: 7:30A"));
    EXPECT_TRUE(back.contains("Camera (1)"));
    EXPECT_TRUE(back.contains("Ilkka Koski"));
    EXPECT_TRUE(back.contains("7:00A"));
    EXPECT_TRUE(back.contains("Van from the hotel"));
    EXPECT_TRUE(back.contains("TYKS\nKiinamyllynkatu 4"));

    // A crew colour code adds the legend page.
    const QString code = fixture.add<CallSheetCrewColorCode>([](CallSheetCrewColorCode& row) {
        row.setTitle("Second unit");
        row.setFillColor("255|0|0|255");
        row.setTextColor("255|255|255|255");
    });
    auto stored = fixture.load<ScheduledParticipant>(call);
    stored->setCallSheetCrewColorCodeUUID(code);
    ASSERT_TRUE(stored->save());
    sheet = report(0);
    EXPECT_EQ(sheet->pageCount(), 3);
    EXPECT_TRUE(sheet->layout().textsOnPage(2).contains("Second unit"));
    const auto swatches = sheet->layout().itemsOnPage(2);
    EXPECT_TRUE(std::any_of(swatches.begin(), swatches.end(), [](const ReportItem* item) {
        return item->kind == ReportItem::Kind::FillBox && item->cornerRadius == 2.0 &&
               item->color == QColor(255, 0, 0);
    }));
    // The legend page's heading starts 2 points above the top margin, its title 24 below it.
    const qreal legendTop = sheet->paperHeight() * 2 + sheet->topMargin();
    const auto headings = sheet->layout().findTexts("CALL SHEET");
    EXPECT_TRUE(std::any_of(headings.begin(), headings.end(), [&](const ReportItem* item) {
        return item->rect.top() == legendTop - 2;
    }));
    EXPECT_DOUBLE_EQ(sheet->layout().findText("Crew Color Legend")->rect.top(), legendTop + 24);
    EXPECT_DOUBLE_EQ(sheet->layout().findText("Second unit")->rect.top(), legendTop + 48);
    EXPECT_TRUE(inOrder(printed(*sheet, "whole"),
                        {"PRELIMINARY", "SHOOTING CALL", "DAY 1 of 4", "SCENE #",
                         "Total Pages:", "CAST", "ADVANCE SCHEDULE", "CREW CALL: 7:30A",
                         "TRANSPORTATION", "HOSPITAL", "Crew Color Legend"}));
}

// The crew columns stop above the hospital list's measured height: a hospital named again after a
// location without one counts twice, so the first column holds fewer rows than when the two
// locations that name it follow each other.
TEST_F(ReportCallSheetTest, AHospitalNamedAgainAfterALocationWithoutOneIsMeasuredTwice) {
    const auto hospitalAt = [&](const char* name, const char* hospital) {
        return fixture.add<Location>([&](Location& row) {
            row.setLocationName(name);
            row.setNearestHospitalName(hospital);
            if (*hospital) {
                row.setNearestHospital("Kiinamyllynkatu 4, 20520 Turku, Varsinais-Suomi");
            }
        });
    };
    const QString north = hospitalAt("North", "TYKS");
    const QString bare = hospitalAt("Bare", "");
    const QString south = hospitalAt("South", "TYKS");
    QStringList lastNames;
    for (int index = 1; index <= 120; ++index) {
        lastNames << QStringLiteral("P%1").arg(index, 3, 10, QLatin1Char('0'));
    }
    addCrewBlock(fixture.addDepartment("Grip", 1), QString(), "Aino", lastNames);
    // The crew rows of the first column, with the strips' locations in the order given.
    const auto firstColumnRows = [&](const QStringList& locations) {
        fixture.file().execute("DELETE FROM tblStripBoardDayStrip WHERE StripBoardDayUUID = ?",
                               {dayUUID});
        int place = 0;
        for (const QString& where : locations) {
            auto strip = fixture.addStrip(QString::number(place + 1));
            strip->setLocationUUID(where);
            EXPECT_TRUE(strip->save());
            fixture.place(strip->key(), dayUUID, ++place);
        }
        const auto sheet = report(0);
        const qreal columnEnd = sheet->leftMargin() + sheet->printableWidth() / 3;
        int rows = 0;
        for (const ReportItem& item : sheet->layout().items()) {
            if (item.kind == ReportItem::Kind::Text && item.text.startsWith("Aino P") &&
                item.rect.left() < columnEnd) {
                ++rows;
            }
        }
        return rows;
    };
    const int apart = firstColumnRows({north, bare, south});
    const int together = firstColumnRows({north, south, bare});
    EXPECT_LT(apart, together);
    EXPECT_LT(together, 120);
}

// A department with a substitute phrase prints it turned down its block in place of its members'
// call times, or upright in the first row's time cell when the block is too short to hold it
// turned; the other departments keep their times.
TEST_F(ReportCallSheetTest, SubstitutePhraseRunsDownItsDepartmentInPlaceOfCallTimes) {
    addStrips(1);
    // One block of the department with a member of the title for each last name.
    const auto addCrew = [&](const QString& department, const QString& title,
                             const QStringList& lastNames) {
        const QString titleUUID =
            fixture.add<DepartmentParticipantTitle>([&](DepartmentParticipantTitle& row) {
                row.setDepartmentUUID(department);
                row.setTitle(title);
            });
        addCrewBlock(department, titleUUID, "Aino", lastNames);
    };
    const auto substitute = [&](const QString& department, const QString& phrase) {
        auto record = fixture.load<Department>(department);
        record->setCallSheetSubstitutePhrase(phrase);
        ASSERT_TRUE(record->save());
    };
    const QString camera = fixture.addDepartment("Camera", 1);
    const QString grip = fixture.addDepartment("Grip", 2);
    const QString electric = fixture.addDepartment("Electric", 3);
    substitute(grip, "AS NEEDED");
    substitute(electric, "ON CALL");
    addCrew(camera, "Operator", {"Koski"});
    addCrew(grip, "Key Grip", {"Virta", "Laine", "Salo"});
    addCrew(electric, "Gaffer", {"Aalto"});

    auto sheet = report(0);
    const QStringList back = sheet->layout().textsOnPage(1);
    EXPECT_TRUE(back.contains("Key Grip"));
    EXPECT_EQ(back.count("7:00A"), 1);
    const auto phrases = sheet->layout().findTexts("AS NEEDED");
    ASSERT_EQ(phrases.size(), 1u);
    const ReportItem& phrase = *phrases.front();
    EXPECT_EQ(phrase.angle, 90.0);
    // Turned, it stands taller than wide, over the time cells at the right of the Grip block.
    const QRectF bounds = phrase.bounds();
    EXPECT_GT(bounds.height(), bounds.width());
    const ReportItem* heading = sheet->layout().findText("Grip (3)");
    ASSERT_NE(heading, nullptr);
    EXPECT_GE(bounds.center().y(), heading->rect.top());
    EXPECT_GT(bounds.center().x(), heading->rect.left() + heading->rect.width() / 2);
    // The one-row Electric block holds its phrase upright, right of its member's name.
    const ReportItem* onCall = sheet->layout().findText("ON CALL");
    const ReportItem* gaffer = sheet->layout().findText("Aino Aalto");
    ASSERT_TRUE(onCall && gaffer);
    EXPECT_EQ(onCall->angle, 0.0);
    EXPECT_GE(onCall->rect.left(), gaffer->rect.right());
    EXPECT_LT(onCall->rect.top(), gaffer->rect.bottom());
    EXPECT_GT(onCall->rect.bottom(), gaffer->rect.top());

    const QString text = printed(*sheet, "substitute-phrase");
    EXPECT_EQ(text.count("AS NEEDED"), 1);
    EXPECT_EQ(text.count("ON CALL"), 1);
    EXPECT_EQ(text.count("7:00A"), 1);
    EXPECT_TRUE(text.contains("Aino Virta"));
}

// A crew block running on past a page break fills the columns of every page to the one limit of
// the block: the tall back-page notes that shortened the first crew page's columns shorten the
// next page's too.
TEST_F(ReportCallSheetTest, CrewColumnsOfEveryPageFillToTheBlocksOneLimit) {
    addStrips(1);
    const QString note = fixture.add<Note>(
        [](Note& row) { row.setNote(QStringLiteral("Rigging notes\n").repeated(16)); });
    fixture.add<CallSheetNote>([&](CallSheetNote& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setCallSheetNoteType(kestrin::kCallSheetNotePageTwoHeader);
        row.setNoteUUID(note);
        row.setIncludeOnCallSheetFlag(1);
    });
    QStringList names;
    for (int index = 0; index < 600; ++index) {
        names.append(QStringLiteral("Crew%1").arg(index, 3, 10, QLatin1Char('0')));
    }
    addCrewBlock(fixture.addDepartment("Grip", 1), QString(), "Aino", names);

    const auto sheet = report(0);
    const ReportLayout& layout = sheet->layout();
    const qreal pageHeight = layout.pageHeight();
    const qreal firstColumnEnd = sheet->leftMargin() + sheet->printableWidth() / 3;
    // The first column's heading and crew names on each page, from its top to its lowest foot.
    std::map<qint64, std::pair<qreal, qreal>> spans;
    for (const ReportItem& item : layout.items()) {
        if (item.kind == ReportItem::Kind::Text &&
            (item.text.startsWith(QLatin1String("Aino Crew")) ||
             item.text.startsWith(QLatin1String("Grip ("))) &&
            item.rect.left() < firstColumnEnd) {
            const auto page = static_cast<qint64>(std::floor(item.rect.top() / pageHeight));
            auto [found, made] = spans.try_emplace(page, item.rect.top(), item.rect.bottom());
            found->second.first = std::min(found->second.first, item.rect.top());
            found->second.second = std::max(found->second.second, item.rect.bottom());
        }
    }
    ASSERT_GE(spans.size(), 3u);
    const auto first = spans.begin();
    const auto second = std::next(first);
    const qreal firstRows = first->second.second - first->second.first;
    const qreal secondRows = second->second.second - second->second.first;
    EXPECT_DOUBLE_EQ(secondRows, firstRows);
    // The notes shortened the first page's columns, and so the second page's: well short of the
    // second page's own space.
    const qreal pageEnd = sheet->topMargin() +
                          (sheet->paperHeight() - sheet->topMargin() - sheet->bottomMargin() - 30);
    EXPECT_LT(second->second.second - pageHeight * qreal(second->first), pageEnd - 90);
}

// With a second time column each crew column is headed by its two time heads, over the cells of
// the rows, the first one framed by a rule on each side; the head of the second time stands first
// when the column says so (-1).
TEST_F(ReportCallSheetTest, SecondTimeColumnHeadsStandOverTheirCells) {
    addStrips(1);
    addCameraCrewAndVan();
    for (const qint64 column : {qint64(1), qint64(-1)}) {
        auto day = fixture.load<StripBoardDay>(dayUUID);
        ASSERT_TRUE(day->setSecondTimeColumn(column));
        ASSERT_TRUE(day->setSecondTimeColumnTitle("Wrap"));
        ASSERT_TRUE(day->save());
        const auto sheet = report(0);
        const ReportItem* call = nullptr;
        const ReportItem* wrap = nullptr;
        for (const ReportItem* item : sheet->layout().itemsOnPage(1)) {
            if (item->kind == ReportItem::Kind::Text && item->text == "Call") {
                call = item;
            } else if (item->kind == ReportItem::Kind::Text && item->text == "Wrap") {
                wrap = item;
            }
        }
        ASSERT_TRUE(call && wrap) << column;
        const ReportItem* first = column == -1 ? wrap : call;
        const ReportItem* second = column == -1 ? call : wrap;
        EXPECT_DOUBLE_EQ(second->rect.left() - first->rect.left(), 25) << column;
        // The heads' rules start a few points above the heads' tops.
        const qreal top = first->rect.top();
        int rules = 0;
        for (const ReportItem* item : sheet->layout().itemsOnPage(1)) {
            if (item->kind == ReportItem::Kind::Line && item->line.dx() == 0 &&
                item->line.length() == 11 &&
                (item->line.x1() == first->rect.left() ||
                 item->line.x1() == second->rect.left() + 1) &&
                item->line.y1() >= top - 4 && item->line.y1() < top) {
                ++rules;
            }
        }
        EXPECT_EQ(rules, 2) << column;
    }
}

// A department marked to start a column heads the next crew column, however much room the one
// before has left; the first department heads the first column whatever it says.
TEST_F(ReportCallSheetTest, ADepartmentMarkedForANewColumnHeadsTheNextOne) {
    addStrips(1);
    const QString camera = fixture.addDepartment("Camera", 1);
    const QString sound = fixture.addDepartment("Sound", 2);
    for (const QString& key : {camera, sound}) {
        auto department = fixture.load<Department>(key);
        ASSERT_TRUE(department->setBackOfCallSheetColumn(1));
        ASSERT_TRUE(department->save());
    }
    addCrewBlock(camera, QString(), "Ilkka", {"Koski"});
    addCrewBlock(sound, QString(), "Sanna", {"Laine"});
    const auto sheet = report(0);
    const ReportItem* first = sheet->layout().findText("Camera (1)");
    const ReportItem* second = sheet->layout().findText("Sound (1)");
    ASSERT_TRUE(first && second);
    const qreal column = sheet->printableWidth() / 3.0;
    EXPECT_DOUBLE_EQ(first->rect.left(), sheet->leftMargin() + 2);
    EXPECT_DOUBLE_EQ(second->rect.left(), sheet->leftMargin() + column + 2);
    EXPECT_DOUBLE_EQ(second->rect.top(), first->rect.top());
}

// An additional-crew line prints in grey under its department's heading, which counts it: its
// wanted and booked quantities (bold when they differ), its title marked (AC) and its call, in
// the call cell with the rule a point left of it.
TEST_F(ReportCallSheetTest, AnAdditionalCrewLineStandsUnderItsDepartment) {
    addStrips(1);
    const QString grip = fixture.addDepartment("Grip", 1);
    const QString dolly =
        fixture.add<DepartmentParticipantTitle>([&](DepartmentParticipantTitle& row) {
            row.setDepartmentUUID(grip);
            row.setTitle("Dolly");
        });
    const QString block = fixture.add<ScheduledDepartment>([&](ScheduledDepartment& row) {
        row.setStripBoardDayUUID(dayUUID);
        row.setDepartmentUUID(grip);
    });
    fixture.add<ScheduledDepartmentAdditionalCrew>([&](ScheduledDepartmentAdditionalCrew& row) {
        row.setScheduledDepartmentUUID(block);
        row.setDepartmentParticipantTitleUUID(dolly);
        row.setQuantity(3);
        row.setMaximumQuantity(5);
        row.setCallSheetTimeType(2);
    });
    const auto sheet = report(0);
    const ReportLayout& layout = sheet->layout();
    ASSERT_NE(layout.findText("Grip (0) (3 AC)"), nullptr);
    const ReportItem* wanted = layout.findText("5/3");
    ASSERT_NE(wanted, nullptr);
    EXPECT_TRUE(wanted->font.bold());
    ASSERT_NE(layout.findText("Dolly (AC)"), nullptr);
    const ReportItem* call = nullptr;
    for (const ReportItem* item : layout.findTexts("7:30A")) {
        if (item->rect.top() > sheet->paperHeight()) {
            call = item;
        }
    }
    ASSERT_NE(call, nullptr);
    const auto rules = layout.itemsOnPage(1);
    EXPECT_TRUE(std::any_of(rules.begin(), rules.end(), [&](const ReportItem* item) {
        return item->kind == ReportItem::Kind::Line && item->line.dx() == 0 &&
               item->line.x1() == call->rect.left() && item->line.y1() == call->rect.top() - 1;
    }));
}

}  // namespace
}  // namespace tarvo::test
