// The "Strips" tab: the day's strips and banners in stripboard order with their row heights and
// the stripboard's compact looks, the step-through list without banners, and a screenshot of
// every tab of the window.

#include "app/callsheet_editor/call_sheet_strip_rows.h"
#include "app/callsheet_editor/call_sheet_strips_view_controller.h"
#include "app/callsheet_editor/call_sheet_tabs.h"
#include "app/callsheet_editor/call_sheet_view_controller.h"
#include "app/common/schedule_colors.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "app/stripboard/skinny_strip_layout.h"
#include "brannock/import/production_reload.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/date_display_texts.h"
#include "kestrin/core/repository.h"
#include "kestrin/core/stored_text_forms.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "kestrin/stripboards/strip_style_changes.h"
#include "kestrin/strips/location_record.h"
#include "kestrin/strips/strip_changes.h"
#include "kestrin/strips/strip_schedule_dates.h"
#include "support/app/model_checking.h"
#include "support/app/pixels_other_than.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QColor>
#include <QDate>
#include <QFontMetricsF>
#include <QImage>
#include <QListView>
#include <QPixmap>
#include <QTest>
#include <cmath>

namespace tarvo {
namespace {

// Seeds one day with three strips whose sort order differs from the order they are inserted in:
// the banner has 1, the scene 2 and the other 3. The tests lean on the resulting rows, so row 0 is
// the banner, row 1 the scene and row 2 the non-scene strip. Rows changed through SQL before
// load() are what the pane reads first; changes made after it need an announcement, a refresh or a
// fresh read of the production to show.
class StripsFixture : public test::CallSheetEditorFixture {
public:
    StripsFixture() {
        // The day comes first because the placement rows below bind its key. It is phase day 4
        // with accounting number 4, which gives the title "Day 4" and a date on a Thursday.
        day = addDay(4, 4);
        // The types are 1 for a scene, 2 for a banner and 3 for a non-scene strip. The scene's 11
        // eighths are one whole page of 8 and 3 over, shown as "1 3/8". Its default-colours flag
        // is 0, unlike the other two, so it can take a colour from the strip colour table.
        file().execute(
            "INSERT INTO tblStrip (StripUUID, StripType, Title, StripEighths, "
            "UsingDefaultColorsFlag) VALUES ('scene', 1, 'Sc. 12 INT. KITCHEN', 11, 0), "
            "('banner', 2, 'Company move', 0, 1), ('other', 3, 'Travel', 0, 1)");
        file().execute(
            "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
            "StripUUID, SortOrder) VALUES ('p1', ?, 'scene', 2), ('p2', ?, 'banner', 1), ('p3', "
            "?, 'other', 3)",
            {day->key(), day->key(), day->key()});
    }
    // The pane on the fixture's day, as the window shows it.
    void load(CallSheetStripsViewController& pane, test::TestPaneHost& host) {
        // The host and the board are set before the day, so that the pane has both when it is
        // given the day whose strips it lists.
        pane.setCallSheetViewController(&host);
        pane.setStripBoard(
            kestrin::getRecordForUUID<kestrin::StripBoard>(production(), stripBoardUUID));
        pane.setStripBoardDay(day);
    }

