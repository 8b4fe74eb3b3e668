// A new draft imported while a strip is open in the strip editor, offscreen through the real
// windows: the editor shows the new draft's eighths once the import has ended, as every open
// board, schedule and report does, and an edit made there afterwards keeps them.

#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/strip_window.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "kestrin/core/production.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/script_import_walk.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace tarvo::test {
namespace {

TEST(StripWindowAfterImport, AnOpenStripEditorShowsTheNewDraftsEighths) {
    ShellFixture shell;
    Document* document =
        shell.documents().newDocumentAtPath(shell.pathFor(QStringLiteral("Drafts.tarvo")), false);
    ASSERT_NE(document, nullptr);
    const QString folder = QFileInfo(shell.pathFor(QStringLiteral("Drafts.tarvo"))).path();
    ASSERT_TRUE(importScriptThroughWindows(
        *document, radioStudioDraft(folder, QStringLiteral("first.txt"), 12), 2));
    const qint64 firstEighths = storedStripEighths(*document, "1");
    ASSERT_TRUE(chooseFromMenuBar(document->mainWindow(), kProductionMenu,
                                  QStringLiteral("menuActiveStripboards")));
    StripBoardViewController* board = nullptr;
    ASSERT_TRUE(waitFor([&] {
        const auto open = openWindowsOf<StripBoardViewController>(*document);
        board = open.empty() ? nullptr : open.back();
        return board && board->stripBoard() &&
               board->scheduleViewController()->model()->rowCount() > 0;
    }));
    // Strip 1 opened in the strip editor by a double-click on its board row.
    StripBoardScheduleViewController& schedule = *board->scheduleViewController();
    int row = -1;
    for (int i = 0; i < schedule.model()->rowCount(); ++i) {
        if (schedule.schedule().entities().isStrip(i) &&
            schedule.schedule().entities().stripAt(i)->title() == QStringLiteral("1")) {
            row = i;
        }
    }
    ASSERT_GE(row, 0);
    QListView* table = schedule.tableView();
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, {},
                       table->visualRect(schedule.model()->index(row, 0)).center());
    StripWindow* strip = nullptr;
    ASSERT_TRUE(waitFor([&] {
        const auto open = openWindowsOf<StripWindow>(*document);
        strip = open.empty() ? nullptr : open.back();
        return strip && strip->isVisible();
    }));
    ASSERT_EQ(strip->tfEighths()->text(), QString::number(firstEighths));

    // The second draft cuts the first scene back.
    ASSERT_TRUE(importScriptThroughWindows(
        *document, radioStudioDraft(folder, QStringLiteral("second.txt"), 0),
        [&] { return storedStripEighths(*document, "1") < firstEighths; }));
    const qint64 cut = storedStripEighths(*document, "1");
    EXPECT_TRUE(waitFor([&] { return strip->tfEighths()->text() == QString::number(cut); }))
        << "the strip editor still shows " << strip->tfEighths()->text().toStdString()
        << " eighths, the file " << cut;
    saveScreenshot(strip, QStringLiteral("stripboards/strip_window_after_import"));

    // An edit in the open editor afterwards keeps the new draft's eighths.
    strip->tfDescription()->setFocus();
    strip->tfDescription()->setText(QStringLiteral("Edited after the draft"));
    Q_EMIT strip->tfDescription()->editingFinished();
    QApplication::processEvents();
    EXPECT_EQ(storedStripEighths(*document, "1"), cut);
}

}  // namespace
}  // namespace tarvo::test
