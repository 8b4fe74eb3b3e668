// Tests of the stripboard calendar's month on real files: the 42 dates of a grid, the month
// title, the day panes the grid keeps, and a strip dropped on a date without a pane (the board's
// missing days made, dates before the phase and unreadable drag texts refused).

#include "app/calendar_views/stripboard_calendar.h"
#include "app/calendar_views/calendar_drag_item.h"
#include "app/shell/dialogs/select_time_view_controller.h"
#include "calendar_views_fixture.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/core/unit_of_work.h"
#include "kestrin/records/calendar.h"
#include "kestrin/records/int_ext.h"
#include "kestrin/records/scene_location.h"
#include "kestrin/records/strip_scene.h"
#include "kestrin/stripboards/strip_color_store.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_repository.h"
#include "support/zone_guard.h"

#include <QColor>
#include <QLocale>

#include <gtest/gtest.h>

namespace tarvo {
namespace {

using test::CalendarViewsFixture;

// Sets the default locale for one test.
class LocaleGuard {
public:
    // The member is built before this body runs, so it has already taken the old default when the
    // new one is set.
    explicit LocaleGuard(const char* name) {
        QLocale::setDefault(QLocale(QString::fromLatin1(name)));
    }
    ~LocaleGuard() { QLocale::setDefault(m_old); }
    // A copy would set the old locale back when it went away, while the test still relied on the
    // new one.
    LocaleGuard(const LocaleGuard&) = delete;
    LocaleGuard& operator=(const LocaleGuard&) = delete;

private:
    // A default-constructed QLocale is a copy of the default locale at that moment, which is the
    // one the destructor sets back.
    QLocale m_old;
};

TEST(StripboardCalendarDatesTest, AGridIsSixWeeksFromTheSundayOnOrBeforeTheFirst) {
    struct Case {
        // Some date of the month, not necessarily its first: the grid must depend on the month
        // alone.
        QDate month;
        QDate first;
        QDate last;
        // The cell of the month's first day, which is also how many days of the month before are
        // shown. 03/01/2025 is a Saturday, so its grid starts on 02/23 and the index is 6.
        int indexOfFirst;
    };
    const Case cases[] = {
        // February 2026 starts on a Sunday and has 28 days: two whole weeks of March follow.
        {QDate(2026, 2, 14), QDate(2026, 2, 1), QDate(2026, 3, 14), 0},
        // December is followed by January of the next year.
        {QDate(2026, 12, 30), QDate(2026, 11, 29), QDate(2027, 1, 9), 2},
        {QDate(2026, 3, 1), QDate(2026, 3, 1), QDate(2026, 4, 11), 0},
        {QDate(2025, 3, 3), QDate(2025, 2, 23), QDate(2025, 4, 5), 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month.toString().toStdString());
        const auto dates = StripboardCalendar::datesForMonth(c.month);
        EXPECT_EQ(dates.front(), c.first);
        EXPECT_EQ(dates.back(), c.last);
        // Together with the two ends this pins the grid to the month: a grid shifted by a week
        // would show another day here.
        EXPECT_EQ(dates[static_cast<size_t>(c.indexOfFirst)].day(), 1);
    }
    // One cell per date, also in a zone whose midnight of 09/05/2021 never happened.
    test::ZoneGuard zone("America/Santiago");
    // The grid starts on 08/29/2021, so 09/05 is at index 7. Dates stepped through local midnights
    // could repeat or skip one there.
    const auto dates = StripboardCalendar::datesForMonth(QDate(2021, 9, 1));
    for (size_t index = 1; index < dates.size(); ++index) {
        EXPECT_EQ(dates[index - 1].daysTo(dates[index]), 1) << index;
    }
}

class StripboardCalendarTest : public ::testing::Test {
protected:
    // Builds a board whose day 1 is 03/04/2026, holding one strip. A date's phase day number is
    // its distance from that start plus one, so 03/10 is day 7; the tests below rely on this sum.
    StripboardCalendarTest() {
        kestrin::Calendar calendar;
        calendar.setTitle(QStringLiteral("Spring"));
        calendar.setActiveFlag(1);
        calendar.setProductionUUID(f.production().productionUUID());
        // A constructor cannot use the ASSERT macros, which return from the function, so a failure
        // is recorded here and the setup goes on.
        EXPECT_TRUE(calendar.insertIntoDatabase(f.production(), true));
        f.addCalendarPhase(calendar.key(), f.productionPhaseUUID, QStringLiteral("03/04/2026"), 20);
        board = f.addBoard(QStringLiteral("Spring Board"), f.mainUnitUUID, calendar.key());
        firstDay = f.day(board, 1, 1);
        strip = f.addStrip(QStringLiteral("Scene 1"));
        placement = f.place(strip->key(), firstDay, 1);
    }