    kestrin::StripBoardDayPtr day;
};

TEST(CallSheetStripsTest, TheDaysStripsListInBoardOrderAndBannersOpenNothing) {
    StripsFixture fixture;
    test::TestPaneHost host(&fixture.production());
    CallSheetStripsViewController pane;
    fixture.load(pane, host);
    ASSERT_EQ(pane.strips().size(), 3u);
    EXPECT_EQ(pane.strips()[0]->stripUUID(), QStringLiteral("banner"));
    // The banner is 30 high and the scene 36, read through the size hint that the list view lays
    // its rows out with.
    EXPECT_EQ(pane.tvStrips()->model()->index(0, 0).data(Qt::SizeHintRole).toSize().height(), 30);
    EXPECT_EQ(pane.tvStrips()->model()->index(1, 0).data(Qt::SizeHintRole).toSize().height(), 36);
    // Stepping through leaves out the banner but keeps the board's order of the rest.
    EXPECT_EQ(pane.stepThroughStripUUIDs(), QStringList({"scene", "other"}));
    EXPECT_EQ(pane.stepThroughTitle(), QStringLiteral("Call Sheet - Main Unit Day 4"));
    // Row 0 is the banner and row 7 lies beyond the three rows; both are refused with false, while
    // the scene on row 1 opens.
    EXPECT_FALSE(pane.openStrip(0));
    EXPECT_TRUE(pane.openStrip(1));
    EXPECT_FALSE(pane.openStrip(7));
    pane.cleanHouse();
    EXPECT_TRUE(pane.strips().empty());
}

TEST(CallSheetStripsTest, RowHeightsGoByStripTypeHoweverLongTheTexts) {
    StripsFixture fixture;
    // The sentence has 33 characters with its last space, so twelve of them make 396, far more
    // than one line of the row can hold.
    fixture.file().execute(
        "UPDATE tblStrip SET Description = ? WHERE StripUUID = 'scene'",
        {QString(QStringLiteral("A long description of the scene. ")).repeated(12)});
    test::TestPaneHost host(&fixture.production());
    CallSheetStripsViewController pane;
    fixture.load(pane, host);
    // The cast is unchecked: it holds as long as the pane's list has this model itself and no
    // proxy in front of it. The tests need the model's own type to read look().
    const auto& rows = static_cast<const CallSheetStripRowsModel&>(*pane.tvStrips()->model());
    // Without a stripboard height above 36 the next check would prove nothing, as the tab's fixed
    // height and the stripboard's would agree.
    ASSERT_GT(rows.look(1).height, 36);  // what the stripboard would give it
    EXPECT_EQ(rows.index(1, 0).data(Qt::SizeHintRole).toSize().height(), 36);
    EXPECT_EQ(rows.index(2, 0).data(Qt::SizeHintRole).toSize().height(), 36);
    // A type of no known kind keeps its own height.
    EXPECT_EQ(CallSheetStripRowsModel::rowHeight(7, 44), 44);

    // The description shows its first line, elided, and nothing of a second at the row's foot:
    // its place is 68 points into the body (after the 14-point selection margin), 18 down.
    pane.resize(1100, 300);
    pane.show();
    QListView& list = *pane.tvStrips();
    // The view gives no valid rectangle for a row until it has been laid out, so the geometry
    // below is read after the wait.
    ASSERT_TRUE(
        test::waitFor([&] { return list.visualRect(list.model()->index(1, 0)).isValid(); }));
    const QRect row = list.visualRect(list.model()->index(1, 0));
    const ColorScheme scheme = rows.look(1).scheme;
    // The first line of text ends at this y. With a line spacing of 14.2, rounded up to 15, it is
    // 34 below the row's top, which leaves the last 2 pixels of a 36-pixel row to look at.
    const int below =
        row.top() + 1 + 18 +
        static_cast<int>(std::ceil(QFontMetricsF(SkinnyStripLayout::font(false)).lineSpacing()));
    // The area starts 2 points inside the description's place. QRect::bottom() is the last row of
    // pixels inside the rectangle, hence the 1 added to the height.
    const QRect under(row.left() + 14 + 70, below, 290, row.bottom() - below + 1);
    // Besides the fill and the border, a light grey is allowed; a pixel of any other colour here
    // would be part of a second line of text.
    EXPECT_EQ(test::pixelsOtherThan(list.viewport()->grab().toImage(), under,
                                    {scheme.fill, scheme.border, QColor(211, 211, 211)}),
              0);
    test::saveScreenshot(&pane, QStringLiteral("callsheet_editor/strips_long_description"));
}

TEST(CallSheetStripsTest, RowsTakeTheStripboardsCompactLookOfEachStrip) {
    StripsFixture fixture;
    // The colour belongs to the pair of 'ie' and 'dn', so the scene must be given both keys below
    // before its row can match it.
    fixture.file().execute(
        "INSERT INTO tblStripStripColor (StripStripColorUUID, IntExtUUID, DayNightUUID, Red, "
        "Green, Blue, Alpha, DeletedFlag) VALUES ('c1', 'ie', 'dn', 10, 20, 30, 255, 0)");
    fixture.file().execute(
        "UPDATE tblStrip SET IntExtUUID = 'ie', DayNightUUID = 'dn', Description = 'Eggs' WHERE "
        "StripUUID = 'scene'");
    // The non-scene strip follows the production's default colours, whose red is changed.
    fixture.file().execute("UPDATE tblStrip SET StripColorRed = 1 WHERE StripUUID = 'other'");
    // The setting is stored as text with a decimal part and must come back as the whole number
    // 120. The strip's own red of 1, set just above, is there to show that the default wins over
    // it.
    kestrin::setSettingValueForKey(fixture.production(), QStringLiteral("120.0"),
                                   QString::fromLatin1(kestrin::TRNonSceneBackgroundColorRed));
    test::TestPaneHost host(&fixture.production());
    CallSheetStripsViewController pane;
    fixture.load(pane, host);
    const auto& rows = static_cast<const CallSheetStripRowsModel&>(*pane.tvStrips()->model());
    ASSERT_EQ(rows.rowCount(), 3);
    EXPECT_EQ(rows.look(1).scheme.fill, QColor(10, 20, 30));
    // The compact texts are optional, so their presence is asserted before they are dereferenced.
    ASSERT_TRUE(rows.look(1).skinny);
    EXPECT_EQ(rows.look(1).skinny->description, QStringLiteral("Eggs"));
    EXPECT_EQ(rows.look(1).skinny->pages, QStringLiteral("1 3/8"));
    EXPECT_EQ(rows.look(2).scheme.fill.red(), 120);
    EXPECT_EQ(rows.look(0).title, QStringLiteral("Company move"));
    EXPECT_EQ(rows.look(0).height, 30);
}

// A row follows the announcements a strip row heeds: the strip changed, its title, its length,
// the production's strip colours.
TEST(CallSheetStripsTest, RowsFollowTheStripsAnnouncedChanges) {
    StripsFixture fixture;
    fixture.file().execute(
        "INSERT INTO tblStripStripColor (StripStripColorUUID, IntExtUUID, DayNightUUID, Red, "
        "Green, Blue, Alpha, DeletedFlag) VALUES ('c1', 'ie', 'dn', 10, 20, 30, 255, 0)");
    fixture.file().execute(
        "UPDATE tblStrip SET IntExtUUID = 'ie', DayNightUUID = 'dn' WHERE StripUUID = 'scene'");
    test::TestPaneHost host(&fixture.production());
    CallSheetStripsViewController pane;
    fixture.load(pane, host);
    const auto& rows = static_cast<const CallSheetStripRowsModel&>(*pane.tvStrips()->model());
    ASSERT_TRUE(rows.look(1).skinny);
    const kestrin::StripPtr scene =
        kestrin::getRecordForUUID<kestrin::Strip>(fixture.production(), QStringLiteral("scene"));
    // The test emits the signals by hand, each after a save, so that a row reading its strip again
    // finds the new value. Each signal is paired with a different field, which shows that the row
    // answers to that signal and not to an earlier one.
    auto& strips = fixture.production().changes<kestrin::StripChanges>();
    scene->setDescription(QStringLiteral("Toast"));
    ASSERT_TRUE(scene->save());
    Q_EMIT strips.stripChanged(QStringLiteral("scene"));
    EXPECT_EQ(rows.look(1).skinny->description, QStringLiteral("Toast"));
    scene->setTitle(QStringLiteral("Sc. 13"));
    ASSERT_TRUE(scene->save());
    Q_EMIT strips.stripTitleChanged(QStringLiteral("scene"));
    EXPECT_EQ(rows.look(1).skinny->title, QStringLiteral("Sc. 13"));
    scene->setStripEighths(8);
    ASSERT_TRUE(scene->save());
    Q_EMIT strips.stripEighthsChanged(QStringLiteral("scene"));
    EXPECT_EQ(rows.look(1).skinny->pages, kestrin::stringWithPages(8));
    // This write goes past the records and names no strip. The row can learn of it from the
    // production-wide colour signal alone.
    fixture.file().execute("UPDATE tblStripStripColor SET Red = 99");
    Q_EMIT fixture.production()
        .changes<kestrin::StripStyleChanges>()
        .productionStripColorsChanged();
    EXPECT_EQ(rows.look(1).scheme.fill.red(), 99);
}

// A script import writes on a connection of its own and the production is read again after it:
// the tab reads the day's strips anew, so that it shows the eighths the file now holds and not
// those of the records that left the cache.
TEST(CallSheetStripsTest, TheRowsShowTheStripsAsTheFileHoldsThemAfterAnImport) {
    StripsFixture fixture;
    test::TestPaneHost host(&fixture.production());
    CallSheetStripsViewController pane;
    fixture.load(pane, host);
    const auto& rows = static_cast<const CallSheetStripRowsModel&>(*pane.tvStrips()->model());
    ASSERT_TRUE(rows.look(1).skinny);
    ASSERT_EQ(rows.look(1).skinny->pages, kestrin::stringWithPages(11));
    // A second connection changes the file behind the production's back, so the records it has
    // loaded still hold 11 eighths at this point.
    sqlite3* importing = nullptr;
    ASSERT_EQ(sqlite3_open(fixture.file().path().toUtf8().constData(), &importing), SQLITE_OK);
    // Outside a transaction SQLite commits the statement by itself, so the change is in the file
    // before the connection closes and the production reads again.
    EXPECT_EQ(sqlite3_exec(importing,
                           "UPDATE tblStrip SET StripEighths = 21, Description = 'Cut back' "
                           "WHERE StripUUID = 'scene'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(importing);
    // The pane is not asked to refresh: the model reference taken before must show the new values
    // through this call alone.
    brannock::takeInCommittedImport(fixture.production());
    ASSERT_EQ(rows.rowCount(), 3);
    ASSERT_TRUE(rows.look(1).skinny);
    EXPECT_EQ(rows.look(1).skinny->pages, kestrin::stringWithPages(21));
    EXPECT_EQ(rows.look(1).skinny->description, QStringLiteral("Cut back"));
    // The pane's own records are checked as well as the row texts, since the two could differ if
    // one of them kept the old strip.
    EXPECT_EQ(pane.strips()[1]->stripEighths(), 21);
    pane.resize(1100, 160);
    pane.show();
    QListView& list = *pane.tvStrips();
    ASSERT_TRUE(
        test::waitFor([&] { return list.visualRect(list.model()->index(1, 0)).isValid(); }));
    test::saveScreenshot(&pane, QStringLiteral("callsheet_editor/strips_after_import"));
}

TEST(CallSheetStripsTest, AStripsCautionButtonShowsItsConflictsOnTheDaysDate) {
    StripsFixture fixture;
    // The kitchen is closed on the weekday of the day's date.
    const QString date = kestrin::scheduledDateForStripUUIDInStripBoardUUID(
        fixture.production(), QStringLiteral("scene"), fixture.stripBoardUUID);
    // The closed weekday set below is Thursday, so the conflict exists only if the day falls on
    // one. A change to the fixture's calendar stops the test here and not at a puzzling missing
    // alert.
    ASSERT_EQ(QDate::fromString(date, QStringLiteral("MM/dd/yyyy")).dayOfWeek(), Qt::Thursday);
    auto kitchen = std::make_shared<kestrin::Location>();
    kitchen->setLocationName(QStringLiteral("Kitchen"));
    kitchen->setThursdayFlag(0);
    ASSERT_TRUE(kitchen->insertIntoDatabase(fixture.production(), true));
    // The location's key is read after its insert, and the strip is tied to it before the pane
    // loads the day.
    fixture.file().execute("UPDATE tblStrip SET LocationUUID = ? WHERE StripUUID = 'scene'",
                           {kitchen->key()});
    test::TestPaneHost host(&fixture.production());
    CallSheetStripsViewController pane;
    fixture.load(pane, host);
    pane.resize(900, 300);
    pane.show();
    QListView& list = *pane.tvStrips();
    // Waiting for the last of the three rows means that the rows above it have their places too.
    ASSERT_TRUE(
        test::waitFor([&] { return list.visualRect(list.model()->index(2, 0)).isValid(); }));
    // The delegate works out the button's rectangle from the row's. Both are in viewport
    // coordinates, so the click is sent to the viewport and not to the list.
    QTest::mouseClick(
        list.viewport(), Qt::LeftButton, Qt::NoModifier,
        ScheduleRowDelegate::cautionButtonRect(list.visualRect(list.model()->index(1, 0)))
            .center());
    ASSERT_TRUE(pane.alert());
    EXPECT_EQ(pane.alert()->title(), QStringLiteral("Scheduling Conflicts"));
    EXPECT_EQ(pane.alert()->message(),
              "Kitchen: Not available on " + kestrin::localizedWeekdayFromDate(date));
    // The banner and the non-scene strip away from the kitchen have no caution.
    EXPECT_EQ(pane.showCautions(0), nullptr);
    EXPECT_EQ(pane.showCautions(2), nullptr);
}

TEST(CallSheetStripsTest, EveryTabOfTheWindowDrawsOffscreen) {
    StripsFixture fixture;
    CallSheetViewController window(fixture.production(), nullptr);
    window.resize(1100, 800);
    window.setStripBoardDay(fixture.day);
    window.show();
    for (const CallSheetTab& tab : callSheetTabs()) {
        window.tabSegmentChanged(tab.segment);
        // The segment is padded to two digits, so segment 3 is saved as "tab_03" and the pictures
        // sort in tab order past 9.
        const test::Screenshot shot = test::saveScreenshot(
            &window,
            QStringLiteral("callsheet_editor/tab_%1").arg(tab.segment, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(shot.size, QSize(1100, 800)) << tab.label.toStdString();
        EXPECT_TRUE(shot.shows(tab.label));
    }
    window.cleanHouse();
}

TEST(CallSheetStripsTest, TheRowsModelHoldsThroughARefreshWithAStripAddedAndTheCleanUp) {
    StripsFixture fixture;
    test::TestPaneHost host(&fixture.production());
    CallSheetStripsViewController pane;
    fixture.load(pane, host);
    // The same model pointer is used from start to end: the refresh and the clean-up must change
    // the rows inside this model, as a replacement would escape the checks.
    QAbstractItemModel* model = pane.tvStrips()->model();
    ASSERT_EQ(model->rowCount(), 3);
    // The added row and the emptying both happen inside the checked callback, so the model's
    // announcements are watched while it grows from 3 to 4 rows and then falls to 0.
    test::checkModelThrough(model, [&] {
        fixture.file().execute(
            "INSERT INTO tblStrip (StripUUID, StripType, Title, StripEighths) VALUES ('late', 1, "
            "'Sc. 13 EXT. YARD', 4)");
        fixture.file().execute(
            "INSERT INTO tblStripBoardDayStrip (StripBoardDayStripUUID, StripBoardDayUUID, "
            "StripUUID, SortOrder) VALUES ('p4', ?, 'late', 4)",
            {fixture.day->key()});
        // The SQL above announces nothing to the pane, so the fourth strip appears through this
        // call.
        pane.refreshStrips();
        EXPECT_EQ(model->rowCount(), 4);
        pane.cleanHouse();
    });
    EXPECT_EQ(model->rowCount(), 0);
}

}  // namespace
}  // namespace tarvo
