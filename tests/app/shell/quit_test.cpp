// File › Quit with several productions open: each production's main window asks its close
// question in turn; Yes to each closes them all and ends the run, No keeps that production open,
// ends the quit and the run goes on.

#include "app/shell/app_controller.h"
#include "app/shell/dialogs/alert_view_controller.h"
#include "app/shell/dialogs/popover.h"  // before the alert: its header needs it
#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/production_close_question.h"
#include "support/app/menu_bar_driver.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace tarvo::test {
namespace {

class QuitTest : public ::testing::Test {
protected:
    void SetUp() override {
        shell.app().setTerminateHandler([this] { ++runEnds; });
        for (const char* name : {"First.tarvo", "Second.tarvo"}) {
            const QString path = shell.makeProductionFile(QString::fromLatin1(name));
            ASSERT_FALSE(path.isEmpty());
            Document* document = shell.documents().openDocumentWithPath(path);
            ASSERT_NE(document, nullptr);
            mains.append(document->mainWindow());
            documents.append(document);
        }
    }
    // Chooses File › Quit Tarvo from the second production's main window.
    void quit() {
        ASSERT_TRUE(
            chooseFromMenuBar(mains.last(), QStringLiteral("File"), QStringLiteral("menuFQuit")));
    }
    // The close question shown over `main`, answered with `button` (1 No, 2 Yes).
    void answer(QWidget* main, qint64 button) {
        AlertViewController* question = nullptr;
        ASSERT_TRUE(waitFor([&] {
            question = main->findChild<AlertViewController*>();
            return question && question->alertName() == QLatin1String(kCloseProductionAlert);
        }));
        question->button(button)->click();
    }
    bool isOpen(Document* document) {
        return shell.documents().documents().contains(document) && !document->isClosed();
    }
    // No question is shown over `main` (once the events have run), or the window has gone.
    static bool asksNothing(const QPointer<QWidget>& main) {
        waitFor([] { return false; }, 100);
        return main.isNull() || main->findChild<AlertViewController*>() == nullptr;
    }

    ShellFixture shell;
    QList<QPointer<QWidget>> mains;
    QList<QPointer<Document>> documents;
    int runEnds = 0;
};

TEST_F(QuitTest, OneQuitClosesEveryOpenProductionAskingForEach) {
    quit();
    // The first production asks first; the second waits for the answer.
    EXPECT_TRUE(asksNothing(mains.last()));
    answer(mains.first(), 2);
    EXPECT_TRUE(waitFor([&] { return !isOpen(documents.first()); }));
    EXPECT_TRUE(isOpen(documents.last()));
    EXPECT_EQ(runEnds, 0);
    answer(mains.last(), 2);
    EXPECT_TRUE(waitFor([&] { return !shell.documents().hasOpenDocuments(); }));
    EXPECT_TRUE(waitFor([&] { return runEnds == 1; }));
}

TEST_F(QuitTest, NoKeepsThatProductionOpenAndEndsTheQuit) {
    quit();
    answer(mains.first(), 2);
    EXPECT_TRUE(waitFor([&] { return !isOpen(documents.first()); }));
    answer(mains.last(), 1);
    EXPECT_TRUE(asksNothing(mains.last()));
    EXPECT_TRUE(isOpen(documents.last()));
    EXPECT_EQ(runEnds, 0);

    // Closing it later is a close, not the rest of the quit.
    mains.last()->close();
    answer(mains.last(), 2);
    EXPECT_TRUE(waitFor([&] { return !shell.documents().hasOpenDocuments(); }));
    EXPECT_TRUE(asksNothing(mains.last()));
    EXPECT_EQ(runEnds, 0);

    // With nothing open, Quit ends the run at once.
    shell.app().dispatchCommand(QStringLiteral("terminate"), QString());
    EXPECT_EQ(runEnds, 1);
}

}  // namespace
}  // namespace tarvo::test
