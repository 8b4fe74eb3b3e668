// The shell opens a shoot day's call-sheet window through its route: once per day, on the
// "Production" tab for a production report, and the window gives its records back on close.
// The logo window's records and the two-section container's sizes are checked here too.

#include "app/callsheet_editor/call_sheet_logo.h"
#include "app/callsheet_editor/call_sheet_strips_view_controller.h"
#include "app/callsheet_editor/call_sheet_tabs.h"
#include "app/callsheet_editor/call_sheet_view_controller.h"
#include "app/callsheet_editor/call_sheet_window_controller.h"
#include "app/callsheet_panels/cast_crew_view_controller.h"
#include "app/common/call_sheet_window_route.h"
#include "app/shell/app_controller.h"
#include "app/shell/command_registry.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/strip_window.h"
#include "app/stripboard/schedule_row_delegate.h"
#include "call_sheet_editor_fixture.h"
#include "kestrin/core/repository.h"
#include "kestrin/notes/attachment_record.h"
#include "kestrin/records/strip.h"
#include "kestrin/records/strip_board.h"
#include "kestrin/records/strip_board_day.h"
#include "kestrin/records/strip_board_day_strip.h"
#include "kestrin/settings/production_setting_keys.h"
#include "kestrin/settings/production_settings.h"
#include "support/app/document_windows.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>
#include <QListView>
#include <QTest>

namespace tarvo::test {
namespace {

// A production made and opened in the shell, with the board "Main Unit" and its first two days.
class CallSheetRoutesTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests may use the document
    // without checking it again.
    void SetUp() override {
        const QString path = shell.makeProductionFile(QStringLiteral("Shoot.tarvo"));
        ASSERT_FALSE(path.isEmpty());
        document = shell.documents().openDocumentWithPath(path);
        ASSERT_TRUE(document);
        kestrin::Production& production = *document->currentProduction();
        kestrin::StripBoard board;
        board.setTitle(QStringLiteral("Main Unit"));
        ASSERT_TRUE(board.insertIntoDatabase(production, true));
        // Inserts the fixture's own members through pointers, so their keys can be used for routes
        // later; the comparison with &first gives day numbers 1 and 2.
        for (kestrin::StripBoardDay* day : {&first, &second}) {
            day->setStripBoardUUID(board.key());
            day->setPhaseDayNumber(day == &first ? 1 : 2);
            ASSERT_TRUE(day->insertIntoDatabase(production, true));
        }
    }

