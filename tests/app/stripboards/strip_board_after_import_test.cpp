// A new draft imported while the stripboard is open, offscreen through the real windows: the
// board's strip rows and its day's page total show the new draft's eighths once the import has
// ended, without the board being closed and opened again.

#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_row_looks.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "kestrin/core/production.h"
#include "kestrin/core/stored_text_forms.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/script_import_walk.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QFileInfo>

namespace tarvo::test {
namespace {

// Imports two drafts into one new document and checks that a stripboard opened between the two
// imports follows the second one. The expected values come from the stored strips through
// storedStripEighths, and they are compared with what the open board's schedule and day row hold.
// The order carries the test: the first import gives the board its rows, and the same view
// controller is then read before and after the second import.
TEST(StripBoardAfterImport, ANewDraftsEighthsShowOnTheOpenBoardOnceTheImportEnds) {
    ShellFixture shell;
    Document* document =
        shell.documents().newDocumentAtPath(shell.pathFor(QStringLiteral("Drafts.tarvo")), false);
    ASSERT_NE(document, nullptr);
    const QString folder = QFileInfo(shell.pathFor(QStringLiteral("Drafts.tarvo"))).path();
    ASSERT_TRUE(importScriptThroughWindows(
        *document, radioStudioDraft(folder, QStringLiteral("first.txt"), 12), 2));
    const qint64 firstEighths = storedStripEighths(*document, "1");

    // The board the first import made, opened from the script window's menu.
    ASSERT_TRUE(chooseFromMenuBar(document->mainWindow(), kProductionMenu,
                                  QStringLiteral("menuActiveStripboards")));
    StripBoardViewController* board = nullptr;
    // The window can be open before its board and rows are in place, so the wait asks for all of
    // them and looks the window up afresh on each poll.
    ASSERT_TRUE(waitFor([&] {
        const auto open = openWindowsOf<StripBoardViewController>(*document);
        board = open.empty() ? nullptr : open.back();
        return board && board->stripBoard() &&
               board->scheduleViewController()->model()->rowCount() > 0;
    }));
    StripBoardScheduleViewController& schedule = *board->scheduleViewController();
    // Looked up again on each call, because an import may move the strip to another row. Rows that
    // are not strips are passed over before stripAt is asked, and -1 means no strip has the title.
    const auto rowOfStrip = [&](const char* title) {
        for (int row = 0; row < schedule.model()->rowCount(); ++row) {
            if (schedule.schedule().entities().isStrip(row) &&
                schedule.schedule().entities().stripAt(row)->title() ==
                    QString::fromLatin1(title)) {
                return row;
            }
        }
        return -1;
    };
    ASSERT_GE(rowOfStrip("1"), 0);
    // Board and stored value agree here, so a difference seen later comes from the second import.
    ASSERT_EQ(schedule.schedule().entities().stripAt(rowOfStrip("1"))->stripEighths(),
              firstEighths);

    // The second draft cuts the first scene back.
    ASSERT_TRUE(importScriptThroughWindows(
        *document, radioStudioDraft(folder, QStringLiteral("second.txt"), 0),
        [&] { return storedStripEighths(*document, "1") < firstEighths; }));
    const qint64 cut = storedStripEighths(*document, "1");
    // The day's total is expected to be strips 1 and 2 together, added up from the stored values
    // and not from the board.
    const qint64 day = cut + storedStripEighths(*document, "2");
    EXPECT_TRUE(waitFor([&] {
        const int row = rowOfStrip("1");
        return row >= 0 && schedule.schedule().entities().stripAt(row)->stripEighths() == cut;
    })) << "the board still shows "
        << schedule.schedule().entities().stripAt(rowOfStrip("1"))->stripEighths() << "/8";
    // Row 0 is the day's row. The space after the number keeps a total of 1 from matching one that
    // begins with 12.
    EXPECT_TRUE(schedule.rowLook(0).trailing.startsWith(
        QStringLiteral("Pages: %1 ").arg(kestrin::stringWithPages(day))))
        << schedule.rowLook(0).trailing.toStdString();
    (void)saveScreenshot(board, QStringLiteral("stripboards/board_after_second_draft"));
}

}  // namespace
}  // namespace tarvo::test