    // Asks the file rather than the calendar, so a drop counts only once it has been written.
    QString dayOfPlacement() {
        return f.text(
            "SELECT StripBoardDayUUID FROM tblStripBoardDayStrip WHERE "
            "StripBoardDayStripUUID = ?",
            {placement});
    }

    // Declared first because the constructor fills the other members through it. Members are
    // destroyed in reverse, so the strip is let go before the fixture and its production.
    CalendarViewsFixture f;
    QString board;
    QString firstDay;
    kestrin::StripPtr strip;
    QString placement;
};

TEST_F(StripboardCalendarTest, TheTitleNamesTheMonthShownInTheUsersLanguage) {
    LocaleGuard locale("en_US");
    StripboardCalendar calendar(f.production());
    // A date late in the month: the calendar keeps the first of the month instead, as checked
    // below. Kept as the 30th, the date would have no match in February when stepping through
    // months.
    calendar.setCurrentlyShowingMonth(QDate(2026, 12, 30));
    calendar.configureForMonth();
    EXPECT_EQ(calendar.monthTitle(), QStringLiteral("December 2026"));
    EXPECT_EQ(calendar.currentlyShowingMonth(), QDate(2026, 12, 1));
    // The steps cross the year's end in both directions: December to January 2027, then two back
    // to November 2026.
    calendar.nextMonth();
    EXPECT_EQ(calendar.monthTitle(), QStringLiteral("January 2027"));
    calendar.previousMonth();
    calendar.previousMonth();
    EXPECT_EQ(calendar.monthTitle(), QStringLiteral("November 2026"));
}

TEST_F(StripboardCalendarTest, PanesShowOnlyDatesWithShootDaysOfTheChosenBoard) {
    StripboardCalendar calendar(f.production());
    calendar.setCurrentlyShowingMonth(QDate(2026, 3, 1));
    calendar.configureForMonth();
    // March 2026 starts on a Sunday, so its grid has no days of February and 03/04 is cell 3.
    const int cell = calendar.indexOfDate(QDate(2026, 3, 4));
    ASSERT_GE(cell, 0);
    ASSERT_TRUE(calendar.paneAt(cell));
    EXPECT_EQ(calendar.paneAt(cell)->stripboardDayUUIDs(), QStringList{firstDay});
    EXPECT_TRUE(calendar.hasStripboardDays(cell));
    // 03/05 lies within the phase but the board has no day 2, so being inside the phase is not
    // enough for a pane.
    EXPECT_FALSE(calendar.paneAt(calendar.indexOfDate(QDate(2026, 3, 5))));

    // Choosing board A (of another calendar) leaves the date empty.
    const int boardA = calendar.indexOfStripBoardTitle(QStringLiteral("A"));
    ASSERT_GT(boardA, 0);
    // Until here no board was chosen and the day of Spring Board was shown. Each choice must take
    // effect without another call to configure the month.
    calendar.selectStripBoardIndex(boardA);
    EXPECT_FALSE(calendar.paneAt(cell));
    calendar.selectStripBoardIndex(calendar.indexOfStripBoardTitle(QStringLiteral("Spring Board")));
    EXPECT_TRUE(calendar.paneAt(cell));
}

// The month's panes are built from the records read for the whole month: each shows the rows a
// pane of its date built alone shows.
TEST_F(StripboardCalendarTest, TheMonthsPanesShowTheRowsOfPanesBuiltAlone) {
    const QString secondDay = f.day(board, 2, 2);
    const kestrin::StripPtr twoScenes = f.addStrip(QStringLiteral("Scene 2"));
    for (int scene = 0; scene < 2; ++scene) {
        kestrin::StripScene link;
        link.setStripUUID(twoScenes->key());
        // The link names a new scene key and no scene record is inserted, so the mark for several
        // scenes has to come from counting links.
        link.setSceneUUID(kestrin::stringWithUUID());
        ASSERT_TRUE(link.insertIntoDatabase(f.production(), true));
    }
    f.place(twoScenes->key(), firstDay, 2);
    const kestrin::StripPtr third = f.addStrip(QStringLiteral("Scene 3"));
    f.place(third->key(), secondDay, 1);
    const kestrin::StripPtr fourth = f.addStrip(QStringLiteral("Scene 4"));
    f.place(fourth->key(), firstDay, 3);
    // Two INT/EXT and DAY/NIGHT pairs with colours of their own; a pane's pair met again in the
    // next pane.
    const QString interior = kestrin::stringWithUUID();
    const QString exterior = kestrin::stringWithUUID();
    const QString night = kestrin::stringWithUUID();
    {
        // The colours are committed before a strip names the pairs and before the calendar reads
        // anything. The interior pair gets only a fill, the exterior pair only a border and a text
        // colour, so a mix-up of pairs or parts shows in the counts at the end.
        kestrin::UnitOfWork work(f.production());
        ASSERT_TRUE(kestrin::storeStripColor(f.production(), kestrin::StripColorPart::Background,
                                             interior, night, QColor(10, 20, 30), work));
        ASSERT_TRUE(kestrin::storeStripColor(f.production(), kestrin::StripColorPart::Border,
                                             exterior, night, QColor(40, 50, 60), work));
        ASSERT_TRUE(kestrin::storeStripColor(f.production(), kestrin::StripColorPart::Text,
                                             exterior, night, QColor(70, 80, 90), work));
        ASSERT_TRUE(work.commit());
    }
    // The third and fourth strips share the exterior pair but lie on different dates, which makes
    // the second pane meet a pair the first has already used.
    for (const auto& [placed, intExt] : {std::pair(twoScenes, interior), std::pair(third, exterior),
                                         std::pair(fourth, exterior)}) {
        placed->setIntExtUUID(intExt);
        placed->setDayNightUUID(night);
        ASSERT_TRUE(placed->save());
    }
    StripboardCalendar calendar(f.production());
    calendar.setCurrentlyShowingMonth(QDate(2026, 3, 1));
    calendar.configureForMonth();
    int panes = 0;
    int marked = 0;
    int fills = 0;
    int borders = 0;
    for (int cell = 0; cell < StripboardCalendar::kCellCount; ++cell) {
        // Null for a date without a pane. Those cells are skipped here, and the count of panes
        // below catches a pane that is missing.
        const CalendarDayPane* shown = calendar.paneAt(cell);
        if (!shown) {
            continue;
        }
        ++panes;
        // Built for the same date without the month's records, this pane has to read for itself
        // and serves as the reference.
        const CalendarDayPane alone(f.production(), nullptr,
                                    calendar.actualDates()[static_cast<size_t>(cell)]);
        // Stops the test on a mismatch, because the loop reads both panes by the same row index
        // and dereferences what it gets.
        ASSERT_EQ(shown->rowCount(), alone.rowCount()) << cell;
        for (int row = 0; row < shown->rowCount(); ++row) {
            const CalendarDayPaneRow& a = *shown->rowAt(row);
            const CalendarDayPaneRow& b = *alone.rowAt(row);
            EXPECT_EQ(a.kind, b.kind);
            EXPECT_EQ(a.text, b.text);
            EXPECT_EQ(a.stripBoardUUID, b.stripBoardUUID);
            EXPECT_EQ(a.fill, b.fill);
            EXPECT_EQ(a.border, b.border);
            EXPECT_EQ(a.textColor, b.textColor);
            // Rows without a placement compare as empty text, so a row that has one in only one of
            // the panes still fails.
            EXPECT_EQ(a.placement ? a.placement->key() : QString(),
                      b.placement ? b.placement->key() : QString());
            // Equal panes could both be wrong in the same way. These counts check the rows against
            // the colours and scenes set above.
            marked += a.text.endsWith(QStringLiteral(" *")) ? 1 : 0;
            fills += a.fill == QColor(10, 20, 30) ? 1 : 0;
            borders += a.border == QColor(40, 50, 60) && a.textColor == QColor(70, 80, 90) ? 1 : 0;
        }
    }
    // Only the strip of two scenes has the interior pair. The border count is 2 for the third and
    // fourth strips, and the panes are those of 03/04 and 03/05.
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(borders, 2);
    EXPECT_EQ(panes, 2);
    EXPECT_EQ(marked, 1);  // the strip of two scenes
}

// A row shows the strip as the placements' read gave it, which is what the strip's record gives
// (the rows filled again from the records after a change agree), or, for a strip the production
// holds, as it stands in memory, changes not yet saved included.
TEST_F(StripboardCalendarTest, RowsShowTheStripsRowOrTheRecordTheProductionHolds) {
    const kestrin::StripPtr lunch =
        f.addStrip(QStringLiteral("Lunch"), kestrin::kNonSceneStrip, QString());
    lunch->setScheduledTime(QStringLiteral("07:00:00"));
    lunch->setDurationMinutes(150);
    // Each colour sets a single channel and its alpha, and the others stay 0. A swap of channels
    // or of the three colours would therefore show: the fill must be exactly 200, 0, 0, 255.
    lunch->setStripColorRed(200);
    lunch->setStripColorAlpha(255);
    lunch->setBorderColorGreen(90);
    lunch->setBorderColorAlpha(255);
    lunch->setTextColorBlue(30);
    lunch->setTextColorAlpha(128);
    ASSERT_TRUE(lunch->save());
    const kestrin::StripPtr banner =
        f.addStrip(QStringLiteral("Company Move"), kestrin::kBannerStrip);
    const kestrin::StripPtr scene = f.addStrip(QStringLiteral("12"));
    // The row's text is joined from three records: the strip's title, a dash, then the titles of
    // the INT/EXT and of the location, giving "12-INT. Kitchen".
    kestrin::IntExt interior;
    interior.setTitle(QStringLiteral("INT."));
    ASSERT_TRUE(interior.insertIntoDatabase(f.production(), true));
    kestrin::SceneLocation kitchen;
    kitchen.setTitle(QStringLiteral("Kitchen"));
    ASSERT_TRUE(kitchen.insertIntoDatabase(f.production(), true));
    scene->setIntExtUUID(interior.key());
    scene->setSceneLocationUUID(kitchen.key());
    ASSERT_TRUE(scene->save());
    // The fixture's own strip has order 1 on this day, so these follow from 2.
    for (const auto& [placed, order] :
         {std::pair(lunch, 2), std::pair(banner, 3), std::pair(scene, 4)}) {
        f.place(placed->key(), firstDay, order);
    }

    StripboardCalendar calendar(f.production());
    calendar.setCurrentlyShowingMonth(QDate(2026, 3, 1));
    calendar.configureForMonth();
    CalendarDayPane* pane = calendar.paneAt(calendar.indexOfDate(QDate(2026, 3, 4)));
    ASSERT_TRUE(pane);
    // Captures the pane variable by reference, so after the month is configured again it reads
    // whichever pane the variable then points to. It returns a copy of the row, which keeps the
    // old look when the pane fills the row again.
    const auto rowOf = [&](const QString& stripUUID) {
        for (const CalendarDayPaneRow& row : pane->items()) {
            if (row.placement && row.placement->stripUUID() == stripUUID) {
                return row;
            }
        }
        // The lambda returns a row, so it cannot use an ASSERT. The failure is recorded and an
        // empty row lets the comparisons run on.
        ADD_FAILURE() << "no row of " << stripUUID.toStdString();
        return CalendarDayPaneRow();
    };
    EXPECT_EQ(rowOf(scene->key()).text, QStringLiteral("12-INT. Kitchen"));
    EXPECT_EQ(rowOf(lunch->key()).fill, QColor(200, 0, 0, 255));
    EXPECT_EQ(rowOf(lunch->key()).border, QColor(0, 90, 0, 255));
    EXPECT_EQ(rowOf(lunch->key()).textColor, QColor(0, 0, 30, 128));
    for (const kestrin::StripPtr& placed : {lunch, banner, scene, strip}) {
        SCOPED_TRACE(placed->title().toStdString());
        // Must be taken before the signal: it is the look from the month's read, and the next call
        // gives the one filled from the record.
        const CalendarDayPaneRow read = rowOf(placed->key());
        Q_EMIT f.production().changes<kestrin::StripChanges>().stripChanged(placed->key());
        const CalendarDayPaneRow refilled = rowOf(placed->key());
        EXPECT_EQ(read.text, refilled.text);
        EXPECT_EQ(read.stripType, refilled.stripType);
        EXPECT_EQ(read.fill, refilled.fill);
        EXPECT_EQ(read.border, refilled.border);
        EXPECT_EQ(read.textColor, refilled.textColor);
    }

    // Held and changed in memory, not saved: the month and a pane built alone show the change.
    const auto held = kestrin::retainRecordForUUID<kestrin::Strip>(f.production(), scene->key());
    ASSERT_TRUE(held);
    held->setTitle(QStringLiteral("13"));
    calendar.configureForMonth();
    // Fetched again after the month was configured, so that the lambda does not read through the
    // earlier pane.
    pane = calendar.paneAt(calendar.indexOfDate(QDate(2026, 3, 4)));
    ASSERT_TRUE(pane);
    EXPECT_EQ(rowOf(scene->key()).text, QStringLiteral("13-INT. Kitchen"));
    pane->refreshView();
    EXPECT_EQ(rowOf(scene->key()).text, QStringLiteral("13-INT. Kitchen"));
    // Gives back the record retained above, while the production is still there.
    kestrin::releaseRecords(f.production(), kestrin::RecordList<kestrin::Strip>{held}, false);
}

// A placement row's look is read when the row is first asked for, a few rows at a time: asked for
// from the last row up, each row shows its own strip as the file holds it (its time line, its own
// colours, its title for a banner, " *" for two or more live scenes) or, held, as it stands in
// memory; its height is known before.
TEST_F(StripboardCalendarTest, ALookReadWhenItsRowIsFirstAskedForIsItsStripsLook) {
    using kestrin::kBannerStrip;
    using kestrin::kNonSceneStrip;
    // Makes a strip with the live scene links first and then the deleted ones. With 1 and 1 the
    // strip has two links but one live scene, so it must not get the mark.
    const auto withScenes = [&](const QString& title, int live, int deleted) {
        const kestrin::StripPtr made = f.addStrip(title);
        for (int scene = 0; scene < live + deleted; ++scene) {
            kestrin::StripScene link;
            link.setStripUUID(made->key());
            link.setSceneUUID(kestrin::stringWithUUID());
            link.setDeletedFlag(scene < live ? 0 : 1);
            EXPECT_TRUE(link.insertIntoDatabase(f.production(), true));
        }
        return made;
    };
    const kestrin::StripPtr lunch = f.addStrip(QStringLiteral("Lunch"), kNonSceneStrip);
    lunch->setScheduledTime(QStringLiteral("07:00:00"));
    lunch->setDurationMinutes(90);
    lunch->setStripColorGreen(120);
    lunch->setStripColorAlpha(255);
    ASSERT_TRUE(lunch->save());
    const kestrin::StripPtr edited = f.addStrip(QStringLiteral("Saved"));
    // Uses the application's own time format, so the expected text does not depend on the locale
    // the test runs in.
    const auto timeText = [](int hour, int minute) {
        return SelectTimeViewController::shortTimeString(QTime(hour, minute));
    };
    struct Case {
        kestrin::StripPtr strip;
        QString text;
        // Expected height in units of a one-line row: 2 for the non-scene strips, whose text has a
        // second line for the time, even when no time is set.
        int heightFactor;
    };
    // Lunch starts at 07:00 and lasts 90 minutes, so its time line ends at 08:30. The edited strip
    // is saved as "Saved" but expected as "Held", the title it is given in memory further down.
    std::vector<Case> cases = {
        {withScenes(QStringLiteral("Two"), 2, 0), QStringLiteral("Two- *"), 1},
        {withScenes(QStringLiteral("One Left"), 1, 1), QStringLiteral("One Left-"), 1},
        {lunch, QStringLiteral("Lunch\n%1 to %2").arg(timeText(7, 0), timeText(8, 30)), 2},
        {f.addStrip(QStringLiteral("Wrap"), kNonSceneStrip), QStringLiteral("Wrap\nNo Time Set"),
         2},
        {f.addStrip(QStringLiteral("Company Move"), kBannerStrip), QStringLiteral("Company Move"),
         1},
        {edited, QStringLiteral("Held-"), 1},
    };
    // Eight plain strips bring the cases to 14, more than a few rows' worth, so that looks are
    // read in several goes. Their differing titles reveal a look given to the wrong row.
    for (int filler = 0; filler < 8; ++filler) {
        const QString title = QStringLiteral("Filler %1").arg(filler);
        cases.push_back({f.addStrip(title), title + QLatin1Char('-'), 1});
    }
    for (size_t index = 0; index < cases.size(); ++index) {
        // Order 1 belongs to the fixture's strip. Case 0 gets order 2 and lands in row 3, after
        // the unit row, the day row and that strip.
        f.place(cases[index].strip->key(), firstDay, static_cast<qint64>(index) + 2);
    }
    const auto held = kestrin::retainRecordForUUID<kestrin::Strip>(f.production(), edited->key());
    ASSERT_TRUE(held);
    held->setTitle(QStringLiteral("Held"));

    StripboardCalendar calendar(f.production());
    calendar.setCurrentlyShowingMonth(QDate(2026, 3, 1));
    calendar.configureForMonth();
    const CalendarDayPane* pane = calendar.paneAt(calendar.indexOfDate(QDate(2026, 3, 4)));
    ASSERT_TRUE(pane);
    // A unit row, a day row, the fixture's strip, then the cases.
    ASSERT_EQ(pane->rowCount(), static_cast<int>(cases.size()) + 3);
    // Heights are asked for before the first rowAt, since reading a look first would hide a height
    // that depends on it.
    for (size_t index = 0; index < cases.size(); ++index) {
        EXPECT_EQ(pane->rowHeightFactor(static_cast<int>(index) + 3), cases[index].heightFactor)
            << index;
    }
    // Starts at row 16 and ends at row 3, so the first look asked for is the last in the pane and
    // reading cannot rely on earlier rows having been filled.
    for (int row = pane->rowCount() - 1; row >= 3; --row) {
        const Case& c = cases[static_cast<size_t>(row - 3)];
        SCOPED_TRACE(c.text.toStdString());
        const CalendarDayPaneRow* shown = pane->rowAt(row);
        ASSERT_TRUE(shown && shown->placement);
        EXPECT_EQ(shown->placement->stripUUID(), c.strip->key());
        EXPECT_EQ(shown->text, c.text);
    }
    // Row 5 is case 2, Lunch, with the green and alpha set above and its other channels 0.
    EXPECT_EQ(pane->rowAt(5)->fill, QColor(0, 120, 0, 255));
    // A pane built alone reads from the first row down: the same rows.
    const CalendarDayPane alone(f.production(), nullptr, QDate(2026, 3, 4));
    ASSERT_EQ(alone.rowCount(), pane->rowCount());
    for (int row = 0; row < pane->rowCount(); ++row) {
        // Here items() takes the lone pane's rows as a whole, while the month's pane was read row
        // by row. Both ways must end in the same text and fill.
        EXPECT_EQ(alone.items()[static_cast<size_t>(row)].text, pane->rowAt(row)->text) << row;
        EXPECT_EQ(alone.items()[static_cast<size_t>(row)].fill, pane->rowAt(row)->fill) << row;
    }
    kestrin::releaseRecords(f.production(), kestrin::RecordList<kestrin::Strip>{held}, false);
}

// A row already shown reads its strip again when a change of the strip is announced: the file's
// new title, and its INT/EXT and DAY/NIGHT pair's colour as the file now holds it.
TEST_F(StripboardCalendarTest, AnAnnouncedStripChangeShowsTheStripsNewLook) {
    const QString interior = kestrin::stringWithUUID();
    const QString day = kestrin::stringWithUUID();
    // Each call commits its own unit of work, so the second replaces the first colour in the file.
    // A failed ASSERT leaves only the lambda; the colour checks below would then fail.
    const auto colorPair = [&](const QColor& color) {
        kestrin::UnitOfWork work(f.production());
        ASSERT_TRUE(kestrin::storeStripColor(f.production(), kestrin::StripColorPart::Background,
                                             interior, day, color, work));
        ASSERT_TRUE(work.commit());
    };
    colorPair(QColor(10, 20, 30));
    strip->setIntExtUUID(interior);
    strip->setDayNightUUID(day);
    ASSERT_TRUE(strip->save());
    StripboardCalendar calendar(f.production());
    calendar.setCurrentlyShowingMonth(QDate(2026, 3, 1));
    calendar.configureForMonth();
    // This pane is kept to the end and the month is not configured again, so a new look can only
    // come from the row being read again.
    const CalendarDayPane* pane = calendar.paneAt(calendar.indexOfDate(QDate(2026, 3, 4)));
    ASSERT_TRUE(pane);
    const auto rowOfStrip = [&] {
        for (const CalendarDayPaneRow& row : pane->items()) {
            if (row.placement && row.placement->stripUUID() == strip->key()) {
                return row;
            }
        }
        ADD_FAILURE() << "no row of the strip";
        return CalendarDayPaneRow();
    };
    // Only the start of the text is compared, up to and including the dash, which keeps "Scene
    // 1A-" from passing for "Scene 1-".
    EXPECT_TRUE(rowOfStrip().text.startsWith(QStringLiteral("Scene 1-")));
    EXPECT_EQ(rowOfStrip().fill, QColor(10, 20, 30));

    // The new colour and the new title are both in the file before the change is announced,
    // because the announcement is what makes the row read them.
    colorPair(QColor(40, 50, 60));
    strip->setTitle(QStringLiteral("Scene 1A"));
    ASSERT_TRUE(strip->save());
    Q_EMIT f.production().changes<kestrin::StripChanges>().stripChanged(strip->key());
    EXPECT_TRUE(rowOfStrip().text.startsWith(QStringLiteral("Scene 1A-")));
    EXPECT_EQ(rowOfStrip().fill, QColor(40, 50, 60));
}

TEST_F(StripboardCalendarTest, AStripDroppedAfterTheLastDayMakesTheMissingDays) {
    // This locale writes the day before the month. The date in the drag text must not follow it,
    // or 03/04/2026 could be taken for 3 April.
    LocaleGuard locale("en_GB");
    StripboardCalendar calendar(f.production());
    calendar.setCurrentlyShowingMonth(QDate(2026, 3, 1));
    calendar.configureForMonth();
    const int target = calendar.indexOfDate(QDate(2026, 3, 10));
    const QString text =
        CalendarDragItem::placementText(false, board, placement, 1, QDate(2026, 3, 4));
    // Asked first, as during a drag: the cell must accept the text for the drop below to mean
    // anything.
    ASSERT_TRUE(calendar.cellAcceptsDrop(target, text));
    calendar.dropOnCell(target, text);

    // 03/10 is six days after the phase start on 03/04, hence day 7.
    EXPECT_EQ(f.integer("SELECT PhaseDayNumber FROM tblStripBoardDay WHERE StripBoardDayUUID = ?",
                        {dayOfPlacement()}),
              7);
    // Days 2 to 6 were made without accounting numbers; day 7 follows the last numbered day.
    EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblStripBoardDay WHERE StripBoardUUID = ? AND "
                        "DeletedFlag = 0 AND PhaseDayNumber BETWEEN 2 AND 6 AND "
                        "AccountingDayNumber = 0",
                        {board}),
              5);
    // Day 1 counts as 1 and the days made between count 0, so the next number is 2 and not 7.
    EXPECT_EQ(f.integer("SELECT AccountingDayNumber FROM tblStripBoardDay WHERE "
                        "StripBoardDayUUID = ?",
                        {dayOfPlacement()}),
              2);
    // The source date lost its pane, the target date has one.
    EXPECT_TRUE(calendar.paneAt(target));
}

