// Tests of the schedule report on a real file: the head strips first when the range starts at
// the board's first day, a day off listed only with strips, "Unscheduled" and the day number on a
// board without a calendar, the strips of a day by start time, the phase in the page title, and
// a strip's end past midnight.

#include "app/stripboard_reports/report_schedule.h"
#include "app/reports/report_layout.h"
#include "app/reports/report_test_support.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/point_device.h"
#include "kestrin/core/repository.h"
#include "kestrin/records/character.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_character.h"
#include "kestrin/settings/master_report_settings.h"
#include "stripboard_report_test.h"

#include <gtest/gtest.h>
#include <QFontMetricsF>
#include <QPageLayout>
#include <algorithm>
#include <iterator>

namespace tarvo {
namespace {

using namespace kestrin;

// Fills a board with days and strips, builds the schedule over a range of its days and compares
// the list of rows and the drawn texts and boxes with what is expected. The fixture keeps one
// board; its helpers add days and characters and turn a report's rows into short strings. Records
// are saved and strips placed before a report is constructed, because its rows and layout are read
// straight afterwards. The later tests find items by their text and compare their rectangles with
// the row or the caption they belong to.
class ReportScheduleTest : public test::StripboardReportTest {
protected:
    ReportScheduleTest() {
        test::printOnLetter(QPageLayout::Portrait);
        m_board = f.addBoard(QStringLiteral("Plain"), f.mainUnitUUID, QString());
    }
    // An accounting number of 1 gives a day the report heads "Day 1"; 0 gives a day off, drawn as
    // "Non-Production Day".
    QString day(qint64 phaseDay, qint64 accounting) {
        return addDay(m_board, phaseDay, accounting);
    }
    // A character "C<number>" in the strip.
    void addCharacter(const QString& stripUUID, const QString& number) {
        const auto character = test::insertRow<Character>(f.production(), [&](Character& row) {
            row.setCharacterNumber(number);
            row.setCharacterName(QStringLiteral("C") + number);
        });
        // The link stores the character's key, so the character has to be inserted first.
        test::insertRow<StripCharacter>(f.production(), [&](StripCharacter& row) {
            row.setStripUUID(stripUUID);
            row.setCharacterUUID(character->characterUUID());
        });
    }
    // Row texts: "day:<n>" or the strip's title.
    QStringList rows(const ReportSchedule& report) {
        QStringList texts;
        for (const auto& row : report.rows()) {
            // A row holds either a day or a strip. The day is tested first, and a row without one
            // is read as a strip row.
            texts.append(row.day ? QStringLiteral("day:%1").arg(row.day->phaseDayNumber())
                                 : row.strip->title());
        }
        return texts;
    }

