// Every window of a production while a job writes to its file on a connection of its own (as a
// script import does): each shows why nothing can be saved, across its top above what it shows,
// and drops the note when the job ends.

#include "app/shell/document.h"
#include "app/shell/document_controller.h"
#include "app/shell/read_only_bar.h"
#include "app/strip_editor/strip_window.h"
#include "app/strip_editor/strip_window_route.h"
#include "kestrin/core/production.h"
#include "kestrin/records/strip.h"
#include "support/app/document_windows.h"
#include "support/app/modal_alert_driver.h"
#include "support/app/shell_fixture.h"
#include "support/app/widget_waiting.h"
#include "support/screenshot.h"

#include <gtest/gtest.h>
#include <QApplication>

namespace tarvo::test {
namespace {

const QString kJobNote = QStringLiteral(
    "The script is being imported, so this production can't "
    "be changed until the import has ended.");

// A new production file of the application's home with one to-do strip "Rig", open.
class DocumentReadOnlyWindows : public ::testing::Test {
protected:
    // Opens the file `fileName`, made and given its strip on the first open; null when refused.
    Document* open(const QString& fileName) {
        if (m_path.isEmpty()) {
            m_path = m_shell.makeProductionFile(fileName);
            EXPECT_FALSE(m_path.isEmpty());
        }
        const ModalAlertDriver alerts;
        Document* document = m_shell.documents().openDocumentWithPath(m_path);
        if (document && m_stripUUID.isEmpty()) {
            auto strip = std::make_shared<kestrin::Strip>();
            strip->setTitle(QStringLiteral("Rig"));
            strip->setStripType(3);
            EXPECT_TRUE(strip->insertIntoDatabase(*document->currentProduction(), true));
            m_stripUUID = strip->stripUUID();
        }
        return document;
    }
    // Closes the document and lets its windows go.
    void close(Document* document) {
        document->close();
        EXPECT_TRUE(waitFor([&] { return !m_shell.documents().hasOpenDocuments(); }));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    StripWindow* openStripWindow(Document& document) {
        EXPECT_EQ(document.openWindow(
                      stripWindowRoute(m_stripUUID, {m_stripUUID}, QStringLiteral("Scenes"))),
                  RouteResult::Opened);
        const auto windows = openWindowsOf<StripWindow>(document);
        return windows.empty() ? nullptr : windows.front();
    }
    ShellFixture m_shell;
    QString m_path;
    QString m_stripUUID;
};

TEST_F(DocumentReadOnlyWindows, EveryWindowShowsTheNoteWhileAJobWritesAndDropsItAfter) {
    Document* document = open(QStringLiteral("Windows.tarvo"));
    ASSERT_NE(document, nullptr);
    ASSERT_NE(openStripWindow(*document), nullptr);
    for (const char* command :
         {"charactersMenuClicked", "extraTypesMenuClicked", "elementsMenuClicked",
          "unitsMenuClicked", "participantsMenuClicked", "calendarsMenuClicked",
          "stripboardsMenuClicked", "scriptsMenuClicked"}) {
        EXPECT_TRUE(document->performCommand(QString::fromLatin1(command))) << command;
    }
    const QList<QWidget*> windows = document->windowControllers();
    ASSERT_GE(windows.size(), 10);
    const auto nameOf = [](const QWidget* window) {
        return std::string(window->metaObject()->className());
    };
    QList<int> contentTops;
    for (QWidget* window : windows) {
        const ReadOnlyBar* bar = ReadOnlyBar::of(window);
        ASSERT_NE(bar, nullptr) << nameOf(window);
        EXPECT_TRUE(bar->isHidden()) << nameOf(window);
        contentTops.append(bar->parentWidget()->contentsRect().top());
    }

    document->beginWritingJob(kJobNote);
    for (QWidget* window : windows) {
        SCOPED_TRACE(nameOf(window));
        const ReadOnlyBar* bar = ReadOnlyBar::of(window);
        EXPECT_FALSE(bar->isHidden());
        EXPECT_EQ(bar->text(), kJobNote);
        // Across the top, above what the window shows.
        const QWidget* host = bar->parentWidget();
        EXPECT_EQ(bar->geometry().topLeft(), QPoint(0, 0));
        EXPECT_EQ(bar->width(), host->width());
        EXPECT_GT(bar->height(), 0);
        EXPECT_GE(host->contentsRect().top(), bar->geometry().bottom() + 1);
    }
    StripWindow* stripWindow = openWindowsOf<StripWindow>(*document).front();
    stripWindow->resize(760, 560);
    const Screenshot shot = saveScreenshot(stripWindow, QStringLiteral("shell/strip_window_job"));
    EXPECT_TRUE(shot.shows(kJobNote));

    document->endWritingJob();
    for (qsizetype index = 0; index < windows.size(); ++index) {
        SCOPED_TRACE(nameOf(windows.at(index)));
        const ReadOnlyBar* bar = ReadOnlyBar::of(windows.at(index));
        EXPECT_TRUE(bar->isHidden());
        EXPECT_EQ(bar->parentWidget()->contentsRect().top(), contentTops.at(index));
    }
    close(document);
}

}  // namespace
}  // namespace tarvo::test