TEST_F(StripboardCalendarTest, AStripDroppedIntoAGapGetsTheDayOfItsDate) {
    // The board has days 1 and 10; 03/08/2026 is day 5, not the day after the board's last.
    f.day(board, 10, 6);
    StripboardCalendar calendar(f.production());
    calendar.setCurrentlyShowingMonth(QDate(2026, 3, 1));
    calendar.configureForMonth();
    const int target = calendar.indexOfDate(QDate(2026, 3, 8));
    // Calls the move by placement and cell index directly, without a drag text.
    calendar.draggingCustomViewWantsToMoveStripBoardDayStripUUID(placement, target);
    EXPECT_EQ(f.integer("SELECT PhaseDayNumber FROM tblStripBoardDay WHERE StripBoardDayUUID = ?",
                        {dayOfPlacement()}),
              5);
    // The number follows day 1, the last counted day before the gap. Day 10 holds 6 but comes
    // later, so it does not lead to 7.
    EXPECT_EQ(f.integer("SELECT AccountingDayNumber FROM tblStripBoardDay WHERE "
                        "StripBoardDayUUID = ?",
                        {dayOfPlacement()}),
              2);
}

TEST_F(StripboardCalendarTest, DropsBeforeThePhaseOrOfUnknownThingsChangeNothing) {
    StripboardCalendar calendar(f.production());
    calendar.setCurrentlyShowingMonth(QDate(2026, 3, 1));
    calendar.configureForMonth();
    // The date just before the phase start, which would be day 0.
    const int before = calendar.indexOfDate(QDate(2026, 3, 3));
    // Day 9 of the phase, a date that could take a strip. What is dropped there is refused for its
    // text and not for the date.
    const int after = calendar.indexOfDate(QDate(2026, 3, 12));
    const int source = calendar.indexOfDate(QDate(2026, 3, 4));
    // The first text is valid and fails only on the date before the phase. The others fail on
    // their content: a cell outside the 42 of the grid, something that is not a number, an unknown
    // placement, the wrong board, or a text of another kind.
    const QStringList refused = {
        CalendarDragItem::placementText(false, board, placement, 1, QDate(2026, 3, 4)),
        QStringLiteral("CalendarDay:99"),
        QStringLiteral("CalendarDay:-1"),
        QStringLiteral("CalendarDay:x"),
        QStringLiteral("CalendarStrip:%1:no-such-placement:0:03/04/2026").arg(board),
        // The placement is not on the board the text names.
        CalendarDragItem::placementText(false, f.boardA, placement, 1, QDate(2026, 3, 4)),
        QStringLiteral("CalendarBanner"),
        QStringLiteral("plain text"),
    };
    // Counts the days of all boards, so a day made on the wrong board would be noticed too.
    const qint64 days = f.integer("SELECT COUNT(*) FROM tblStripBoardDay");
    for (const QString& text : refused) {
        SCOPED_TRACE(text.toStdString());
        // Only the text naming the right board and placement goes to the early date. The one
        // naming board A starts differently and goes to the later date, where the board is the
        // only reason to refuse it.
        const int target =
            text.startsWith(QStringLiteral("CalendarStrip:%1:%2").arg(board, placement)) ? before
                                                                                         : after;
        EXPECT_FALSE(calendar.cellAcceptsDrop(target, text));
        // The drop is made in spite of the refusal: it has to check for itself and must not rely
        // on having been asked first.
        calendar.dropOnCell(target, text);
        EXPECT_EQ(dayOfPlacement(), firstDay);
        EXPECT_EQ(f.integer("SELECT COUNT(*) FROM tblStripBoardDay"), days);
    }
    // A day dragged onto itself is refused.
    EXPECT_FALSE(calendar.cellAcceptsDrop(source, CalendarDragItem::dayText(source)));
    // Cells run from 0 to 41, so 42 is the first index past the grid.
    EXPECT_FALSE(calendar.draggingCustomViewCanMoveDayAtIndex(source, 42));
}