    // The board's UUID, not its record: the tests load the record once days and strips are in
    // place.
    QString m_board;
};

TEST_F(ReportScheduleTest, HeadStripsDaysOffWithStripsAndStripsByStartTime) {
    // Day 1 counts as a production day, days 2 and 3 are days off, and only day 3 of those two
    // gets a strip.
    const QString first = day(1, 1);
    day(2, 0);
    const QString third = day(3, 0);
    // Placed on the board itself instead of on a day, which is what makes it a head strip.
    f.place(f.addStrip(QStringLiteral("Head"))->stripUUID(), m_board, 1);
    const auto late = f.addStrip(QStringLiteral("Late"));
    // "Late" is placed first but starts at 10:00, and "Untimed" is placed second without a time.
    // The expected order reverses the two, so start time outranks placement and a strip without a
    // time leads.
    ASSERT_TRUE(late->setScheduledTime(QStringLiteral("10:00:00")));
    ASSERT_TRUE(late->save());
    f.place(late->stripUUID(), first, 1);
    f.place(f.addStrip(QStringLiteral("Untimed"))->stripUUID(), first, 2);
    f.place(f.addStrip(QStringLiteral("Off"))->stripUUID(), third, 1);
    const auto board = getRecordForUUID<StripBoard>(f.production(), m_board);
    const ReportSchedule report(f.production(), board, newMasterReportSetting(), *dayRecord(first),
                                *dayRecord(third));
    // Day 2 is missing because it is off and has no strips, while day 3 is off too but stays for
    // the sake of "Off".
    EXPECT_EQ(rows(report), (QStringList{"Head", "day:1", "Untimed", "Late", "day:3", "Off"}));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Production Schedule")));
    // Once for day 1 and once for day 3; a listing of the empty day 2 would make it three.
    EXPECT_EQ(report.layout().findTexts(QStringLiteral("Unscheduled")).size(), 2u);
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Day 1")));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("Non-Production Day")));
    EXPECT_EQ(report.pageCount(), 1);

    // A range from the third day leaves the head strips out; an inverted one is empty.
    const ReportSchedule later(f.production(), board, newMasterReportSetting(), *dayRecord(third),
                               *dayRecord(third));
    EXPECT_EQ(rows(later), (QStringList{"day:3", "Off"}));
    // The range starts on day 3 and ends on day 1, so no day lies within it.
    const ReportSchedule inverted(f.production(), board, newMasterReportSetting(),
                                  *dayRecord(third), *dayRecord(first));
    EXPECT_TRUE(inverted.rows().empty());
    // Even without rows the report counts one page, not zero.
    EXPECT_EQ(inverted.pageCount(), 1);
}

TEST_F(ReportScheduleTest, AStripPastMidnightEndsOnTheNextMorning) {
    const QString first = day(1, 1);
    const auto late = f.addStrip(QStringLiteral("Night shoot"));
    ASSERT_TRUE(late->setScheduledTime(QStringLiteral("23:00:00")));
    // 23:00 plus 120 minutes is 25:00, which has to wrap to 1:00 in the morning.
    late->setDurationMinutes(120);
    ASSERT_TRUE(late->save());
    f.place(late->stripUUID(), first, 1);
    const auto board = getRecordForUUID<StripBoard>(f.production(), m_board);
    const ReportSchedule report(f.production(), board, newMasterReportSetting(), *dayRecord(first),
                                *dayRecord(first));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("11:00 PM to")));
    EXPECT_TRUE(report.layout().findText(QStringLiteral("1:00 AM")));
}

