// A new draft imported while a strip is open in the strip editor, offscreen through the real
// windows: the editor shows the new draft's eighths once the import has ended (issue 133, item 1:
// every open board, schedule and report reflects the import), and an edit made there afterwards
// keeps them.

#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/strip_editor/strip_window.h"
#include "app/stripboard/schedule_model.h"
#include "app/stripboard/schedule_table_view.h"
#include "app/stripboard/strip_board_schedule.h"
#include "app/stripboard/strip_board_schedule_view_controller.h"
#include "app/stripboards/strip_board_view_controller.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "support/app/document_windows.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/script_import_walk.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QTest>

namespace tarvo::test {
namespace {

// The radio-studio script, its first scene's action longer by `extraLines` lines of the same
// paragraph, written into `folder` as `name`; its path.
QString draftOfRadioStudio(const QString& folder, const QString& name, int extraLines) {
    QFile fixture(
        QStringLiteral(TARVO_TEST_DATA_DIR "/brannock/scripts/txt_radio-studio_numbered.txt"));
    EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(fixture.readAll());
    const QString anchor = QStringLiteral("          Dave is at the coffee machine.\n");
    QString added;
    for (int line = 0; line < extraLines; ++line) {
        added += QStringLiteral("          The announcer reads the weather, town by town.\n");
    }
    text.replace(anchor, anchor + QStringLiteral("\n") + added);
    const QString path = folder + QLatin1Char('/') + name;
    QFile draft(path);
    EXPECT_TRUE(draft.open(QIODevice::WriteOnly));
    draft.write(text.toUtf8());
    return path;
}

qint64 eighthsOfStrip(Document& document, const char* title) {
    kestrin::Statement query(
        document.currentProduction()->database(),
        "SELECT StripEighths FROM tblStrip WHERE DeletedFlag = 0 AND Title = ?");
    query.bindText(1, QString::fromLatin1(title));
    return query.step() == SQLITE_ROW ? query.columnInteger(0) : -1;
}

TEST(StripWindowAfterImport, AnOpenStripEditorShowsTheNewDraftsEighths) {
    ShellFixture shell;
    Document* document =
        shell.documents().newDocumentAtPath(shell.pathFor(QStringLiteral("Drafts.tarvo")), false);
    ASSERT_NE(document, nullptr);
    const QString folder = QFileInfo(shell.pathFor(QStringLiteral("Drafts.tarvo"))).path();
    ASSERT_TRUE(importScriptThroughWindows(
        *document, draftOfRadioStudio(folder, QStringLiteral("first.txt"), 12), 2));
    const qint64 firstEighths = eighthsOfStrip(*document, "1");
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
        *document, draftOfRadioStudio(folder, QStringLiteral("second.txt"), 0),
        [&] { return eighthsOfStrip(*document, "1") < firstEighths; }));
    const qint64 cut = eighthsOfStrip(*document, "1");
    EXPECT_TRUE(waitFor([&] { return strip->tfEighths()->text() == QString::number(cut); }))
        << "the strip editor still shows " << strip->tfEighths()->text().toStdString()
        << " eighths, the file " << cut;
    saveScreenshot(strip, QStringLiteral("stripboards/strip_window_after_import"));

    // An edit in the open editor afterwards keeps the new draft's eighths.
    strip->tfDescription()->setFocus();
    strip->tfDescription()->setText(QStringLiteral("Edited after the draft"));
    Q_EMIT strip->tfDescription()->editingFinished();
    QApplication::processEvents();
    EXPECT_EQ(eighthsOfStrip(*document, "1"), cut);
}

}  // namespace
}  // namespace tarvo::test
