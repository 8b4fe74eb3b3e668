// SIGTERM and SIGINT end the run as a quit that asks nothing: the open production closes, its lock
// file goes, its windows go with what they hold (a script window's unpacked archive), and the run
// ends once; a production's close question is never asked.

#include "app/shell/termination_signals.h"

#include "app/import/script_import_route.h"
#include "app/import/script_revisions_window.h"
#include "app/shell/app_controller.h"
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "kestrin/platform/file_lock.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"

#include <QFile>
#include <QPointer>
#include <QWidget>
#include <csignal>

#include <gtest/gtest.h>

namespace tarvo::test {
namespace {

TEST(TerminationSignalsTest, ASignalClosesEveryProductionAndEndsTheRunOnce) {
    for (const int signalNumber : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signalNumber);
        ShellFixture shell;
        int ends = 0;
        shell.app().setTerminateHandler([&ends] { ++ends; });
        Document* document = shell.openNewProduction(QStringLiteral("Signalled.tarvo"));
        ASSERT_NE(document, nullptr);
        const QString lock = kestrin::FileLock::lockFilePath(document->filePath());
        ASSERT_TRUE(QFile::exists(lock));
        ASSERT_NE(document->openWindow(scriptRevisionsRoute()), RouteResult::Unavailable);
        QPointer<QWidget> scripts = document->windowInFront<ScriptRevisionsWindow>();
        ASSERT_TRUE(scripts);
        QPointer<QWidget> main = document->mainWindow();

        const std::unique_ptr<TerminationSignals> termination =
            endRunOnTerminationSignals(shell.app());
        ASSERT_TRUE(termination->isInstalled());
        ASSERT_EQ(::raise(signalNumber), 0);
        ASSERT_TRUE(waitFor([&] { return ends > 0; }));
        EXPECT_TRUE(waitFor([&] { return scripts.isNull() && main.isNull(); }));
        EXPECT_FALSE(shell.documents().hasOpenDocuments());
        EXPECT_FALSE(QFile::exists(lock));
        waitFor([] { return false; }, 100);
        EXPECT_EQ(ends, 1);
    }
}

}  // namespace
}  // namespace tarvo::test