TEST_F(ReportScheduleTest, EveryRowHoldsWhatItDrawsSoNothingRunsIntoTheRowBelow) {
    const QString first = day(1, 1);
    const QString directing = f.addDepartment(QStringLiteral("Directorial"), 1);
    QStringList numbers;
    // Joined by ", " these numbers make a text of 149 characters, 71 digits and 78 for the
    // separators, so this row's height is tested from the cast side.
    for (int number = 1; number <= 40; ++number) {
        numbers.append(QString::number(number));
    }
    // title, start time, description, the crew member's first and last name, character numbers
    const struct {
        const char* title;
        const char* time;
        const char* description;
        const char* first;
        const char* last;
        QStringList characters;
    } cases[] = {
        {"Owner without cast", "", "", "Eeva", "Sund", {}},
        {"Owner with cast", "", "", "Aino", "Lind", {"1"}},
        {"Timed alone", "10:00:00", "", "", "", {}},
        {"Described",
         "",
         "A long walk along the shore in the rain, then a fire on the beach.",
         "Pekka",
         "Hovi",
         {"1", "2"}},
        {"Large cast", "", "", "", "", numbers},
        {"Bare", "", "", "", "", {}},
    };
    qint64 order = 0;
    for (const auto& c : cases) {
        const auto strip = f.addStrip(QString::fromLatin1(c.title));
        if (*c.time) {
            ASSERT_TRUE(strip->setScheduledTime(QString::fromLatin1(c.time)));
            // 10:00 plus 60 minutes gives the 11:00 end time looked up at the end of the test.
            strip->setDurationMinutes(60);
            ASSERT_TRUE(strip->save());
        }
        if (*c.description) {
            ASSERT_TRUE(strip->setDescription(QString::fromLatin1(c.description)));
            ASSERT_TRUE(strip->save());
        }
        if (*c.last) {
            const QString person = f.addParticipant(QString::fromLatin1(c.first),
                                                    QString::fromLatin1(c.last), directing);
            // Crew hangs on the strip's own section of the department, so that section is created
            // here before the person is booked in it.
            f.addCrew(m_board, f.addStripDepartment(strip->stripUUID(), directing), person);
        }
        for (const QString& number : c.characters) {
            addCharacter(strip->stripUUID(), number);
        }
        f.place(strip->stripUUID(), first, ++order);
    }
    const auto board = getRecordForUUID<StripBoard>(f.production(), m_board);
    const ReportSchedule report(f.production(), board, newMasterReportSetting(), *dayRecord(first),
                                *dayRecord(first));
    // Six strips and one day row make seven; nothing is placed on the board itself, so no head
    // strips come on top.
    ASSERT_EQ(report.rows().size(), std::size(cases) + 1);
    // With a single page, no page break can disturb the comparison of neighbouring rows below.
    ASSERT_EQ(report.pageCount(), 1);
    const ReportLayout& layout = report.layout();
    // Compares the area really drawn, not the item's box, with the row's top and bottom; 0.01
    // absorbs rounding. A failed ASSERT returns from this lambda alone, so a missing item is not
    // dereferenced and the remaining cases still run.
    const auto expectWithin = [&](const ReportItem* item, const QRectF& row, const QString& what) {
        ASSERT_NE(item, nullptr) << what.toStdString();
        const QRectF area = test::drawnArea(*item);
        EXPECT_GE(area.top(), row.top() - 0.01) << what.toStdString();
        EXPECT_LE(area.bottom(), row.bottom() + 0.01) << what.toStdString();
    };

    const ReportSchedule::Row& dayRow = report.rows().front();
    ASSERT_TRUE(dayRow.day);
    // The first stroked box in the layout is taken as the day's frame, as the day row comes first.
    const auto frame = std::find_if(layout.items().begin(), layout.items().end(), [](auto& item) {
        return item.kind == ReportItem::Kind::StrokeBox;
    });
    ASSERT_NE(frame, layout.items().end());
    expectWithin(&*frame, dayRow.rect, QStringLiteral("day frame"));
    // Rows follow one another: none starts above the foot of the one before.
    for (std::size_t index = 1; index < report.rows().size(); ++index) {
        EXPECT_GE(report.rows()[index].rect.top(), report.rows()[index - 1].rect.bottom() - 0.01);
    }
    for (const auto& c : cases) {
        const QString title = QString::fromLatin1(c.title);
        // Searched by title because rows do not keep the order of the cases: "Timed alone" is
        // placed third but sorts behind the strips without a time. The day row has no strip, hence
        // the check before its title is read.
        const auto found =
            std::find_if(report.rows().begin(), report.rows().end(),
                         [&](const auto& row) { return row.strip && row.strip->title() == title; });
        ASSERT_NE(found, report.rows().end()) << c.title;
        const ReportSchedule::Row& row = *found;
        expectWithin(layout.findText(title), row.rect, title);
        if (*c.last) {
            // Crew is drawn with the first name cut to an initial: Eeva Sund becomes "E. Sund".
            const QString crew = QStringLiteral("%1. %2").arg(QChar::fromLatin1(*c.first),
                                                              QString::fromLatin1(c.last));
            expectWithin(layout.findText(crew), row.rect, crew);
        }
        if (*c.description) {
            expectWithin(layout.findText(QString::fromLatin1(c.description)), row.rect, title);
        }
        if (!c.characters.isEmpty()) {
            expectWithin(layout.findText(c.characters.join(QStringLiteral(", "))), row.rect,
                         title + QStringLiteral(" cast"));
        }
        if (*c.time) {
            // The expected text comes from the localizing helper, so the check does not depend on
            // one spelling of the time.
            expectWithin(layout.findText(localizedTimeFromDate(QStringLiteral("11:00:00"))),
                         row.rect, QStringLiteral("end time"));
        }
    }
}