    ShellFixture shell;
    // A plain pointer obtained from the shell's document controller; the fixture does not delete
    // it.
    Document* document = nullptr;
    kestrin::StripBoardDay first;
    kestrin::StripBoardDay second;
};

// Three routes for two days leave two windows. The production-report route for the first day finds
// that day's window open and reuses it.
TEST_F(CallSheetRoutesTest, ADayOpensOneWindowAndAProductionReportOpensOnProduction) {
    EXPECT_EQ(document->openWindow(callSheetRouteForStripBoardDay(first.key())),
              RouteResult::Opened);
    EXPECT_EQ(document->openWindow(callSheetRouteForProductionReportForStripBoardDay(first.key())),
              RouteResult::Reused);
    EXPECT_EQ(document->openWindow(callSheetRouteForProductionReportForStripBoardDay(second.key())),
              RouteResult::Opened);
    const auto windows = openWindowsOf<CallSheetWindowController>(*document);
    ASSERT_EQ(windows.size(), 2u);
    // The reused window is still on "Strips": the report route picks the tab when it opens a
    // window, not when it finds one.
    EXPECT_EQ(windows[0]->contentViewController()->selectedSegment(), kCallSheetStripsSegment);
    EXPECT_EQ(windows[1]->contentViewController()->selectedSegment(), kCallSheetProductionSegment);
    EXPECT_TRUE(windows[0]->windowTitle().startsWith(document->baseFileName() +
                                                     QStringLiteral(" - Call Sheet - ")));
    windows[0]->close();
    // Closing the first day's window must leave the second window's day in place.
    EXPECT_EQ(windows[1]->contentViewController()->stripBoardDay()->key(), second.key());
    EXPECT_TRUE(shell.app().commands().find(QStringLiteral("callSheetLogo")));
}

// On the "Strips" tab each scene and non-scene strip row's open button opens that strip in the
// strip window; a banner row has none.
TEST_F(CallSheetRoutesTest, EachStripRowsOpenButtonOpensItsStrip) {
    kestrin::Production& production = *document->currentProduction();
    const kestrin::StripBoardDay& day = first;
    QStringList strips;
    qint64 order = 0;
    // Type 2 comes first, so row 0 is the banner without a button, and types 1 and 3 fill rows 1
    // and 2.
    for (const auto& [title, type] :
         {std::pair{"Move", 2}, std::pair{"12", 1}, std::pair{"Rig", 3}}) {
        kestrin::Strip strip;
        strip.setTitle(QString::fromLatin1(title));
        strip.setStripType(type);
        ASSERT_TRUE(strip.insertIntoDatabase(production, true));
        kestrin::StripBoardDayStrip placed;
        placed.setStripBoardDayUUID(day.key());
        placed.setStripUUID(strip.key());
        // Sort orders 1, 2, 3 follow the insertion order, which keeps list row n in step with
        // strips[n].
        placed.setSortOrder(++order);
        ASSERT_TRUE(placed.insertIntoDatabase(production, true));
        strips << strip.key();
    }
    ASSERT_EQ(document->openWindow(callSheetRouteForStripBoardDay(day.key())), RouteResult::Opened);
    const auto windows = openWindowsOf<CallSheetWindowController>(*document);
    ASSERT_EQ(windows.size(), 1u);
    auto* pane = windows.front()->findChild<CallSheetStripsViewController*>();
    ASSERT_TRUE(pane);
    QListView* list = pane->tvStrips();
    // The clicks need real row geometry, so this waits until the last of the three rows has a
    // valid rectangle.
    ASSERT_TRUE(test::waitFor([&] {
        return list->isVisible() && list->visualRect(list->model()->index(2, 0)).isValid();
    }));
    const auto clickOpen = [&](int row) {
        // The button is painted by the delegate and is no widget of its own, so the click goes to
        // the list's viewport, at the centre of the rectangle the delegate reports for that row.
        QTest::mouseClick(
            list->viewport(), Qt::LeftButton, Qt::NoModifier,
            ScheduleRowDelegate::openStripButtonRect(list->visualRect(list->model()->index(row, 0)))
                .center());
    };
    // Clicks where a button would sit on the banner row; no strip window may come of it.
    clickOpen(0);
    EXPECT_TRUE(openWindowsOf<StripWindow>(*document).empty());
    for (int row : {1, 2}) {
        clickOpen(row);
        const auto opened = openWindowsOf<StripWindow>(*document);
        ASSERT_EQ(opened.size(), 1u) << row;
        EXPECT_EQ(opened.front()->stripUUID(), strips[row]);
        // Each strip window is closed, and pending events are run, before the next click, because
        // the next round again expects exactly one open window.
        opened.front()->close();
        QApplication::processEvents();
    }
}

// Follows the logo from first load to save, then through a save whose state has lost its
// attachment.
TEST(CallSheetLogoTest, FirstOpeningMakesTheRecordsOnceAndOKStoresTheDrop) {
    CallSheetEditorFixture fixture;
    kestrin::Production& production = fixture.production();
    CallSheetLogo::State state = CallSheetLogo::load(production);
    ASSERT_FALSE(state.attachmentUUID.isEmpty());
    ASSERT_TRUE(state.attachment);
    EXPECT_EQ(state.attachment->description(), QStringLiteral("Call Sheet Logo"));
    EXPECT_EQ(state.alignmentSegment, 0);
    // Adds up the logo settings and all attachments in one number, so an extra row of either kind
    // changes it.
    const char* rows =
        "SELECT (SELECT COUNT(*) FROM tblSetting WHERE SettingKey LIKE "
        "'TRCallSheetLogo%') + (SELECT COUNT(*) FROM tblAttachment)";
    // Taken after the first load, so the second load must add nothing, however many rows the first
    // one made.
    const qint64 made = fixture.file().queryInteger(rows);
    CallSheetLogo::load(production);
    EXPECT_EQ(fixture.file().queryInteger(rows), made);

    // No image is passed, so this save is about the alignment: segment 2 is stored as "R".
    EXPECT_TRUE(CallSheetLogo::save(production, state, std::nullopt, 2));
    EXPECT_EQ(
        kestrin::settingValueForKey(production, QLatin1String(kestrin::TRCallSheetLogoAlignment)),
        QStringLiteral("R"));
    // An unknown letter also gives segment 2, whereas a new file starts on 0.
    EXPECT_EQ(CallSheetLogo::segmentForAlignment(QStringLiteral("X")), 2);

    // The attachment went missing: OK with a dropped image makes it again under the key.
    fixture.file().execute("DELETE FROM tblAttachment");
    CallSheetLogo::State again = CallSheetLogo::load(production);
    // Cleared by hand so that save() starts without an attachment record, whatever load() returned
    // after the deletion.
    again.attachment.reset();
    EXPECT_TRUE(CallSheetLogo::save(production, again, QByteArray("image"), 0));
    ASSERT_TRUE(again.attachment);
    // The new attachment takes the key from the first opening, so a stored reference to that key
    // still leads to the logo.
    EXPECT_EQ(again.attachment->attachmentUUID(), state.attachmentUUID);
    EXPECT_EQ(kestrin::getObject(*again.attachment), QByteArray("image"));
}

// For 500 high at 0.4 the upper part gets 200, the gap 8 and the lower part 500 - 200 - 8 = 292.
TEST(CastCrewContainerTest, SectionsShareTheHeightWithAnEightPointGap) {
    EXPECT_EQ(CastCrewViewController::upperFrame(0.4f, 300, 500), QRect(0, 0, 300, 200));
    EXPECT_EQ(CastCrewViewController::lowerFrame(0.4f, 300, 500), QRect(0, 208, 300, 292));
    EXPECT_EQ(CastCrewViewController::upperFrame(0.5f, 300, 501), QRect(0, 0, 300, 250));
    // Each half is dropped separately: 250.5 becomes 250 above, and 501 - 250.5 - 8 = 242.5
    // becomes 242 here, so the parts and the gap cover 500 of the 501.
    EXPECT_EQ(CastCrewViewController::lowerFrame(0.5f, 300, 501), QRect(0, 258, 300, 242));
    // The divider keeps 80 from either end: 10 is raised to 80, and 480 is lowered to 500 - 80 =
    // 420.
    EXPECT_EQ(CastCrewViewController::constrainDivider(10, 500), 80);
    EXPECT_EQ(CastCrewViewController::constrainDivider(480, 500), 420);
    CastCrewViewController container;
    container.setUsingFor(3);
    container.configure();
    EXPECT_EQ(container.bottomSectionTitle(), QStringLiteral("TransportationNotes"));
    // The same container is switched to another use; configure() follows each change before the
    // titles are read.
    container.setUsingFor(7);
    container.configure();
    EXPECT_EQ(container.topSectionTitle(), QStringLiteral("Transportation Schedule"));
    EXPECT_FLOAT_EQ(container.percentage(), 0.5f);
}

}  // namespace
}  // namespace tarvo::test