TEST_F(StripboardCalendarTest, ADateDraggedOntoAnEmptyDateMovesItsStripsThere) {
    StripboardCalendar calendar(f.production());
    calendar.setCurrentlyShowingMonth(QDate(2026, 3, 1));
    calendar.configureForMonth();
    const int source = calendar.indexOfDate(QDate(2026, 3, 4));
    const int target = calendar.indexOfDate(QDate(2026, 3, 6));
    // The text of a dragged date carries a cell index and no date, so it has meaning only for the
    // month now shown.
    const QString text = CalendarDragItem::dayText(source);
    ASSERT_TRUE(calendar.cellAcceptsDrop(target, text));
    calendar.dropOnCell(target, text);
    // No day on the target date: it is made, and the strip goes there, never to an empty key.
    EXPECT_EQ(f.integer("SELECT PhaseDayNumber FROM tblStripBoardDay WHERE StripBoardDayUUID = ?",
                        {dayOfPlacement()}),
              3);
    EXPECT_FALSE(calendar.paneAt(source));
    EXPECT_TRUE(calendar.paneAt(target));
    // Before the phase start a date move is refused.
    EXPECT_FALSE(calendar.cellAcceptsDrop(calendar.indexOfDate(QDate(2026, 3, 1)),
                                          CalendarDragItem::dayText(target)));
}

}  // namespace
}  // namespace tarvo