// A title line too long for the room left of "Chars:" is set smaller and stays whole on its
// line, clear of the caption; a short one keeps the bold 8 points.
TEST_F(ReportScheduleTest, ALongTitleLineStopsShortOfTheCharacters) {
    const QString first = day(1, 1);
    const QString longTitle = QStringLiteral(
        "12 - EXT. KUBYSYSAKOQO ROGO MOUNTAIN PASS ABOVE THE OLD MONASTERY ROAD AT THE FAR END");
    qint64 order = 0;
    for (const QString& title : {longTitle, QStringLiteral("Short")}) {
        const auto strip = f.addStrip(title);
        // Each strip needs a character for "Chars:" to be drawn. The order is still 0 and then 1
        // here, which gives the numbers 11 and 12.
        addCharacter(strip->stripUUID(), QString::number(order + 11));
        f.place(strip->stripUUID(), first, ++order);
    }
    const auto board = getRecordForUUID<StripBoard>(f.production(), m_board);
    const ReportSchedule report(f.production(), board, newMasterReportSetting(), *dayRecord(first),
                                *dayRecord(first));
    const auto captions = report.layout().findTexts(QStringLiteral("Chars:"));
    ASSERT_EQ(captions.size(), 2u);
    for (const QString& title : {longTitle, QStringLiteral("Short")}) {
        const ReportItem* item = report.layout().findText(title);
        ASSERT_NE(item, nullptr) << title.toStdString();
        // The whole title on one line, and that line left of the caption.
        ASSERT_TRUE(item->lines);
        EXPECT_EQ(item->lines->size(), 1u) << title.toStdString();
        // Measured on the device the report lays its text out on.
        const qreal drawn =
            QFontMetricsF(item->font, const_cast<QPaintDevice*>(kestrin::pointDevice()))
                .horizontalAdvance(title);
        // The measured width is checked apart from the box, since a text wider than its box would
        // pass a check of the box alone.
        EXPECT_LE(item->rect.left() + drawn, captions.front()->rect.left()) << title.toStdString();
        EXPECT_LE(item->rect.right(), captions.front()->rect.left()) << title.toStdString();
    }
    // Only the size gives way for the long title; the weight stays bold.
    EXPECT_LT(report.layout().findText(longTitle)->font.pointSizeF(), 8.0);
    EXPECT_EQ(report.layout().findText(QStringLiteral("Short"))->font.pointSizeF(), 8.0);
    EXPECT_TRUE(report.layout().findText(longTitle)->font.bold());
}

// A strip's title line carries its scenes' short heading, marked "*" for more than one live
// scene; a strip without a live scene shows its title alone.
TEST_F(ReportScheduleTest, TitlesCarryTheHeadingOfTheirScenes) {
    const QString first = day(1, 1);
    const auto intExt = test::insertRow<IntExt>(
        f.production(), [](IntExt& row) { row.setTitle(QStringLiteral("INT.")); });
    const auto set = test::insertRow<SceneLocation>(
        f.production(), [](SceneLocation& row) { row.setTitle(QStringLiteral("HOUSE")); });
    // title, live scene links, deleted ones, the title line drawn
    const struct {
        const char* title;
        int scenes;
        int deleted;
        const char* drawn;
    } cases[] = {
        {"One", 1, 0, "One - INT. HOUSE"},
        {"Two", 2, 0, "Two - INT. HOUSE *"},
        {"One left", 1, 1, "One left - INT. HOUSE"},
        {"None left", 0, 1, "None left"},
    };
    qint64 order = 0;
    for (const auto& c : cases) {
        const auto strip = f.addStrip(QString::fromLatin1(c.title));
        // All four strips get the same INT. and HOUSE, "None left" too, so a missing heading there
        // can only come from its lack of a live scene.
        ASSERT_TRUE(strip->setIntExtUUID(intExt->key()));
        ASSERT_TRUE(strip->setSceneLocationUUID(set->key()));
        ASSERT_TRUE(strip->save());
        // Live links come first and deleted ones after: "One left" keeps scene 0 and loses scene
        // 1.
        for (int scene = 0; scene < c.scenes + c.deleted; ++scene) {
            // One counter numbers scenes and places strips, so neither repeats: the first strip
            // has scene 1 and place 2, the second scenes 3 and 4 and place 5. Gaps between places
            // do no harm.
            ++order;
            const QString link =
                f.linkScene(strip->stripUUID(), f.addScene(QString::number(order), order), scene);
            if (scene >= c.scenes) {
                // The link's row stays in the table with its flag set, so the report has to skip
                // it when it counts scenes.
                f.file().execute(
                    "UPDATE tblStripScene SET DeletedFlag = 1 WHERE StripSceneUUID = ?", {link});
            }
        }
        ++order;
        f.place(strip->stripUUID(), first, order);
    }
    const auto board = getRecordForUUID<StripBoard>(f.production(), m_board);
    const ReportSchedule report(f.production(), board, newMasterReportSetting(), *dayRecord(first),
                                *dayRecord(first));
    for (const auto& c : cases) {
        EXPECT_TRUE(report.layout().findText(QString::fromLatin1(c.drawn))) << c.drawn;
    }
}

}  // namespace
}  // namespace tarvo
