/*
 * Drives the import by clicking the real widgets and waiting until the next window or button is
 * there. walkImport takes the steps for both importScriptThroughWindows overloads, which differ in
 * what ends the final wait; a step that stalls records a test failure and returns false without
 * ending the test itself. The other two functions serve the steps around an import:
 * radioStudioDraft writes a script file to choose, and storedStripEighths reads a value back from
 * the production's database.
 */
#include "support/app/script_import_walk.h"

#include "app/common/reorder_list_view.h"
#include "app/import/import_preview_window.h"
#include "app/import/script_revisions_window.h"
#include "app/scenes/scenes_window.h"
#include "app/shell/document.h"
#include "kestrin/core/production.h"
#include "kestrin/core/statement.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/widget_waiting.h"

#include <sqlite3.h>
#include <QAbstractItemModel>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace tarvo::test {

// The timer fires from the event loop, so clicks come only while events are processed, as in the
// waits of walkImport. The connection ends with m_timer, so none comes after the object has gone.
PreviewProceeder::PreviewProceeder() {
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* preview = qobject_cast<ImportPreviewWindow*>(widget);
                preview && preview->isVisible()) {
                preview->proceedButton()->click();
            }
        }
    });
    m_timer.start();
}

namespace {

// The walk up to the file chosen; true once `imported` holds, or, without it, once the scenes
// window lists `scenes` scenes.
bool walkImport(Document& document, const QString& scriptPath, int scenes,
                const std::function<void(QFileDialog&)>& onPanel,
                const std::function<bool()>& imported) {
    auto* scenesWindow = dynamic_cast<ScenesWindow*>(document.mainWindow());
    if (!scenesWindow) {
        ADD_FAILURE() << "the production has no scenes window";
        return false;
    }
    scenesWindow->show();
    scenesWindow->cmdImportScript()->click();
    ScriptRevisionsWindow* window = nullptr;
    for (QWidget* opened : document.windowControllers()) {
        // Keeps the first revisions window in the list; later ones do not replace it.
        window = window ? window : qobject_cast<ScriptRevisionsWindow*>(opened);
    }
    if (!window || !waitFor([&] { return window->isVisible(); })) {
        ADD_FAILURE() << "Scripts… opened no revisions window";
        return false;
    }
    window->addButton()->click();
    if (!waitFor([&] {
            return !window->importButton()->isHidden() && window->importButton()->isEnabled();
        })) {
        ADD_FAILURE() << "Add left Import hidden or disabled";
        return false;
    }
    // Both have to exist before Import is clicked, since the preview and the alerts can come up
    // during the waits that follow.
    PreviewProceeder proceed;
    ModalAlertDriver alerts;
    window->importButton()->click();
    QFileDialog* panel = nullptr;
    if (!waitFor([&] {
            panel = window->findChild<QFileDialog*>();
            return panel && panel->isVisible();
        })) {
        ADD_FAILURE() << "Import opened no file panel";
        return false;
    }
    if (onPanel) {
        onPanel(*panel);
    }
    panel->selectFile(scriptPath);
    auto* buttons = panel->findChild<QDialogButtonBox*>();
    if (!buttons || !buttons->button(QDialogButtonBox::Open)) {
        ADD_FAILURE() << "the file panel has no Open button";
        return false;
    }
    buttons->button(QDialogButtonBox::Open)->click();
    const bool listed = waitFor(
        [&] {
            // With `imported` given the rows are not counted, so the -1 the second overload passes
            // for `scenes` is never compared.
            return imported ? imported() : scenesWindow->tvScenes()->model()->rowCount() == scenes;
        },
        60000);
    proceed.stop();
    if (!listed) {
        ADD_FAILURE() << "the scenes window lists " << scenesWindow->tvScenes()->model()->rowCount()
                      << " scenes; alerts: " << alerts.messages().join(u'\n').toStdString();
    }
    return listed;
}

}  // namespace

bool importScriptThroughWindows(Document& document, const QString& scriptPath, int scenes,
                                const std::function<void(QFileDialog&)>& onPanel) {
    return walkImport(document, scriptPath, scenes, onPanel, {});
}

bool importScriptThroughWindows(Document& document, const QString& scriptPath,
                                const std::function<bool()>& imported) {
    return walkImport(document, scriptPath, -1, {}, imported);
}

QString radioStudioDraft(const QString& folder, const QString& name, int extraLines) {
    QFile fixture(
        QStringLiteral(TARVO_TEST_DATA_DIR "/brannock/scripts/txt_radio-studio_numbered.txt"));
    EXPECT_TRUE(fixture.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(fixture.readAll());
    const QString anchor = QStringLiteral("          Dave is at the coffee machine.\n");
    QString added;
    for (int line = 0; line < extraLines; ++line) {
        added += QStringLiteral("          The announcer reads the weather, town by town.\n");
    }
    // With `extraLines` 2 the coffee machine line is followed by an empty line and two weather
    // lines, with 0 by the empty line alone. The anchor must match the fixture to the space, as
    // replace leaves the text unchanged otherwise.
    text.replace(anchor, anchor + QStringLiteral("\n") + added);
    const QString path = folder + QLatin1Char('/') + name;
    QFile draft(path);
    EXPECT_TRUE(draft.open(QIODevice::WriteOnly));
    // The QFile flushes and closes as it goes out of scope, so the caller gets the path of a
    // complete file.
    draft.write(text.toUtf8());
    return path;
}

qint64 storedStripEighths(Document& document, const char* title) {
    // Parameters count from 1 and columns from 0. Only the first matching row is read, and a step
    // that yields no row gives -1.
    kestrin::Statement query(
        document.currentProduction()->database(),
        "SELECT StripEighths FROM tblStrip WHERE DeletedFlag = 0 AND Title = ?");
    query.bindText(1, QString::fromLatin1(title));
    return query.step() == SQLITE_ROW ? query.columnInteger(0) : -1;
}

}  // namespace tarvo::test
